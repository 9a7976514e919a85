// What the analysis leaves behind for the naming rules and the generators.
#pragma once

#include "backend/asn1/analyzer.h"
#include "backend/asn1/containers.h"

struct AsnAnalysis {
    static AsnAnalysis& get() { return kdModelState<AsnAnalysis>(); }

    BkAsnAnalyzer::Lists lists;
    BkMarker<const AsnType> recursiveTypes;
    BkMarker<const AsnType> pointerMembers;

    // The type that a type is written in; for a named type, a reference to it.
    std::unordered_map<const AsnType*, const AsnType*> enclosing;
};
