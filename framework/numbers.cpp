#include "kordelix/numbers.h"

#include "kordelix/assertion.h"
#include "kordelix/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

void splitDecimal(double value, int& mantissa, int& exponent) {
    std::string digits = kdFormat("%g", value);
    exponent = 0;
    if (const std::size_t mark = digits.find('e'); mark != std::string::npos) {
        exponent = std::stoi(digits.substr(mark + 1));
        digits.erase(mark);
    }
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        exponent -= static_cast<int>(digits.size() - point);
    }
    mantissa = std::stoi(digits);
}

void splitBinary(double value, int& mantissa, int& exponent) {
    constexpr int kMantissaBits = 31;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // Rounding may carry into a 32nd bit, which then leaves with the trailing zeros.
    const auto bits = static_cast<std::uint32_t>(std::llround(std::ldexp(fraction, kMantissaBits)));
    const int zeros = std::countr_zero(bits);
    const auto magnitude = static_cast<int>(bits >> zeros);
    exponent += zeros - kMantissaBits;
    mantissa = value < 0 ? -magnitude : magnitude;
}

} // namespace

std::string KdUltox(unsigned long value) {
    return kdFormat("%lx", value);
}

std::string KdUltod(unsigned long value) {
    return std::to_string(value);
}

char KdDigitToHex(int value) {
    return value >= 0 && value < std::ssize(kHexDigits) ? kHexDigits[value] : 'Z';
}

void KdDouble2ME(double value, int& mantissa, int& exponent, int base) {
    if (base != 2 && base != 10)
        return;
    if (value == 0 || !std::isfinite(value))
        mantissa = exponent = 0;
    else if (base == 10)
        splitDecimal(value, mantissa, exponent);
    else
        splitBinary(value, mantissa, exponent);
}

bool IntegerOverflow(std::string_view digits) {
    constexpr std::string_view kLargest = "2147483647";
    if (digits.starts_with('+') || digits.starts_with('-'))
        digits.remove_prefix(1);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() == kLargest.size() ? digits > kLargest : digits.size() > kLargest.size();
}

KdBinaryString AsciiToBinaryString(std::string_view digits, int digitsPerOctet) {
    KD_ASSERT(digitsPerOctet >= 2 && CHAR_BIT % digitsPerOctet == 0);
    const int bitsPerDigit = CHAR_BIT / digitsPerOctet;
    KdBinaryString result{"", 0};
    for (const char& digit : digits) {
        unsigned value = 0;
        std::from_chars(&digit, &digit + 1, value, 1 << bitsPerDigit);
        const int usedBits = static_cast<int>(result.bitCount % CHAR_BIT);
        if (usedBits == 0)
            result.octets += '\0';
        result.octets.back() |= static_cast<char>(value << (CHAR_BIT - usedBits - bitsPerDigit));
        result.bitCount += bitsPerDigit;
    }
    return result;
}
