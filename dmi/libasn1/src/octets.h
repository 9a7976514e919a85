// The fixed bit patterns of BER, and its two kinds of number.
#pragma once

#include "dmi/libasn1/src/provider.h"

#include <array>
#include <cstddef>

namespace semtra {

constexpr uint8_t kConstructed = 0x20;
constexpr uint8_t kHighTagNumber = 0x1F;
constexpr uint8_t kMoreOctets = 0x80;
constexpr uint8_t kSevenBits = 0x7F;
constexpr uint8_t kSignBit = 0x80;
constexpr uint8_t kLongLength = 0x80;
constexpr uint8_t kIndefiniteLength = 0x80;
constexpr int kMaxUnusedBits = 7;

enum UniversalTag : uint8_t {
    BooleanTag = 1,
    IntegerTag = 2,
    BitStringTag = 3,
    OctetStringTag = 4,
    NullTag = 5,
    OidTag = 6,
    RealTag = 9,
    EnumeratedTag = 10,
    SequenceTag = 16,
    SetTag = 17,
    NumericStringTag = 18,
    PrintableStringTag = 19,
    TeletexStringTag = 20,
    VideotexStringTag = 21,
    Ia5StringTag = 22,
    UtcTimeTag = 23,
    GeneralizedTimeTag = 24,
    GraphicStringTag = 25,
    VisibleStringTag = 26,
    GeneralStringTag = 27,
};

// A few octets, written back to front: a number, a length, an identifier or a REAL.
class OctetGroup {
public:
    void prepend(uint64_t lowOctet) { octets_[--start_] = static_cast<uint8_t>(lowOctet); }

    // The shortest two's complement.
    void prependInteger(int32_t value) {
        for (; value < INT8_MIN || value > INT8_MAX; value >>= 8)
            prepend(value);
        prepend(value);
    }

    // Groups of seven bits, as in a high tag number or a subidentifier.
    void prependBase128(uint32_t value) {
        prepend(value & kSevenBits);
        while (value >>= 7)
            prepend(value | kMoreOctets);
    }

    int32_t size() const { return static_cast<int32_t>(octets_.size() - start_); }
    Octets octets() const { return Octets(octets_).subspan(start_); }

private:
    std::array<uint8_t, 10> octets_{};
    std::size_t start_ = octets_.size();
};

// At most four octets of two's complement.
inline int32_t integerOf(Octets contents) {
    uint32_t value = !contents.empty() && (contents[0] & kSignBit) ? UINT32_MAX : 0;
    for (const uint8_t octet : contents)
        value = value << 8 | octet;
    return static_cast<int32_t>(value);
}

} // namespace semtra
