// Writes the checks of subtype constraints: chk_N tells whether a decoded value of N meets the
// constraints of its type, on the value itself and on each of its components and elements. A
// top-level decoder calls it, so that a value outside its type is refused as an invalid encoding.
//
//   Count ::= INTEGER (0..100000)
//   int chk_Mod_Count(const OM_integer *value)  -- 0 for 100001
//
// A value of the PERMITTED VALUES type of a package's attribute is checked by a function of its
// own over the attribute's C type: chk_<attribute syntax>_in_<permitted type>.
#pragma once

#include "backend/asn1/function_writer.h"

class BkAsnChecker : BkAsnFunctionWriter {
public:
    using BkAsnFunctionWriter::BkAsnFunctionWriter;

    // Asks for the check that values of `syntax` meet what `permitted` adds to it.
    static void AddPermitted(const KdAsn1MdTypeRefBaseC* syntax,
                             const KdAsn1MdTypeRefBaseC* permitted);

    // Works out which types need a check: the roots and all that they contain. Before Generate,
    // and before any name is asked for.
    static void Analyze(const AsnTypes& roots);

    // The function that checks a value of the type; empty when its values need none.
    static std::string CheckName(const AsnType& type);

    // The check that a value of `syntax` meets what `permitted` adds; empty when it adds nothing.
    static std::string PermittedCheckName(const KdAsn1MdTypeRefBaseC& syntax,
                                          const KdAsn1MdTypeRefBaseC& permitted);

    // Writes the checks of the analysed types and of the permitted values that the generator was
    // asked for, and warns of the INTEGER ranges in `held` that 32 bits do not hold.
    void Generate(const AsnTypes& held);

private:
    void writeCheck(const AsnType& type);
    void writePermittedCheck(const KdAsn1MdTypeRefBaseC& syntax,
                             const KdAsn1MdTypeRefBaseC& permitted);
};
