// What the generators of functions share.
#pragma once

#include "backend/asn1/asn_c_file.h"
#include "backend/asn1/asn_h_file.h"

class BkAsnFunctionWriter {
public:
    BkAsnFunctionWriter(AsnHFile& header, AsnCFile& source) : asnH(header), asnC(source) {}

protected:
    using Analyzer = BkAsnAnalyzer;

    // The type takes its functions from the library or from the type that it names.
    static bool borrowsFunctions(const AsnType& type) {
        return Analyzer::isBasic(type.kind()) || Analyzer::NamedType(type);
    }

    AsnHFile& asnH;
    AsnCFile& asnC;
};
