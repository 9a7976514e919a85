// The ATTRIBUTE GROUP template.
#pragma once

#include "gdmomd/template.h"

// A group lists references to attributes, not the attributes themselves; the closures resolve them
// for a class.
class KdGdmoMdAtgC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdAtgRef;

    // Gives an empty group that is not fixed.
    KdGdmoMdAtgC() : KdGdmoMdTemplateC(Ref::kKind) {}
    KdGdmoMdAtgC(std::string_view label, KdAttRefs elements, bool fixed,
                 std::string_view description, KdGdmoMdOidC* oid, Ref* own = nullptr);
    ~KdGdmoMdAtgC() override;

    // In the order given, without the nulls that the constructor removes.
    const KdAttRefs& elements() const { return elements_; }
    bool fixed() const { return fixed_; }
    // Empty when the group has no DESCRIPTION clause.
    const std::string& description() const { return description_; }

    void updateLocations() override;
    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    KdAttRefs elements_;
    bool fixed_ = false;
    std::string description_;
};
