// The function table of every workspace and of its objects.
#pragma once

#include "xom.h"

namespace xom {

extern const OM_functions kFunctions;

} // namespace xom
