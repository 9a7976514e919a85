// Writes the comparers, which tell whether "value1 operator value2" holds for a filter item type.
// A pointer that is NULL counts as an absent value.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnComparer : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    void Generate(const AsnTypes& types);

private:
    void GenAsnTypeComparer(const AsnType& type);
    void GenAsnTypeComparerBody(const AsnType& type);
    void GenAsnTypeComponentComparers(const AsnType& record);
    void compareAlternatives(const AsnType& choice);
};
