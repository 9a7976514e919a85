#include "gdmomd/managed_object_class.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdCondPkgC);
KD_DEFINE_STREAMABLE(KdGdmoMdMocC);

KdGdmoMdCondPkgC::~KdGdmoMdCondPkgC() {
    withdraw(this, package_);
}

void KdGdmoMdCondPkgC::updateLocations() {
    claim(this, package_);
}

void KdGdmoMdCondPkgC::streamObject(KdPStreamC& stream) const {
    stream >> package_ >> condition_;
}

KdGdmoMdMocC::KdGdmoMdMocC(std::string_view label, KdMocRefs derivedFrom,
                           KdOwnedList<KdGdmoMdCondPkgC> conditionalPackages,
                           KdPkgRefs characterizedBy, KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdTemplateC(Ref::kKind, label, oid, own),
      derivedFrom_(withoutNull(std::move(derivedFrom))),
      characterizedBy_(withoutNull(std::move(characterizedBy))),
      conditionalPackages_(withoutNull(std::move(conditionalPackages))) {}

KdGdmoMdMocC::~KdGdmoMdMocC() {
    withdraw(this, derivedFrom_, characterizedBy_);
}

void KdGdmoMdMocC::updateLocations() {
    claim(this, derivedFrom_, characterizedBy_);
    claimParts(conditionalPackages_);
}

void KdGdmoMdMocC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "MANAGED OBJECT CLASS");
    kdPrintElements(out, "DERIVED FROM", derivedFrom_);
    kdPrintElements(out, "CHARACTERIZED BY", characterizedBy_);
    if (!conditionalPackages_.empty()) {
        out << "CONDITIONAL PACKAGES\n";
        const KdGdmoMdPrintStrmC::Indent indent(out);
        for (const auto& entry : conditionalPackages_) {
            print(out, entry->package());
            printClause(out, " PRESENT IF", entry->condition(),
                        entry == conditionalPackages_.back() ? ";\n" : ",\n");
        }
    }
    printTrailer(out);
}

void KdGdmoMdMocC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> derivedFrom_ >> characterizedBy_ >> conditionalPackages_;
}
