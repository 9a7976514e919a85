// Encoding a record that stays whole.
#pragma once

#include "usr_caAsnCodec.h"

#include <optional>
#include <span>
#include <string>

namespace semtra {

// Room enough for the usual notification's information.
constexpr std::size_t kEncodingScratchSize = 1024;

// The encoding of a record, which keeps its buffers and lists (they are only read), so that a
// failure halfway leaves it as it was. It lies in `scratch` when it fits there, else in
// `overflow`. Nothing when the encoding fails.
std::optional<std::span<uint8_t>> encodeCopying(const Asn_enc_entry* encodeTable,
                                                const Asn_dec_entry* decodeTable, int32_t type,
                                                void* record, std::span<uint8_t> scratch,
                                                std::string& overflow);

} // namespace semtra
