// The C form of an ASN.1 value that is not made of other values. Neither takes a reference.
#pragma once

#include "asn1md/model/value.h"

#include <optional>

// Of a BOOLEAN, INTEGER, ENUMERATED or REAL. None for a number that C's type cannot hold.
std::optional<std::string> numberText(const KdAsn1MdValueC* value);

// Of an OCTET STRING, BIT STRING or OBJECT IDENTIFIER: what goes between a literal's quotes.
std::optional<std::string> stringText(const KdAsn1MdValueC* value);
