// BER output, written back to front so that every length is known when its turn comes.
// Small items gather in a scratch area and move into the buffer in one piece.
#pragma once

#include "dmi/libasn1/src/octets.h"
#include "usr_caAsnCodec.h"

#include <string>

namespace semtra {

struct Tag {
    uint8_t tagClass;
    uint32_t number;

    bool operator==(const Tag&) const = default;
};

inline Tag tagOf(const Asn_enc_entry& entry) {
    return {entry.tag_class, entry.tag};
}

// Each function puts something in front of the output, and gives false on failure.
// Those that are given a buffer own it from then on.
class Writer {
public:
    Writer(std::span<uint8_t> scratch, int32_t copyThreshold)
        : asn_my_temp(scratch), asn_lftemp(scratch.size()), asn_szcopy(copyThreshold) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { provider::release(asn_has_buff); }

    // Octets written so far.
    int64_t size() const { return size_; }

    bool octet(uint8_t value) {
        if (asn_lftemp == 0)
            return gather({&value, 1});
        asn_my_temp[--asn_lftemp] = value;
        ++size_;
        return true;
    }
    bool integer(int32_t value);
    bool real(double value);
    bool string(const uint8_t* octets, int32_t count);
    bool contents(Asn_buf_cb* buffer);
    // The octets of a buffer that stays its owner's; it is left rewound.
    bool copy(Asn_buf_cb* buffer);
    bool bitString(Asn_buf_cb* buffer);
    // A whole encoding that was made under the tag `stored`.
    bool encoding(Asn_buf_cb* buffer, Tag stored, Tag wanted);

    bool length(int64_t count);
    bool identifier(Tag tag, bool constructed);

    // Hands the output over, in front of what the buffer holds. No output is a failure.
    bool finish(Asn_buf_cb*& buffer);
    // The output in order: where the scratch holds all of it, there; else copied to `overflow`.
    // No output is a failure.
    bool finish(std::span<uint8_t>& octets, std::string& overflow);

private:
    bool gather(Octets octets);
    bool flush();

    std::span<uint8_t> asn_my_temp;
    std::size_t asn_lftemp;             // The first byte in use; all before it are free.
    int32_t asn_szcopy;                 // Longer strings go straight to the output.
    Asn_buf_cb* asn_has_buff = nullptr; // The output.
    int64_t size_ = 0;
};

} // namespace semtra
