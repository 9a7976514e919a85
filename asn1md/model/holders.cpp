/*
 * Keeps integer, real and octet-string values, and converts reals and octets between their stored
 * form and a readable one. store() writes a real's bits and kind together, and doubleValue() and
 * parts() later choose by that kind how to read the bits. Decimal reals go through pack() and
 * unpack(), which share one bit layout and must change together. Octet strings get a bit length
 * that fits their octets on construction, and digits() relies on that.
 */
#include "asn1md/model/holders.h"

#include "kordelix/numbers.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBits = 11;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << (kMantissaBits + kExponentBits);
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr int kExponentCount = 1 << kExponentBits;
constexpr int kExponentLimit = kExponentCount / 2;
constexpr int kDecimalDigits = 15;

// Needs a mantissa below 2^52 in magnitude, which an int and a 15-digit number both satisfy.
// Powers from -1023 to 1023 are kept; beyond them the result is 0 or a signed infinity.
double pack(std::int64_t mantissa, std::int64_t exponent) {
    if (mantissa == 0 || exponent <= -kExponentLimit)
        return 0.0;
    if (exponent >= kExponentLimit)
        return mantissa < 0 ? -HUGE_VAL : HUGE_VAL;
    // The unsigned conversion wraps a negative power, so the remainder is its 11-bit two's
    // complement: -2 becomes 2046, which unpack() turns back into 2046 - 2048 = -2.
    const auto exponentField = static_cast<std::uint64_t>(exponent) % kExponentCount;
    return std::bit_cast<double>((mantissa < 0 ? kSignBit : 0) | exponentField << kMantissaBits |
                                 static_cast<std::uint64_t>(std::abs(mantissa)));
}

KdAsn1MdRealC::Parts unpack(std::uint64_t bits) {
    const auto magnitude = static_cast<std::int64_t>(bits & kMantissaMask);
    const auto exponent = static_cast<int>((bits >> kMantissaBits) % kExponentCount);
    return {bits & kSignBit ? -magnitude : magnitude, 10,
            exponent < kExponentLimit ? exponent : exponent - kExponentCount};
}

bool isZeroOrInfinite(double number) {
    return number == 0.0 || std::isinf(number);
}

} // namespace

KdAsn1MdIntC::KdAsn1MdIntC(const KdAsn1MdIntC& other)
    : KdAsn1MdObject(), kind_(other.kind_), number_(other.number_), identifier_(other.identifier_),
      decimalText_(other.decimalText_) {}

KdAsn1MdIntC* KdAsn1MdIntC::MakeBig(std::string_view decimalText) {
    auto* holder = kdNew<KdAsn1MdIntC>();
    holder->kind_ = Kind::Big;
    holder->decimalText_ = decimalText;
    return holder;
}

void KdAsn1MdIntC::setNamedNumber(std::string_view identifier, int number) {
    kind_ = Kind::Identifier;
    identifier_ = identifier;
    number_ = number;
}

KdAsn1MdRealC::KdAsn1MdRealC(Kind kind) {
    store(kind == Kind::MinusInfinity  ? -HUGE_VAL
          : kind == Kind::PlusInfinity ? HUGE_VAL
                                       : 0.0,
          kind);
}

KdAsn1MdRealC::KdAsn1MdRealC(double number, Kind kind) {
    store(number, kind);
}

KdAsn1MdRealC::KdAsn1MdRealC(int mantissa, int exponent, int base) {
    if (mantissa == 0)
        return;
    if (base != 10) {
        store(base == 2 ? std::ldexp(mantissa, exponent) : mantissa * std::pow(base, exponent),
              Kind::Base2);
        return;
    }
    std::int64_t power = exponent;
    // Trailing zeros move into the power, so that equal numbers written differently get the same
    // bits: 1200 with exponent 3 becomes 12 with 5. The loop ends because the mantissa is not 0
    // here.
    for (; mantissa % 10 == 0; mantissa /= 10)
        ++power;
    const double packed = pack(mantissa, power);
    store(packed, packed == 0.0 ? Kind::Base2 : Kind::Base10);
}

void KdAsn1MdRealC::store(double number, Kind kind) {
    bits_ = std::bit_cast<std::uint64_t>(number);
    kind_ = !std::isinf(number) ? kind : number < 0 ? Kind::MinusInfinity : Kind::PlusInfinity;
}

