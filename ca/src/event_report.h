// Confirmed event reports that wait for their manager.
#pragma once

#include "ca/src/mit/node.h"
#include "xmp.h"

#include <unordered_map>

namespace quaro {

// Its address tells an eventConfirm hook which report is meant.
struct EventContext {
    NodeRef node; // The instance that asked for the report; may be null.
};

// By invoke identifier.
using EventList = std::unordered_map<OM_sint32, EventContext>;

} // namespace quaro
