// Builders for ASN.1 types and their constraints. One that gives null has reported why.
#pragma once

#include "parser/grammar/semantic_values.h"

namespace grammar {

KdAsn1MdTypeC* definedType(KdAsn1MdTypeRefBaseC* reference);

KdAsn1MdSigNamedNbElemC* namedNumber(const std::string& name, SignedNumber number);
KdAsn1MdSigNamedNbElemC* namedNumber(const std::string& name, KdAsn1MdValueRefBaseC* reference);

// Invents names for the components or alternatives that have none.
Types withNames(Types* components);

// A type has room for one tag: of two, the outer one stands if both are implicit.
KdAsn1MdTypeC* taggedType(KdAsn1MdTagC* tag, TagMode mode, KdAsn1MdTypeC* type, int typeLine);

// Adds to the constraints that the type has already.
KdAsn1MdTypeC* constrained(KdAsn1MdTypeC* type, KdAsn1MdSubTypeC* constraint);

// (a | b); a single alternative stands for itself.
KdAsn1MdSubTypeC* anyOf(Constraints alternatives);

KdAsn1MdSubTypeC* valueRange(EndPoint lower, EndPoint upper);

} // namespace grammar
