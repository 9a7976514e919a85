// Writes the print functions, which show a value to the agent's developer.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnPrinter : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    void Generate(const AsnTypes& types);

private:
    void GenAsnTypePrinter(const AsnType& type);
    void GenAsnTypePrinterBody(const AsnType& type);
    void GenAsnTypeComponentPrinters(const AsnType& record);
    void GenAsnTypeListPrinters(const KdAsn1MdCollectionTypeC& list);
    void printAlternatives(const AsnType& choice);
};
