// The heads of the generated functions, which asn1.h declares and asn1.c defines.
#pragma once

#include "backend/asn1/operand.h"
#include "backend/code_text.h"

namespace signature {

using Name = std::string_view;

// Before each type's functions and declarations, written in place: Write(kBanner, "type"_arg =
// type).
inline constexpr CodeText<"type"> kBanner =
    "\n\n\n/* =============== Type ${type} =============== */\n\n";

std::string encContent(const AsnOperand& type);
std::string enc(const AsnOperand& type);
std::string decContent(const AsnOperand& type);
std::string dec(const AsnOperand& type);
// The decoder of a type with constraints that leaves them unchecked; never for NULL.
std::string decUnconstrained(const AsnOperand& type);
std::string print(Name type);
std::string free(Name type);
std::string compare(Name type);

// verb_name(type *value), without the parameter when the type's name is empty.
std::string filler(Name verb, Name name, Name type);

} // namespace signature
