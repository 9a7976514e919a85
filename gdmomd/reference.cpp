#include "gdmomd/reference.h"

#include "gdmomd/document_id.h"
#include "gdmomd/reference_table.h"
#include "gdmomd/template.h"
#include "kordelix/persistent_stream.h"

KD_DEFINE_STREAMABLE(KdGdmoMdTemplRefBaseC);

const std::string& kdFileNameOf(const KdGdmoMdLocationC* location) {
    static const std::string unknown = "?";
    return location ? location->fileName() : unknown;
}

KdGdmoMdRefTabC& KdGdmoMdTemplRefBaseC::RefTab() {
    return kdModelState<KdGdmoMdRefTabC>();
}

KdGdmoMdTemplRefBaseC::KdGdmoMdTemplRefBaseC(KdTemplateKind kind, std::string_view label,
                                             KdGdmoMdDocIdC* qualifier, KdGdmoMdLocationC* location,
                                             KdStreamableC* declared)
    : KdGdmoMdUSymbC(label, location, declared), qualifier_(qualifier), kind_(kind) {}

KdGdmoMdTemplateC* KdGdmoMdTemplRefBaseC::declaredTemplate() const {
    return kind_ == KdTemplateKind::Module ? nullptr : static_cast<KdGdmoMdTemplateC*>(object());
}

bool KdGdmoMdTemplRefBaseC::identEqual(const KdGdmoMdTemplRefBaseC& other) const {
    if (label() != other.label())
        return false;
    return qualifier_ == other.qualifier_ ||
           (qualifier_ && other.qualifier_ && *qualifier_ == *other.qualifier_);
}

bool KdGdmoMdTemplRefBaseC::operator==(const KdGdmoMdTemplRefBaseC& other) const {
    return kind_ == other.kind_ && identEqual(other);
}

KdGdmoMdUSymbC* KdGdmoMdTemplRefBaseC::deleteDecl() {
    if (inTable())
        RefTab().undeclare(object(), label());
    else
        setDeclaration(nullptr, nullptr);
    return inTable() ? this : nullptr;
}

KdGdmoMdUSymbC* KdGdmoMdTemplRefBaseC::deleteRef(KdStreamableC* owner) {
    removeRefLocationOf(owner);
    return inTable() ? RefTab().keepIfUsed(this) : nullptr;
}

void KdGdmoMdTemplRefBaseC::textStreamOut(KdGdmoMdPrintStrmC& out) const {
    if (out.debug)
        out << "--" << static_cast<const void*>(object()) << "-- ";
    if (qualifier_)
        qualifier_->printQualifier(out);
    out << label();
}

void KdGdmoMdTemplRefBaseC::streamObject(KdPStreamC& stream) const {
    KdGdmoMdUSymbC::streamObject(stream);
    stream >> qualifier_ >> kind_;
}
