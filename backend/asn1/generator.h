// Collects the ASN.1 syntaxes that an agent handles, and writes asn1.h and asn1.c for them.
#pragma once

#include "asn1md/model/assignment.h"
#include "kordelix/pointer_set.h"

class AsnCFile;
class AsnHFile;
class KdGdmoMdTemplateC;

class BkAsnGenerator {
public:
    using Syntaxes = KdPtrSetC<const KdAsn1MdTypeRefBaseC>;
    using Values = KdPtrSetC<const KdAsn1MdValueRefBaseC>;

    // Asks for enc_N, dec_N and cmp_N, where N is the GetDeclName of the assignment's type. Any of
    // them brings the C type N, print_N and free_N. Repeated requests add up.
    static void AddSyntax(const KdAsn1MdTypeRefBaseC* syntax, bool encode, bool decode,
                          bool compare);
    static void AddValue(const KdAsn1MdValueRefBaseC* value);

    // In the order of first request.
    static const Syntaxes& encodingList();
    static const Syntaxes& decodingList();
    static const Syntaxes& comparingList();
    static const Values& valueList();

    // Writes and closes both files. Throws xfile.
    static void BuildAsn();

    // What BuildAsn puts between the header's guards, and into the source.
    static void WriteAsn(AsnHFile& header, AsnCFile& source);

    // The label, followed by the template's homonym number if it has one.
    static std::string MapGdmoToCSymbol(const KdGdmoMdTemplateC& templ);
};
