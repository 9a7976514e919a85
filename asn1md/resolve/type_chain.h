// What lies behind a type that only names another.
//
// A recursive definition is used before its own relook has come to all of its references, so these
// walks bind the ones they meet. They report nothing; that is left to the relook.
#pragma once

#include "asn1md/model/constructed_types.h"

namespace asn1 {

// Follows references. A chain that is broken gives the last type reached; a circle gives null.
KdAsn1MdTypeC* baseType(KdAsn1MdTypeC* type);

// The same through selections too.
KdAsn1MdTypeC* underlyingType(KdAsn1MdTypeC* type);

// One step of that walk; the type itself at the end.
KdAsn1MdTypeC* namedType(KdAsn1MdTypeC* type);

// The alternatives of a CHOICE, or the components that a SEQUENCE or SET value can have.
const KdAsn1MdStructuredTypeC::Components& componentsOf(const KdAsn1MdStructuredTypeC& type);

// The first of those with that name, or null.
KdAsn1MdTypeC* componentNamed(const KdAsn1MdStructuredTypeC& type, std::string_view name);

} // namespace asn1
