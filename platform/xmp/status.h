// How a failure deep in the stack reaches the C interface.
#pragma once

#include "xmp.h"

#include <string>

namespace xmp {

struct Failure {
    MP_status status;
    std::string reason = {}; // What failed, and what the system said: "127.0.0.1:102: ...".
};

// The reason of the latest call that failed, which mp_error_message adds to the text of its status.
void noteFailure(MP_status status, std::string reason);

} // namespace xmp
