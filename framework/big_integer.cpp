/*
 * Does arithmetic on integers of any length, held as strings of two's-complement octets with the
 * most significant first. Results are normalised to the fewest octets that keep the sign, and to
 * one zero octet for zero. multiplyAdd and divide work on bare unsigned octets instead, and
 * fromUnsigned turns such a magnitude back into a signed number by putting a zero octet in front.
 */
#include "kordelix/big_integer.h"

#include "kordelix/assertion.h"
#include "kordelix/strings.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr unsigned kSignBit = 0x80;
constexpr unsigned kAllOnes = 0xFF;

// Decimal text is converted in groups, of a size that leaves room for one more octet in 64 bits.
constexpr int kGroupDigits = 16;
constexpr std::uint64_t kGroupBase = 10'000'000'000'000'000;

unsigned valueOf(char octet) {
    return static_cast<unsigned char>(octet);
}

bool isNegative(std::string_view x) {
    return !x.empty() && (valueOf(x.front()) & kSignBit);
}

unsigned signExtension(std::string_view x) {
    return isNegative(x) ? kAllOnes : 0;
}

// Counted from the least significant octet, and sign-extended.
unsigned octetAt(std::string_view x, std::size_t place) {
    return place < x.size() ? valueOf(x[x.size() - 1 - place]) : signExtension(x);
}

std::string zero() {
    return std::string(1, '\0');
}

// Drops leading octets that only repeat the sign: 00 7F becomes 7F, but 00 80 (128) stays, because
// 80 alone would be -128.
std::string normalised(std::string_view x) {
    while (x.size() > 1 && valueOf(x.front()) == signExtension(x.substr(1)))
        x.remove_prefix(1);
    return x.empty() ? zero() : std::string(x);
}

// x = x * factor + addend, with x unsigned.
void multiplyAdd(std::string& x, std::uint64_t factor, std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (auto octet = x.rbegin(); octet != x.rend(); ++octet) {
        // The addend is below the factor, so the carry is too after each shift. The sum thus stays
        // below 256 * factor, or 2.56e18 for a full group of digits, which fits in 64 bits.
        carry += valueOf(*octet) * factor;
        *octet = static_cast<char>(carry);
        carry >>= CHAR_BIT;
    }
    std::string grown;
    for (; carry != 0; carry >>= CHAR_BIT)
        grown.insert(grown.begin(), static_cast<char>(carry));
    x.insert(0, grown);
}

// x = x / divisor, with x unsigned; returns the remainder.
std::uint64_t divide(std::string& x, std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    for (char& octet : x) {
        remainder = remainder << CHAR_BIT | valueOf(octet);
        // The remainder was below the divisor before the shift, so this quotient fits in one
        // octet.
        octet = static_cast<char>(remainder / divisor);
        remainder %= divisor;
    }
    return remainder;
}

std::string fromUnsigned(const std::string& x) {
    return normalised(zero() + x);
}

std::string multiplied(std::string_view x, std::uint64_t factor) {
    std::string product(x);
    multiplyAdd(product, factor, 0);
    return fromUnsigned(product);
}

} // namespace

std::string shiftLeft(std::string_view x, int bits) {
    KD_ASSERT(bits >= 0);
    // Whole octets are appended and only the odd bits multiplied: a shift by 10 multiplies by 4
    // and appends one zero octet. A shifted zero needs the second normalising.
    return normalised(multiplied(x, 1U << bits % CHAR_BIT).append(bits / CHAR_BIT, '\0'));
}

std::string shiftRight(std::string_view x, int bits) {
    KD_ASSERT(bits >= 0);
    // Not more than x holds may be removed; a number left empty becomes zero in normalised().
    x.remove_suffix(std::min<std::size_t>(bits / CHAR_BIT, x.size()));
    std::string shifted(x);
    divide(shifted, 1U << bits % CHAR_BIT);
    return normalised(shifted);
}