double KdAsn1MdRealC::doubleValue() const {
    const auto stored = std::bit_cast<double>(bits_);
    return kind_ == Kind::Base10 ? DecimalDouble2BinaryDouble(stored) : stored;
}

KdAsn1MdRealC::Parts KdAsn1MdRealC::parts() const {
    // Must come before the test for finiteness: the power -1 fills the exponent field with ones,
    // so a packed 0.5 would be taken for a NaN there.
    if (kind_ == Kind::Base10)
        return unpack(bits_);
    const auto number = std::bit_cast<double>(bits_);
    if (number == 0.0 || !std::isfinite(number))
        return {0, 2, 0};
    constexpr int kPrecision = kMantissaBits + 1;
    int exponent = 0;
    const auto mantissa =
        static_cast<std::int64_t>(std::ldexp(std::frexp(number, &exponent), kPrecision));
    // For 6.0, frexp gives 0.75 and 3, so the mantissa is 3 * 2^51. Shifting out its 51 zeros
    // leaves 3 with the exponent 3 - 53 + 51 = 1.
    const int zeros = std::countr_zero(static_cast<std::uint64_t>(mantissa));
    return {mantissa >> zeros, 2, exponent - kPrecision + zeros};
}

// By way of text, because a power of ten can overflow where the number does not.
double KdAsn1MdRealC::DecimalDouble2BinaryDouble(double packed) {
    if (isZeroOrInfinite(packed))
        return packed;
    const Parts parts = unpack(std::bit_cast<std::uint64_t>(packed));
    return std::strtod(
        (std::to_string(parts.mantissa) + 'e' + std::to_string(parts.exponent)).c_str(), nullptr);
}

double KdAsn1MdRealC::BinaryDouble2DecimalDouble(double number) {
    if (isZeroOrInfinite(number) || std::isnan(number))
        return number;
    // Room enough for the longest text of 22 characters: a sign, 15 digits, a point and an
    // exponent such as e-308.
    std::string text(2 * kDecimalDigits, '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), number,
                              std::chars_format::general, kDecimalDigits)
                    .ptr -
                text.data());

    std::int64_t exponent = 0;
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        exponent = std::stoi(text.substr(e + 1));
        text.resize(e);
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.erase(point, 1);
        // The point is gone by now, so the difference is the number of digits after it: 1.5e+20
        // leaves 15 with the exponent 20 - 1 = 19.
        exponent -= static_cast<std::int64_t>(text.size() - point);
    }
    return pack(std::stoll(text), exponent);
}

KdAsn1MdOctetStringC::KdAsn1MdOctetStringC(Format format, std::string_view octets)
    : KdAsn1MdOctetStringC(format, octets, CHAR_BIT * octets.size()) {}

// A bit length beyond the octets is cut to what they hold, so that digits() does not index past
// the end of octets_.
KdAsn1MdOctetStringC::KdAsn1MdOctetStringC(Format format, std::string_view octets,
                                           std::size_t bitLength)
    : format_(format), octets_(bitLength == 0 ? "" : octets),
      bitLength_(std::min(bitLength, CHAR_BIT * octets.size())) {}

KdAsn1MdOctetStringC::KdAsn1MdOctetStringC(const KdAsn1MdOctetStringC& other)
    : KdAsn1MdOctetStringC(other.format_, other.octets_, other.bitLength_) {
    notationFlag_ = other.notationFlag_;
}

char KdAsn1MdOctetStringC::printDigit(int nibble) {
    return KdDigitToHex(nibble);
}

std::string KdAsn1MdOctetStringC::digits() const {
    constexpr unsigned kHexDigitBits = 4;
    const unsigned width = format_ == Format::Hex ? kHexDigitBits : 1;
    std::string text;
    // A hexadecimal length that is no multiple of 4 still gives a whole last digit: 10 bits give
    // three digits.
    for (std::size_t bit = 0; bit < bitLength_; bit += width) {
        const auto octet = static_cast<unsigned char>(octets_[bit / CHAR_BIT]);
        text += printDigit(octet >> (CHAR_BIT - width - bit % CHAR_BIT) & ((1 << width) - 1));
    }
    return text;
}
