// Why a request cannot be carried out.
#pragma once

#include "platform/xom/handle.h"
#include "usr_caDefs.h"
#include "xmp_cmis.h"

#include <optional>

namespace quaro {

// A CMIS error that is still to be sent.
struct Refusal {
    OM_integer problem = MP_E_PROCESSING_FAILURE;
    xom::Handle parameter = nullptr;
};

// Empty when the request may go on.
using Verdict = std::optional<Refusal>;

// With a copy of the private object that is to blame.
inline Refusal refuse(ca_context_t* context, OM_integer problem, OM_private_object culprit) {
    Refusal refusal{problem};
    if (om_copy(culprit, context->wks, xom::Out(refusal.parameter)) != OM_SUCCESS)
        return {};
    return refusal;
}

} // namespace quaro
