// The relook of constraints: checks that each suits the type that it is written on, and binds the
// values and types within it.
#pragma once

#include "asn1md/resolve/relook.h"

namespace asn1 {

// The parent is the type that the constraint applies to.
[[nodiscard]] bool reLook(const Scope& scope, KdAsn1MdSubTypeC& constraint, KdAsn1MdTypeC* parent);

// Matches the entries of WITH COMPONENTS to the components of the type.
[[nodiscard]] bool matchNamedConstraints(const Scope& scope, KdAsn1MdMultiInnerSubTypeC& constraint,
                                         const KdAsn1MdStructuredTypeC& type);

// The syntax that the tuple's value selects for an ANY DEFINED BY. The tuple's own constraint is
// relooked against it. Null on failure.
KdAsn1MdTypeC* selectAnyValueType(const Scope& scope, KdAsn1MdTupleSubTypeC& tuple,
                                  KdAsn1MdTypeC* parent);

} // namespace asn1
