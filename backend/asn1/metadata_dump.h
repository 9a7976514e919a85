// Two dumps of ASN.1 types on standard output, for whoever works on the generator. Objects are
// shown by their addresses.
#pragma once

#include "backend/asn1/analyzer.h"

class BkAsnMetadata {
public:
    // Each object that the assignments lead to, once, with its kind, name, links and tag.
    static void PrintAsnTypeStructure(const BkAsnGenerator::Syntaxes& assignments);

    // Each type as a function that calls those of its parts. The types must have been analysed.
    // What an earlier call has listed is not listed again.
    static void PrintFunctions(const AsnTypes& types);
};
