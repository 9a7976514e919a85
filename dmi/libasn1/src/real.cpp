/*
 * Converts between a double and the contents octets of a REAL. Encoding takes the IEEE 754 fields
 * apart and builds the binary form from its last octet to its first. Decoding lets the first octet
 * choose between the binary form, the decimal text forms and the infinities, and accepts a number
 * only if it fits a normal double, or is zero. Errors come back as codes and leave the value at
 * zero.
 */
#include "dmi/libasn1/src/real.h"

#include "usr_caAsnCodec.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace semtra {
namespace {

using Limits = std::numeric_limits<double>;

// The first contents octet.
constexpr uint8_t kBinary = 0x80;
constexpr uint8_t kNegative = 0x40;
// The same bit pattern as kNegative, but compared with the whole octet, and only once kBinary is
// known to be clear.
constexpr uint8_t kPlusInfinity = 0x40;
constexpr uint8_t kMinusInfinity = 0x41;
constexpr int kCountedExponent = 3;
enum DecimalForm { Nr1 = 1, Nr2 = 2, Nr3 = 3 };

// IEEE 754.
constexpr int kFractionBits = Limits::digits - 1;
constexpr uint64_t kHiddenBit = uint64_t{1} << kFractionBits;
constexpr int kExponentMask = 0x7FF;
// The exponent bias of 1023 plus the 52 fraction bits, since the mantissa is treated as an
// integer.
constexpr int kExponentOfLowestBit = 1075;
// Enough for the 53 bits of a significand.
constexpr int kSignificandOctets = 7;

constexpr std::size_t kMaxMantissaOctets = 20;
constexpr std::size_t kMaxDecimalDigits = 16;
constexpr int kMaxDecimalExponent = 1023;

Octets withoutLeading(Octets octets, uint8_t filler) {
    while (!octets.empty() && octets.front() == filler)
        octets = octets.subspan(1);
    return octets;
}

// Needs at least one octet. Sign padding is stripped first, so only significant octets count
// towards the limit of four. FF FE loses its FF, and -1 * 256 + 254 gives -2.
std::optional<int64_t> exponentOf(Octets octets) {
    const bool negative = (octets[0] & kSignBit) != 0;
    octets = withoutLeading(octets, negative ? 0xFF : 0x00);
    if (octets.size() > sizeof(int32_t))
        return std::nullopt;
    int64_t exponent = negative ? -1 : 0;
    for (const uint8_t octet : octets)
        exponent = exponent * 256 + octet;
    return exponent;
}

// The mantissa, which starts with a non-zero octet, times two to the power.
int scale(Octets mantissa, int64_t power, double& value) {
    // Ends before the mantissa is used up, because its first octet is not zero.
    for (; mantissa.back() == 0; power += 8)
        mantissa = mantissa.first(mantissa.size() - 1);
    const int width = 8 * static_cast<int>(mantissa.size()) - std::countl_zero(mantissa.front());
    // Only the bits between the highest and the lowest one set count. At most 53 of them, plus up
    // to seven zeros in the last octet, fit in 64 bits, and the conversion to double is exact.
    if (width - std::countr_zero(mantissa.back()) > Limits::digits)
        return ASN_E_REAL_PRECISION;
    // The magnitude lies in [2^(power + width - 1), 2^(power + width)), so this refuses subnormal
    // results as well as overflow.
    if (power + width < Limits::min_exponent || power + width > Limits::max_exponent)
        return ASN_E_REAL_RANGE;
    uint64_t number = 0;
    for (const uint8_t octet : mantissa)
        number = number << 8 | octet;
    value = std::ldexp(static_cast<double>(number), static_cast<int>(power));
    return 0;
}

// In base 2, 8 or 16 an exponent step is worth 1, 3 or 4 bits, which turns every base into a power
// of two. 80 FF 03 has base 2, exponent -1 and mantissa 3, which makes 1.5.
int decodeBinary(uint8_t first, Octets rest, double& value) {
    constexpr int kBitsPerDigit[] = {1, 3, 4, 0};
    const int bitsPerDigit = kBitsPerDigit[first >> 4 & 3];
    const int scaleFactor = first >> 2 & 3;
    const int exponentFormat = first & 3;
    if (bitsPerDigit == 0)
        return ASN_E_REAL_FORM;

    std::size_t exponentLength = exponentFormat + 1;
    // With no octet left to hold the count, the length stays 4 and the next test reports
    // truncation.
    if (exponentFormat == kCountedExponent && !rest.empty()) {
        exponentLength = rest.front();
        rest = rest.subspan(1);
    }
    if (exponentLength == 0 || exponentLength > rest.size())
        return ASN_E_REAL_TRUNCATED;
    const auto exponent = exponentOf(rest.first(exponentLength));
    if (!exponent)
        return ASN_E_INTEGER;

    const Octets mantissa = withoutLeading(rest.subspan(exponentLength), 0);
    if (mantissa.size() > kMaxMantissaOctets)
        return ASN_E_REAL_MANTISSA;
    // A zero mantissa leaves the zero that decodeReal stored, whatever the sign bit says.
    if (mantissa.empty())
        return 0;
    const int error = scale(mantissa, *exponent * bitsPerDigit + scaleFactor, value);
    if (error == 0 && (first & kNegative))
        value = -value;
    return error;
}

// Takes the pieces of an ISO 6093 number from the front of its text.
struct DecimalText {
    std::string_view rest;

