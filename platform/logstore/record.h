// For the kit's own logs, which build each record for the store alone.
#pragma once

#include "usr_caLogStore.h"

#include <string>

namespace parvex {

// As logRecord_store, but the store takes the record itself. It is left as it was when refused.
OM_return_code logRecord_keep(logDB_t* store, OM_uint32 recordId, std::string&& record);

} // namespace parvex
