// ObjectInfo and AttributeValueChangeInfo, as the emitters fill them, encoded without the tables:
// every create, delete and set of an agent notifies one of them. The octets are those that the
// tables give.
#pragma once

#include "usr_caDmiTypes.h"

#include <optional>
#include <span>
#include <string>

namespace semtra {

// As encodeCopying: the record's buffers and lists are only read, and a list is left in its order;
// the encoding lies in `scratch` when it fits there, else in `overflow`. Nothing when the encoding
// fails, or before the tables are ready.
std::optional<std::span<uint8_t>> encodeInfo(ca_dmi_objectInfo_t& info, std::span<uint8_t> scratch,
                                             std::string& overflow);
std::optional<std::span<uint8_t>> encodeInfo(ca_dmi_changeInfo_t& info, std::span<uint8_t> scratch,
                                             std::string& overflow);

} // namespace semtra
