// A pooled buffer with an owner. It needs only the library's exported functions.
#pragma once

#include "usr_caAsnBuf.h"

#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace semtra {

// All the octets of a buffer, wherever its cursor stands.
inline std::string octetsOf(Asn_buf_cb* buffer) {
    int32_t size = 0;
    asn_vbm_lng(buffer, &size);
    std::string octets(size, '\0');
    asn_vbm_srd(buffer, octets.data(), -size);
    return octets;
}

// Stores a new buffer with these octets, packed at the end of its blocks, and rewound. No octets
// make no buffer. The new blocks are filled in place, and the cursor stays where it starts.
[[nodiscard]] inline bool makeBuffer(Asn_buf_cb*& buffer, std::string_view octets) {
    buffer = nullptr;
    if (!std::cmp_less_equal(octets.size(), std::numeric_limits<int32_t>::max()) ||
        asn_ngetb(&buffer, static_cast<int32_t>(octets.size()), 1) != 0)
        return false;
    const char* next = octets.data();
    for (Asn_buf_frag* fragment = buffer ? buffer->first : nullptr; fragment;
         fragment = fragment->next) {
        std::memcpy(fragment->data + fragment->offset, next, fragment->length);
        next += fragment->length;
    }
    return true;
}

class Buffer {
public:
    Buffer() = default;
    explicit Buffer(Asn_buf_cb* owned) : buffer_(owned) {}
    Buffer(Buffer&& other) noexcept : buffer_(other.release()) {}
    Buffer& operator=(Buffer other) noexcept {
        std::swap(buffer_, other.buffer_);
        return *this;
    }
    // Most are given away or never filled: those need no call.
    ~Buffer() {
        if (buffer_)
            asn_relb(&buffer_);
    }

    // False when the pools refuse.
    [[nodiscard]] bool assign(std::string_view octets) {
        if (buffer_)
            asn_relb(&buffer_);
        return makeBuffer(buffer_, octets);
    }

    Asn_buf_cb* get() const { return buffer_; }
    Asn_buf_cb* release() { return std::exchange(buffer_, nullptr); }
    // For the functions that change or replace a buffer.
    Asn_buf_cb** address() { return &buffer_; }
    std::string octets() const { return octetsOf(buffer_); }

private:
    Asn_buf_cb* buffer_ = nullptr;
};

} // namespace semtra
