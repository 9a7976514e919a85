// Gives the contents of ANY values their types. That has to wait until every document is loaded,
// because the type of an ANY DEFINED BY is the syntax of some GDMO template.
#pragma once

#include "asn1md/resolve/value_relook.h"

namespace asn1 {

// For each of KdAsn1MdRelookCtxtC::AnyValues(), once loading is finished. False after messages
// about the assignment in which the value stands.
[[nodiscard]] bool resolveDeferredValue(KdAsn1MdValueC& value);

// Takes an ANY value, or a SEQUENCE or SET value with ANY components.
[[nodiscard]] bool resolveOrDefer(const Binding& binding, KdAsn1MdValueC& value);

// Binds the contents to the type that they carry, or resolves the reference that they are.
[[nodiscard]] bool ResolveAny(const Binding& binding, KdAsn1MdAnyValueC& value);

// Binds the contents of each ANY DEFINED BY to the syntax that its sibling selects:
//   { attributeId objectClass, attributeValue globalForm : { 2 9 3 2 3 13 } }
[[nodiscard]] bool ResolveAnyDefinedBy(const Binding& binding, KdAsn1MdRecordValueC& value);

// The INTEGER or OBJECT IDENTIFIER behind any references and CHOICE values; may be null.
KdAsn1MdValueC* identifyingValue(KdAsn1MdValueC* value);

// The syntax of the template which that value identifies, or null.
KdAsn1MdTypeC* selectSyntax(const Binding& binding, const KdAsn1MdValueC* identifying);

} // namespace asn1
