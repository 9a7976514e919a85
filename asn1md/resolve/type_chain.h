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

// The walk of underlyingType, which gives a type that names itself as it is, and the selector of
// ANY DEFINED BY that the walk meets last (of a type other than OBJECT IDENTIFIER), or None.
struct ChainEnd {
    KdAsn1MdTypeC* type = nullptr;
    KdAsn1MdTypeC::AnyDefByTypeSelT selector = KdAsn1MdTypeC::AnyDefByTypeSelT::None;
};
ChainEnd endOfNamedChain(KdAsn1MdTypeC* type);

// Forgets the ends of chains found so far; a reference that is undone can lead elsewhere.
void forgetChainEnds();

// Changes with each forgetChainEnds: what a walk learnt in an earlier epoch no longer holds.
unsigned chainEpoch();

// One step of that walk; the type itself at the end.
KdAsn1MdTypeC* namedType(KdAsn1MdTypeC* type);

// The alternatives of a CHOICE, or the components that a SEQUENCE or SET value can have.
const KdAsn1MdStructuredTypeC::Components& componentsOf(const KdAsn1MdStructuredTypeC& type);

// The first of those with that name, or null.
KdAsn1MdTypeC* componentNamed(const KdAsn1MdStructuredTypeC& type, std::string_view name);

} // namespace asn1
