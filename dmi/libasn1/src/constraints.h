// Subtype constraints, as the decoder checks them on every value that it has stored.
#pragma once

#include "dmi/libasn1/src/layout.h"

namespace semtra {

// 0 when the value satisfies its constraint, also for a type without one and for a value that is
// kept raw or not stored. Otherwise the reason: ASN_E_CONSTRAINT, or ASN_E_PROVIDER when one of its
// buffers could not be read.
int32_t constraintFailure(const Asn_dec_entry* table, Located value);

} // namespace semtra
