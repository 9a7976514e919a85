// The contents of a REAL (X.209, clause 10).
#include "platform/ber/dorune/contents.h"
#include "platform/ber/writer.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <string>

namespace dorune {
namespace {

using ber::Bytes;

// The information octet.
constexpr std::uint8_t kBinary = 0x80;
constexpr std::uint8_t kNegative = 0x40;
// The same bit as kNegative: only kBinary tells the two apart, so toReal must test that first.
constexpr std::uint8_t kPlusInfinity = 0x40;
constexpr std::uint8_t kMinusInfinity = 0x41;
constexpr std::uint8_t kFirstDecimalForm = 1;
constexpr std::uint8_t kLastDecimalForm = 3;

// Far outside the range of a double, and well inside that of an int.
constexpr std::int64_t kExponentLimit = 100'000;

// The value is mantissa * 2^(exponent * bitsPerDigit + scale). Information 0x80 with rest FF 03
// has a one-octet exponent of -1 and mantissa 3, giving 1.5.
std::optional<double> binaryReal(std::uint8_t information, Bytes rest) {
    constexpr int kBitsPerDigit[] = {1, 3, 4, 0}; // Bases 2, 8 and 16; the last is reserved.
    constexpr std::size_t kCountedExponent = 4;
    const int bitsPerDigit = kBitsPerDigit[information >> 4 & 3];
    const int scale = information >> 2 & 3;
    std::size_t exponentSize = (information & 3) + 1;
    // Size bits of 3 mean that the next octet counts the exponent's octets. With nothing left to
    // read, the size stays 4 and the check below refuses the value.
    if (exponentSize == kCountedExponent && !rest.empty()) {
        exponentSize = ber::octetAt(rest, 0);
        rest.remove_prefix(1);
    }
    const auto written = ber::toInteger(rest.substr(0, exponentSize));
    // At least one mantissa octet must follow the exponent. This also catches an exponent cut
    // short, since substr stops at the end without complaint.
    if (bitsPerDigit == 0 || !written || rest.size() <= exponentSize)
        return {};

    std::int64_t exponent = std::int64_t{*written} * bitsPerDigit + scale;
    std::uint64_t mantissa = 0;
    for (const std::uint8_t octet : rest.substr(exponentSize)) {
        // Shifting is lossless only while the top octet is clear. Afterwards the mantissa has at
        // least 57 bits against a double's 53, so a nonzero octet dropped need only set the lowest
        // bit to break a tie.
        if (mantissa >> 56 == 0) {
            mantissa = mantissa << 8 | octet;
        } else { // Beyond the precision of a double: all that counts is how it rounds.
            mantissa |= octet != 0;
            exponent += 8;
        }
    }
    const double size =
        std::ldexp(static_cast<double>(mantissa),
                   static_cast<int>(std::clamp(exponent, -kExponentLimit, kExponentLimit)));
    // A finite value too large for a double is refused, not turned into an infinity; one too small
    // becomes zero.
    if (std::isinf(size))
        return {};
    return information & kNegative ? -size : size;
}

// The forms of ISO 6093: "  -12", "+1,5", "15.E-1".
std::optional<double> decimalReal(Bytes written) {
    written.remove_prefix(std::min(written.find_first_not_of(' '), written.size()));
    // from_chars takes no leading plus. "+-5" keeps its plus and so fails, where stripping it
    // would yield -5.
    if (written.starts_with('+') && !written.starts_with("+-"))
        written.remove_prefix(1);
    // Keeps out the words that from_chars would accept, such as "inf" and "nan".
    if (written.find_first_not_of("0123456789+-.,eE") != Bytes::npos)
        return {};
    std::string text(written);
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return {};
    return value;
}

} // namespace

// Writes backwards from `end` and returns the new start. Zero has no octets at all, which toReal
// reads back as 0.0.
char* putReal(char* end, double value) {
    if (value == 0)
        return end;
    if (std::isinf(value)) {
        *--end = static_cast<char>(value > 0 ? kPlusInfinity : kMinusInfinity);
        return end;
    }
    constexpr int kPrecision = std::numeric_limits<double>::digits;
    int exponent = 0;
    auto mantissa =
        static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(value), &exponent), kPrecision));
    // Dropping the trailing zero bits leaves an odd mantissa in the fewest octets. For 1.5, frexp
    // gives 0.75 and exponent 1, so 51 zeros go, the mantissa is 3 and the exponent 1 - 53 + 51 =
    // -1.
    const int zeros = std::countr_zero(mantissa);
    for (mantissa >>= zeros; mantissa != 0; mantissa >>= 8)
        *--end = static_cast<char>(mantissa);
    char* const start = ber::putInteger(end, exponent - kPrecision + zeros);
    // The low bits hold the exponent's length less one; base and scale bits stay 0, for base 2
    // unscaled.
    start[-1] = static_cast<char>(kBinary | (value < 0 ? kNegative : 0) | (end - start - 1));
    return start - 1;
}

std::optional<double> toReal(Bytes contents) {
    if (contents.empty())
        return 0.0;
    const std::uint8_t information = ber::octetAt(contents, 0);
    const Bytes rest = contents.substr(1);
    if (information & kBinary)
        return binaryReal(information, rest);
    if (information >= kFirstDecimalForm && information <= kLastDecimalForm)
        return decimalReal(rest);
    // An infinity is the information octet alone; anything after it makes the contents invalid.
    if (rest.empty() && (information == kPlusInfinity || information == kMinusInfinity))
        return information == kPlusInfinity ? HUGE_VAL : -HUGE_VAL;
    return {};
}

} // namespace dorune