std::string addBinStr(std::string_view a, std::string_view b) {
    // One octet more than the longer operand, so that the sign survives a carry: 7F + 01 gives 00
    // 80, which is 128. A carry out of that octet is dropped.
    std::string sum(std::max(a.size(), b.size()) + 1, '\0');
    unsigned carry = 0;
    for (std::size_t place = 0; place < sum.size(); ++place) {
        carry += octetAt(a, place) + octetAt(b, place);
        sum[sum.size() - 1 - place] = static_cast<char>(carry);
        carry >>= CHAR_BIT;
    }
    return normalised(sum);
}

std::string multTenBinStr(std::string_view x) {
    return multiplied(x, 10);
}

// Inverts the bits, which gives -x - 1: 05 becomes FA, or -6. twosComplBinStr adds the missing 1
// and gets FB, or -5.
std::string negateBinStr(std::string_view x) {
    std::string complement = normalised(x);
    for (char& octet : complement)
        octet = static_cast<char>(~octet);
    return complement;
}

std::string twosComplBinStr(std::string_view x) {
    return addBinStr(negateBinStr(x), "\1");
}

int compBinStr(std::string_view a, std::string_view b) {
    if (isNegative(a) != isNegative(b))
        return isNegative(a) ? -1 : 1;
    // With equal signs, sign-extended octets compare as unsigned ones from the top: FE (-2) is
    // below FF (-1).
    for (std::size_t place = std::max(a.size(), b.size()); place-- > 0;)
        if (octetAt(a, place) != octetAt(b, place))
            return octetAt(a, place) < octetAt(b, place) ? -1 : 1;
    return 0;
}

// Long division, a bit at a time.
KdDivision<std::string> divBinStr(std::string_view a, std::string_view b) {
    KD_ASSERT(compBinStr(b, zero()) > 0);
    if (isNegative(a))
        return {zero(), normalised(a)};
    const std::string minusB = twosComplBinStr(b);
    std::string quotient;
    std::string remainder = zero();
    for (const char octet : a) {
        unsigned digit = 0;
        for (unsigned bit = kSignBit; bit != 0; bit >>= 1) {
            // Brings down the next bit of a. For 7 / 2 the remainder goes 1, 3, 3; the last two
            // hold a 2, which leaves 1 each time and sets the quotient bits 2 and 1, giving 3,
            // remainder 1.
            remainder = shiftLeft(remainder, 1);
            if (valueOf(octet) & bit)
                remainder.back() |= 1;
            if (compBinStr(remainder, b) >= 0) {
                remainder = addBinStr(remainder, minusB);
                digit |= bit;
            }
        }
        quotient += static_cast<char>(digit);
    }
    return {normalised(quotient), remainder};
}

KdDivision<int> divTenBinStr(std::string_view x) {
    KD_ASSERT(!isNegative(x));
    std::string quotient(x);
    const auto digit = static_cast<int>(divide(quotient, 10));
    return {normalised(quotient), digit};
}

std::string decStrToBinStr(std::string_view digits) {
    std::string value;
    for (std::size_t at = 0; at < digits.size(); at += kGroupDigits) {
        std::uint64_t scale = 1;
        std::uint64_t group = 0;
        // The last group may be short, so the scale is counted along: 17 digits are read as 16,
        // then times 10 plus the last. A character that isn't a digit counts as 0.
        for (const char digit : digits.substr(at, kGroupDigits)) {
            scale *= 10;
            group = group * 10 + (digit >= '0' && digit <= '9' ? digit - '0' : 0);
        }
        multiplyAdd(value, scale, group);
    }
    return fromUnsigned(value);
}

std::string binStrToDecStr(std::string_view x) {
    std::string magnitude = isNegative(x) ? twosComplBinStr(x) : std::string(x);
    std::vector<std::uint64_t> groups; // The least significant first.
    do {
        groups.push_back(divide(magnitude, kGroupBase));
        // Once only zeros are left, this erases them all and ends the loop. Zero itself still
        // yields one group.
        magnitude.erase(0, magnitude.find_first_not_of('\0'));
    } while (!magnitude.empty());

    // Only the leading group goes without padding; the others need their zeros, as in 10^16, whose
    // groups are 1 and 0.
    std::string text = kdFormat(isNegative(x) ? "-%lu" : "%lu", groups.back());
    for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group)
        text += kdFormat("%0*lu", kGroupDigits, *group);
    return text;
}
