// Encoding a record that stays whole.
#pragma once

#include "usr_caAsnCodec.h"

#include <optional>
#include <string>

namespace semtra {

// The encoding of a record, which keeps its buffers and lists (they are only read), so that a
// failure halfway leaves it as it was. Nothing when the encoding fails.
std::optional<std::string> encodeCopying(const Asn_enc_entry* encodeTable,
                                         const Asn_dec_entry* decodeTable, int32_t type,
                                         void* record);

} // namespace semtra
