// What makes the contents of the basic types well-formed, and the contents of a REAL.
#pragma once

#include "platform/ber/reader.h"
#include "platform/ber/segments.h"

namespace dorune {

using ber::isBitString;
using ber::kMaxUnusedBits;

// None when the contents are malformed.
inline std::size_t bitCount(ber::Bytes contents) {
    return isBitString(contents) ? (contents.size() - 1) * 8 - ber::octetAt(contents, 0) : 0;
}

inline bool isObjectIdentifier(ber::Bytes contents) {
    return !contents.empty() && (contents.back() & ber::kMoreBit) == 0;
}

// The information octet, two octets of exponent and seven of mantissa.
inline constexpr std::size_t kMaxRealSize = 10;

// Writes in front of `end`, in base 2, and returns the start. The value is not NaN.
char* putReal(char* end, double value);

// Takes the binary, decimal and special forms. Nothing when the contents are malformed or the
// value is too large for a double.
std::optional<double> toReal(ber::Bytes contents);

} // namespace dorune
