// The four attributes that every notification has: its type and time, and its source's class
// and name.
#pragma once

#include "dmi/discriminator/src/filter.h"

#include <span>

namespace vendral {

struct EventAttribute {
    ca_ident_t* id;
    bool (*accepts)(OM_type itemType);
    OM_return_code (*decode)(ca_context_t*, const OM_descriptor& asserted, ca_dmi_filterItem_t&);
    // Not asked about MP_PRESENT.
    bool (*holds)(ca_context_t*, const Notification&, const ca_dmi_filterItem_t&);
};

std::span<const EventAttribute> eventAttributes();

} // namespace vendral
