// Where the decoder's octets come from. Positions count from the start of the encoding, and
// never go back. A function that gives false has set asn_error.
#pragma once

#include "dmi/libasn1/src/provider.h"
#include "usr_caAsnCodec.h"

#include <array>

namespace semtra {

inline bool fail(int32_t reason) {
    asn_error = reason;
    return false;
}

class Source {
public:
    virtual bool asn_og_byte(int32_t position, uint8_t& octet) = 0;
    // The octets of [from, to), which is not empty, as a buffer of their own.
    virtual bool asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& piece) = 0;

protected:
    ~Source() = default;
};

// Pieces are split off without copying; the caller's pointer always holds what is still uncut.
class BufferSource final : public Source {
public:
    explicit BufferSource(Asn_buf_cb*& buffer)
        : asn_ibuffer(buffer), length_(provider::length(buffer)) {}

    int32_t length() const { return length_; }
    bool asn_og_byte(int32_t position, uint8_t& octet) override;
    bool asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& piece) override;
    // Leaves in the buffer only what follows the position.
    bool dropUpTo(int32_t position);

private:
    bool lookAhead(int32_t position);

    Asn_buf_cb*& asn_ibuffer;
    int32_t length_;
    int32_t asn_iindex = 0; // The position of the buffer's first octet.
    int32_t cursor_ = 0;
    std::array<uint8_t, 20> asn_sr_ead{}; // Spares the provider a call for each octet.
    int32_t windowStart_ = 0;
    int32_t asn_sr_end = 0;
};

// For default values and the values of constraints. Pieces are copies.
class MemorySource final : public Source {
public:
    explicit MemorySource(const void* octets) : asn_idefault(static_cast<const uint8_t*>(octets)) {}

    bool asn_og_byte(int32_t position, uint8_t& octet) override;
    bool asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& piece) override;

private:
    const uint8_t* asn_idefault;
};

} // namespace semtra
