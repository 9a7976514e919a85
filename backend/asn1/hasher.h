// Writes the hash functions through which long lists are compared. They are private to asn1.c, and
// give values that are equal the same number.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnHasher : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    // For each structure that the elements of the lists among the types lead to.
    void Generate(const AsnTypes& types);

private:
    void GenAsnTypeHasher(const AsnType& type);
};
