// Switching an instance on and off by its schedule.
#pragma once

#include "dmi/discriminator/src/instance.h"

namespace vendral {

// Sets the operational state for the current time; the next check hook emits a change.
// Declines, and changes nothing, when the time cannot be read.
OM_return_code ca_dmi_sched_tick(ca_context_t* context, ca_dmi_discr_t& instance);

} // namespace vendral
