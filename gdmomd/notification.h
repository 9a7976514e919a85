// The NOTIFICATION template.
#pragma once

#include "gdmomd/operation.h"

// One entry of AND ATTRIBUTE IDS.
class KdGdmoMdNtfInfoAttC : public KdGdmoMdPrintableC {
public:
    KD_STREAMABLE;

    explicit KdGdmoMdNtfInfoAttC(std::string_view fieldName = {}, KdAttRef* attribute = nullptr)
        : fieldName_(fieldName), attribute_(attribute) {}
    ~KdGdmoMdNtfInfoAttC() override;

    const std::string& fieldName() const { return fieldName_; }
    KdAttRef* attribute() const { return attribute_; }

    void updateLocations();
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    std::string fieldName_;
    KdAttRef* attribute_;
};

// WITH INFORMATION SYNTAX as the grammar hands it over.
struct KdGdmoMdSynAttIdC {
    bool absent = true;
    KdAsn1MdTypeRefBaseC* type = nullptr;
    KdOwnedList<KdGdmoMdNtfInfoAttC> attributeIds{};
};

class KdGdmoMdNtfC : public KdGdmoMdOperationC {
public:
    KD_STREAMABLE;

    using Ref = KdNtfRef;

    KdGdmoMdNtfC() : KdGdmoMdOperationC(Ref::kKind) {}
    KdGdmoMdNtfC(std::string_view label, KdBhvRefs behaviours, KdParRefs parameters,
                 KdGdmoMdSynAttIdC information, KdAsn1MdTypeRefBaseC* replySyntax,
                 KdGdmoMdOidC* oid, Ref* own = nullptr);

    const KdOwnedList<KdGdmoMdNtfInfoAttC>& attributeIds() const { return attributeIds_; }

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;
    int streamKind() const override { return gdmoStreamKind::kNotification; }

private:
    KdOwnedList<KdGdmoMdNtfInfoAttC> attributeIds_;
};
