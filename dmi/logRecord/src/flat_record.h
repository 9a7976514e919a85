// A notification as one string of bytes; docs/log-files.md has the layout.
#pragma once

#include "dmi/discriminator/src/filter.h"

namespace vendral {

// The record of a notification that is logged now.
OM_return_code ca_dmi_logR_inlineRecord(ca_context_t* context, OM_uint32 recordId,
                                        const Notification& notification, std::string& flat);

} // namespace vendral
