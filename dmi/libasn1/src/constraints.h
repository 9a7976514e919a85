// Subtype constraints, as the decoder checks them on every value that it has stored.
#pragma once

#include "dmi/libasn1/src/layout.h"

namespace semtra {

// True also for a type without a constraint, and for a value that is kept raw or not stored.
bool satisfiesConstraint(const Asn_dec_entry* table, Located value);

} // namespace semtra
