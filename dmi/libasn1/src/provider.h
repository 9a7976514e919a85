// The codec's use of buffers. They may be an application's own, so all goes through asn_mem_prov.
#pragma once

#include "usr_caAsnBuf.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace semtra {

using Octets = std::span<const uint8_t>;

namespace provider {

inline int32_t length(Asn_buf_cb* buffer) {
    int32_t count = 0;
    if (buffer)
        asn_mem_prov->lng(buffer, &count);
    return count;
}

inline int unusedBits(Asn_buf_cb* buffer) {
    return buffer ? asn_mem_prov->pri(buffer, ASN_PRI_READ) : 0;
}

[[nodiscard]] inline bool prepend(Asn_buf_cb*& buffer, Octets octets) {
    return octets.empty() ||
           asn_mem_prov->spw(&buffer, octets.data(), static_cast<int32_t>(octets.size())) == 0;
}

// Moves `back` to the end of `front`.
[[nodiscard]] inline bool join(Asn_buf_cb*& front, Asn_buf_cb*& back) {
    return asn_mem_prov->asm_(&front, &back) == 0;
}

inline bool dropFront(Asn_buf_cb*& buffer, int32_t count) {
    Asn_buf_cb* rest = nullptr;
    if (asn_mem_prov->cut(&buffer, &rest, count, 0) != 0)
        return false;
    buffer = rest;
    return true;
}

inline void release(Asn_buf_cb*& buffer) {
    if (buffer)
        dropFront(buffer, length(buffer));
    buffer = nullptr;
}

// All the octets; the buffer is left rewound.
inline std::optional<std::vector<uint8_t>> read(Asn_buf_cb* buffer) {
    const int32_t count = length(buffer);
    std::vector<uint8_t> octets(count);
    if (count > 0 && (asn_mem_prov->srd(buffer, octets.data(), -count) != 0 ||
                      asn_mem_prov->srd(buffer, nullptr, 0) != 0))
        return std::nullopt;
    return octets;
}

} // namespace provider
} // namespace semtra
