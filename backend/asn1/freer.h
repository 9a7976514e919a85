// Writes the free functions. One releases what a value holds, not the value itself, and takes a
// value that is zeroed or only partly decoded.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnFreer : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    void Generate(const AsnTypes& types);

private:
    void GenAsnTypeFreer(const AsnType& type);
    static bool isBare(const AsnType& record);
    void GenAsnTypeFreerBody(const AsnType& type);
    void GenAsnTypeComponentFreers(const AsnType& record);
    void GenAsnTypeListFreers(const KdAsn1MdCollectionTypeC& list);
    void freeAlternatives(const AsnType& choice);
};
