// Writes the C type of each ASN.1 type.
#pragma once

#include "backend/asn1/asn_h_file.h"
#include "backend/asn1/containers.h"

class BkAsnTypeGenerator {
public:
    explicit BkAsnTypeGenerator(AsnHFile& header) : asnH(header) {}

    // Whatever a type holds by value must come before it.
    void Generate(const AsnTypes& types);

private:
    void GenAsnTypeDefinition(const AsnType& type);
    std::string GenAsnTypeComponentDefinitions(const AsnType& type, int depth);
    bool GenAsnTypeReference(const AsnType& member, int depth, std::string& out);

    void defineEnumeration(const KdAsn1MdEnumTypeC& type);
    void defineChoice(const AsnType& type);
    void defineList(const KdAsn1MdCollectionTypeC& type);
    void defineOtherName(const AsnType& type);

    AsnHFile& asnH;
    BkMarker<const AsnType> defined_;
};
