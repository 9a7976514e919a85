// Responses that the kit's own libraries have encoded, given to a session without their objects.
#pragma once

#include "platform/ber/writer.h"

#include "xmp.h"

namespace xmp {

// What mp_get_rsp and its siblings do for the indication, for a response that the writer holds
// encoded: one element of the indication's result class, or of a linked reply's argument when
// `linked`. What is left in the writer is unspecified. MP_E_BAD_RESPONSE when it cannot be sent
// as it is: too long, or of no kind that the operation answers with.
MP_status respondEncoded(OM_private_object session, OM_sint indication, OM_sint32 invokeId,
                         ber::Writer& encoded, bool linked);

} // namespace xmp
