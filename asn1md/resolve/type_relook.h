// The relook of types: binds their references, and checks the rules that the grammar leaves open.
#pragma once

#include "asn1md/resolve/relook.h"

namespace asn1 {

// The parent is the type that contains this one, or null. selfRefAllowed says that something on
// the way here, OPTIONAL or a CHOICE, lets a value end a recursion. A type that has passed before
// is walked again, only to find the ways back to the assignments in progress.
[[nodiscard]] bool reLook(const Scope& scope, KdAsn1MdTypeC& type, const KdAsn1MdTypeC* parent,
                          bool selfRefAllowed);

// Gives its number to each named number that was written as a reference.
[[nodiscard]] bool resolveNamedNumbers(const Scope& scope, const KdAsn1MdNamedNumberTypeC& type);

} // namespace asn1
