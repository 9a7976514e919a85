// The classes of XMP, offered to XOM.
#pragma once

#include "platform/xom/package.h"

namespace xmp {

const xom::Package& package();

} // namespace xmp
