// An ASN.1 module identifier as an entry of the reference table.
#pragma once

#include "gdmomd/reference.h"

class KdAsn1MdModC;
class KdAsn1MdModIdC;

class KdGdmoMdModIdC : public KdGdmoMdTemplRefBaseC {
public:
    KD_STREAMABLE;

    KdGdmoMdModIdC() : KdGdmoMdTemplRefBaseC(KdTemplateKind::Module) {}

    // The identifier must not be null.
    explicit KdGdmoMdModIdC(KdAsn1MdModIdC* moduleId);

    KdAsn1MdModIdC* asn1ModId() const { return moduleId_; }

    // The module that the identifier declares, or null.
    KdAsn1MdModC* templatePtr() const;

    void streamObject(KdPStreamC& stream) const override;

private:
    KdAsn1MdModIdC* moduleId_ = nullptr;
};
