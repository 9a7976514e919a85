// The relook of assignments: their states, the cycles between them, and the second pass.
// Every failure clears Asn1RelookStatus.
#pragma once

#include "asn1md/resolve/value_relook.h"

#include <optional>

namespace asn1 {

// Only the outermost call settles the assignment's state. With selfRefAllowed, the walk may come
// back to an assignment in progress, whose type is then marked recursive:
//   List ::= SEQUENCE { next List OPTIONAL }
[[nodiscard]] bool reLook(Relook& relook, KdAsn1MdTypeRefBaseC& assignment, bool selfRefAllowed);

// Relooks the assigned type, and binds the value to it. When that yields another object, the
// assignment gets it as its relooked reference.
[[nodiscard]] bool reLook(Relook& relook, KdAsn1MdValueRefBaseC& assignment, bool skipAny = false);

// Whether the assignment's value may stand where `type`, which is no reference or selection, is
// expected. The value is not converted for that. If it has not had its own relook yet, the answer
// is provisional, and `user` gets a second pass.
[[nodiscard]] bool checkAgainst(Relook& relook, KdAsn1MdValueRefBaseC& assignment,
                                KdAsn1MdTypeC& type, KdAsn1MdSymbC& user);

// Binds the element to the assignment that it names. Null after a message.
KdAsn1MdValueRefBaseC* resolveElement(const Scope& scope, KdGdmoMdNamedNbElemC& element);

// The number that a referring element stands for, as in high(limit) or [tagNumber].
std::optional<int> referencedNumber(const Scope& scope, KdGdmoMdNamedNbElemC& element);

// Nothing, after a message, for a number beyond an int.
std::optional<int> numberOf(const Scope& scope, const KdAsn1MdIntValueC& value);

} // namespace asn1
