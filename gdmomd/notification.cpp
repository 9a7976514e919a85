#include "gdmomd/notification.h"

#include "gdmomd/holder.h"

using namespace holder;

KD_DEFINE_STREAMABLE(KdGdmoMdNtfInfoAttC);
KD_DEFINE_STREAMABLE(KdGdmoMdNtfC);

KdGdmoMdNtfInfoAttC::~KdGdmoMdNtfInfoAttC() {
    withdraw(this, attribute_);
}

void KdGdmoMdNtfInfoAttC::updateLocations() {
    claim(this, attribute_);
}

void KdGdmoMdNtfInfoAttC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    out << fieldName_ << ' ';
    print(out, attribute_);
}

void KdGdmoMdNtfInfoAttC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdPrintableC::streamObject(stream);
    stream >> fieldName_ >> attribute_;
}

KdGdmoMdNtfC::KdGdmoMdNtfC(std::string_view label, KdBhvRefs behaviours, KdParRefs parameters,
                           KdGdmoMdSynAttIdC information, KdAsn1MdTypeRefBaseC* replySyntax,
                           KdGdmoMdOidC* oid, Ref* own)
    : KdGdmoMdOperationC(Ref::kKind, label, std::move(behaviours), std::move(parameters),
                         information.absent ? nullptr : information.type, replySyntax, oid, own) {
    if (!information.absent)
        attributeIds_ = withoutNull(std::move(information.attributeIds));
}

void KdGdmoMdNtfC::updateLocations() {
    KdGdmoMdOperationC::updateLocations();
    claimParts(attributeIds_);
}

void KdGdmoMdNtfC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    printHeader(out, "NOTIFICATION");
    kdPrintElements(out, "BEHAVIOUR", behaviours_);
    kdPrintElements(out, "PARAMETERS", parameters_);
    if (infoSyntax_) {
        printClause(out, "WITH INFORMATION SYNTAX", infoSyntax_,
                    attributeIds_.empty() ? ";\n" : "\n");
        kdPrintElements(out, "AND ATTRIBUTE IDS", attributeIds_);
    }
    printOptionalClause(out, "WITH REPLY SYNTAX", replySyntax_);
    printTrailer(out);
}

void KdGdmoMdNtfC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdTemplateC::streamObject(stream);
    stream >> behaviours_ >> parameters_ >> infoSyntax_ >> attributeIds_ >> replySyntax_;
}
