// Object identifiers, between dotted text and BER contents. An arc has up to 64 bits.
#pragma once

#include "platform/ber/reader.h"
#include "platform/ber/writer.h"

#include <charconv>
#include <string>

namespace ber {

// The first two arcs share one number: kArcsPerRoot * first + second.
inline constexpr std::uint64_t kArcsPerRoot = 40;
inline constexpr std::uint64_t kLastRoot = 2;

// Empty when the text is not an identifier.
inline std::string oidFromText(std::string_view text) {
    std::string contents;
    std::uint64_t root = 0;
    const char* const end = text.data() + text.size();
    const char* next = text.data();
    for (std::size_t position = 0;; ++position) {
        std::uint64_t arc = 0;
        const auto [stop, error] = std::from_chars(next, end, arc);
        if (error != std::errc() || (stop != end && *stop != '.'))
            return {};
        if (position == 1) {
            const auto limit = root < kLastRoot ? kArcsPerRoot : UINT64_MAX - root * kArcsPerRoot;
            if (root > kLastRoot || arc >= limit)
                return {};
            arc += root * kArcsPerRoot;
        }
        if (position == 0) {
            root = arc;
        } else {
            char digits[kMaxBase128Size];
            contents.append(putBase128(std::end(digits), arc), std::end(digits));
        }
        if (stop == end)
            return contents;
        next = stop + 1;
    }
}

// Empty when the contents are not an identifier.
inline std::string oidToText(Bytes contents) {
    std::string text;
    std::uint64_t arc = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::uint8_t octet = octetAt(contents, i);
        const bool more = (octet & kMoreBit) != 0;
        if (arc > (UINT64_MAX >> 7) || (more && i + 1 == contents.size()))
            return {};
        arc = arc << 7 | (octet & kSevenBits);
        if (more)
            continue;
        if (text.empty()) {
            const std::uint64_t root = std::min(arc / kArcsPerRoot, kLastRoot);
            text = std::to_string(root);
            arc -= root * kArcsPerRoot;
        }
        text += '.';
        text += std::to_string(arc);
        arc = 0;
    }
    return text;
}

} // namespace ber
