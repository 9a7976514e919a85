// The BEHAVIOUR template.
#pragma once

#include "gdmomd/template.h"

// Refers to no other templates, so unlike the attribute and the group it needs no destructor or
// updateLocations of its own.
class KdGdmoMdBhvC : public KdGdmoMdTemplateC {
public:
    KD_STREAMABLE;

    using Ref = KdBhvRef;

    // With its defaults this is also the default constructor. The base gets a null object
    // identifier.
    explicit KdGdmoMdBhvC(std::string_view label = {}, std::string_view definition = {},
                          Ref* own = nullptr)
        : KdGdmoMdTemplateC(Ref::kKind, label, nullptr, own), definition_(definition) {}

    // The DEFINED AS text as written.
    const std::string& definition() const { return definition_; }

    void textStreamOut(KdGdmoMdPrintStrmC& out) const override;
    void streamObject(KdPStreamC& stream) const override;

private:
    std::string definition_;
};
