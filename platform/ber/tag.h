// BER identifiers.
#pragma once

#include <cstdint>
#include <string_view>

namespace ber {

using Bytes = std::string_view;

// The values are the top bits of the first identifier octet.
enum class TagClass : std::uint8_t {
    Universal = 0x00,
    Application = 0x40,
    Context = 0x80,
    Private = 0xc0,
};

struct Tag {
    TagClass tagClass = TagClass::Universal;
    bool constructed = false;
    std::uint32_t number = 0;

    constexpr bool operator==(const Tag&) const = default;

    // Equal but for the form, which for a string is the sender's choice.
    constexpr bool sameType(const Tag& other) const {
        return tagClass == other.tagClass && number == other.number;
    }
};

constexpr Tag universal(std::uint32_t number) {
    return {TagClass::Universal, false, number};
}

constexpr Tag application(std::uint32_t number) {
    return {TagClass::Application, false, number};
}

constexpr Tag context(std::uint32_t number) {
    return {TagClass::Context, false, number};
}

constexpr Tag constructed(Tag tag) {
    return {tag.tagClass, true, tag.number};
}

inline constexpr Tag kBoolean = universal(1);
inline constexpr Tag kInteger = universal(2);
inline constexpr Tag kBitString = universal(3);
inline constexpr Tag kOctetString = universal(4);
inline constexpr Tag kNull = universal(5);
inline constexpr Tag kObjectIdentifier = universal(6);
inline constexpr Tag kExternal = constructed(universal(8));
inline constexpr Tag kReal = universal(9);
inline constexpr Tag kEnumerated = universal(10);
inline constexpr Tag kSequence = constructed(universal(16));
inline constexpr Tag kSet = constructed(universal(17));

// The bits of identifier and length octets.
inline constexpr std::uint8_t kClassBits = 0xc0;
inline constexpr std::uint8_t kConstructedBit = 0x20;
inline constexpr std::uint8_t kLongTagNumber = 0x1f;
inline constexpr std::uint8_t kMoreBit = 0x80;
inline constexpr std::uint8_t kSevenBits = 0x7f;

} // namespace ber
