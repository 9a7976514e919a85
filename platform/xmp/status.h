// How a failure deep in the stack reaches the C interface.
#pragma once

#include "xmp.h"

namespace xmp {

struct Failure {
    MP_status status;
};

} // namespace xmp