    std::string_view take(std::string_view set, std::size_t most = std::string_view::npos) {
        // Where all that is left belongs to the set, the search gives npos and the whole rest is
        // taken.
        const std::string_view taken = rest.substr(0, std::min(most, rest.find_first_not_of(set)));
        rest.remove_prefix(taken.size());
        return taken;
    }
    bool takeOne(std::string_view set) { return !take(set, 1).empty(); }
    // Consumes either sign, but is true only for a minus.
    bool takeMinus() { return take("+-", 1) == "-"; }
    std::string_view takeDigits() { return take("0123456789"); }
};

// The digits are joined into one integer and the fraction's length is taken off the exponent. In
// form 3, "-12.50E3" gives the digits 1250 and the exponent 3 - 2, so 1250e1, and then -12500.
int decodeDecimal(int form, Octets octets, double& value) {
    DecimalText text{{reinterpret_cast<const char*>(octets.data()), octets.size()}};
    text.take(" ");
    const bool negative = text.takeMinus();
    std::string digits(text.takeDigits());
    const std::string_view fraction = form != Nr1 && text.takeOne(".,") ? text.takeDigits() : "";
    digits += fraction;

    const bool hasExponent = form == Nr3 && text.takeOne("Ee");
    const bool negativeExponent = hasExponent && text.takeMinus();
    const std::string_view exponentDigits = hasExponent ? text.takeDigits() : "";
    if (!text.rest.empty() || (form == Nr3 ? exponentDigits.empty() : digits.empty()))
        return ASN_E_REAL_FORM;

    int exponent = 0;
    // Capped just above the limit, so a long run of digits cannot overflow and is still refused
    // below.
    for (const char digit : exponentDigits)
        exponent = std::min(exponent * 10 + (digit - '0'), kMaxDecimalExponent + 1);
    // Leading zeros do not count towards the digit limit. If there is nothing but zeros, the
    // search gives npos and the string becomes empty, which means zero.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > kMaxDecimalDigits || exponent > kMaxDecimalExponent)
        return ASN_E_REAL_PRECISION;
    if (digits.empty())
        return 0;

    digits +=
        'e' + std::to_string((negativeExponent ? -exponent : exponent) - std::ssize(fraction));
    double magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The digits are not zero here, so a magnitude still at 0 means that from_chars found the
    // number out of range.
    if (!std::isnormal(magnitude))
        return ASN_E_REAL_RANGE;
    value = negative ? -magnitude : magnitude;
    return 0;
}

} // namespace

// 1.0 becomes 80 FC 10, which is 16 * 2^-4. Either zero gives empty contents, so the sign of a
// negative zero is not kept.
std::optional<OctetGroup> encodeReal(double value) {
    OctetGroup contents;
    if (std::isnan(value))
        return std::nullopt;
    if (std::isinf(value))
        contents.prepend(value > 0 ? kPlusInfinity : kMinusInfinity);
    if (std::isinf(value) || value == 0)
        return contents;

    const auto bits = std::bit_cast<uint64_t>(value);
    const int field = static_cast<int>(bits >> kFractionBits) & kExponentMask;
    // A subnormal has no hidden bit, and its field of 0 stands for the same exponent as 1, hence
    // the max below.
    const uint64_t mantissa = (bits & (kHiddenBit - 1)) | (field != 0 ? kHiddenBit : 0);
    // Whole zero octets at the low end are left out and made up for in the exponent, 8 for each.
    // The mantissa cannot be 0 here, as zero has already returned.
    const int zeroOctets = std::countr_zero(mantissa) / 8;
    for (int i = zeroOctets; i < kSignificandOctets; ++i)
        contents.prepend(mantissa >> 8 * i);

    // A double's exponent never needs more than two octets.
    const int mantissaOctets = contents.size();
    contents.prependInteger(std::max(field, 1) - kExponentOfLowestBit + 8 * zeroOctets);
    const int exponentFormat = contents.size() - mantissaOctets - 1;
    contents.prepend(kBinary | (value < 0 ? kNegative : 0) | exponentFormat);
    return contents;
}

int decodeReal(Octets contents, double& value) {
    value = 0;
    if (contents.empty())
        return 0;
    const uint8_t first = contents.front();
    if (first & kBinary)
        return decodeBinary(first, contents.subspan(1), value);
    if (first >= Nr1 && first <= Nr3)
        return decodeDecimal(first, contents.subspan(1), value);
    if (first != kPlusInfinity && first != kMinusInfinity)
        return ASN_E_REAL_FORM;
    value = first == kPlusInfinity ? Limits::infinity() : -Limits::infinity();
    return 0;
}

} // namespace semtra
