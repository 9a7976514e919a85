/*
 * Compares the values held for INTEGER, REAL and octet strings. The integer and real operators
 * settle limits and infinities by kind first, and go on to the numbers only when both sides have
 * one. Octet strings compare by content, with the bit length as a further criterion. The helpers
 * keep no state between calls.
 */
#include "asn1md/resolve/value_comparison.h"

#include <cmath>

namespace {

using IntKind = KdAsn1MdIntC::Kind;
using RealKind = KdAsn1MdRealC::Kind;
using Format = KdAsn1MdOctetStringC::Format;

// An absolute bound, not a relative one: the doubles for 0.1 + 0.2 and 0.3 differ by about 5.6e-17
// and so count as equal.
constexpr double kRealTolerance = 5e-15;

bool isLimit(const KdAsn1MdIntC& holder) {
    KD_ASSERT(holder.type() != IntKind::Unknown);
    return holder.type() == IntKind::Min || holder.type() == IntKind::Max;
}

std::string decimalForm(const KdAsn1MdIntC& holder) {
    return holder.hasNumber() ? std::to_string(holder.number()) : holder.decimalText();
}

// Holds for digits without leading zeros, where the longer text is the larger number: 99 is less
// than 100 by length, 123 less than 124 by characters.
bool isLessInMagnitude(const std::string& left, const std::string& right) {
    return left.size() != right.size() ? left.size() < right.size() : left < right;
}

// Where the kinds lie on the line. All finite numbers share a rank.
enum class RealRank { Lowest, Finite, PlusInfinity, Max };

RealRank rankOf(const KdAsn1MdRealC& holder) {
    switch (holder.type()) {
    case RealKind::Min:
    case RealKind::MinusInfinity: return RealRank::Lowest;
    case RealKind::PlusInfinity: return RealRank::PlusInfinity;
    case RealKind::Max: return RealRank::Max;
    default: return RealRank::Finite;
    }
}

// Once either side is a character string, bit lengths are left out and the octets alone decide.
bool countsBits(const KdAsn1MdOctetStringC& left, const KdAsn1MdOctetStringC& right) {
    KD_ASSERT(left.format() != Format::Unknown && right.format() != Format::Unknown);
    return left.format() != Format::CString && right.format() != Format::CString;
}

} // namespace

bool operator==(const KdAsn1MdIntC& left, const KdAsn1MdIntC& right) {
    if (isLimit(left) || isLimit(right))
        return left.type() == right.type();
    if (left.hasNumber() && right.hasNumber())
        return left.number() == right.number();
    return decimalForm(left) == decimalForm(right);
}

bool operator<(const KdAsn1MdIntC& left, const KdAsn1MdIntC& right) {
    if (isLimit(left) || isLimit(right))
        return left.type() != right.type() &&
               (left.type() == IntKind::Min || right.type() == IntKind::Max);
    if (left.hasNumber() && right.hasNumber())
        return left.number() < right.number();
    const std::string leftText = decimalForm(left);
    const std::string rightText = decimalForm(right);
    const bool isNegative = leftText.starts_with('-');
    if (isNegative != rightText.starts_with('-'))
        return isNegative;
    // Two minus signs reverse the order: for -12 and -7 the call finds "-7" shorter than "-12",
    // which makes -12 the lesser.
    return isNegative ? isLessInMagnitude(rightText, leftText)
                      : isLessInMagnitude(leftText, rightText);
}

bool operator==(const KdAsn1MdRealC& left, const KdAsn1MdRealC& right) {
    if (!left.isFinite() || !right.isFinite())
        return left.type() == right.type();
    if (left.type() == RealKind::Base10 && right.type() == RealKind::Base10)
        return left.bits() == right.bits();
    return std::fabs(left.doubleValue() - right.doubleValue()) < kRealTolerance;
}

bool operator<(const KdAsn1MdRealC& left, const KdAsn1MdRealC& right) {
    if (left.isFinite() && right.isFinite())
        return left.doubleValue() < right.doubleValue();
    return rankOf(left) < rankOf(right);
}

bool operator==(const KdAsn1MdOctetStringC& left, const KdAsn1MdOctetStringC& right) {
    return (!countsBits(left, right) || left.bitLength() == right.bitLength()) &&
           left.octets() == right.octets();
}

bool operator<(const KdAsn1MdOctetStringC& left, const KdAsn1MdOctetStringC& right) {
    const bool hasFewerBits = countsBits(left, right) && left.bitLength() < right.bitLength();
    // The bit length only breaks a tie: with equal octets, 4 bits come before 8.
    return left.octets() == right.octets() ? hasFewerBits : left.octets() < right.octets();
}
