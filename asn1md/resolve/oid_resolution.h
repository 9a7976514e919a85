// Works out the arcs of an object identifier: { base 5 } with base ::= { iso(1) 2 } is 1.2.5
#pragma once

#include "asn1md/resolve/relook.h"

namespace asn1 {

// False, after a message, leaves the notation's resolved form as it was.
[[nodiscard]] bool resolveArcs(const Scope& scope, KdGdmoMdOidC& oid);

} // namespace asn1
