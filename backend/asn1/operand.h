// What a generated statement works on, and whose functions it calls for that.
#pragma once

#include "backend/asn1/analyzer.h"

struct AsnOperand {
    // A component, an alternative or a list element.
    static AsnOperand Member(const AsnType& member);

    // The function's whole value, for the functions that the type borrows: the library's, or those
    // of the type that it names.
    static AsnOperand Borrowed(const AsnType& type);

    // The function's whole value, for the type's own functions.
    static AsnOperand Own(const AsnType& type);

    // For "enc": ca_ber_enc_Integer, or enc_Mod_T.
    std::string function(std::string_view verb) const;

    // What comes before the verb in those names, for texts that write them in place:
    // "${library}enc_${type}".
    std::string_view library() const { return isBasic ? "ca_ber_" : ""; }

    std::string_view typeName;                // The library's word for a basic type.
    std::string_view word{};                  // In comments: "INTEGER", or a reference's type.
    bool isBasic = false;                     // The functions are the library's.
    bool isNull = false;                      // There is no value to pass.
    bool isPointer = false;                   // The member points to its value.
    std::optional<std::string_view> member{}; // Empty for a list element.
};
