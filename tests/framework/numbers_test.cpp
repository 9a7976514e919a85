/*
 * Checks the conversions between numbers, digits and octets, and the arithmetic on big integers. A
 * big integer is a string of octets in two's complement, highest first, as short as its sign
 * allows: 127 is 7F, but 128 needs 00 80. big() brings a machine integer into this form, so that
 * each operation can be compared with the built-in operator on the same values. The remaining
 * tests run through tables of inputs and expected results.
 */
#include "kordelix/big_integer.h"
#include "kordelix/numbers.h"
#include "tests/support/hex.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using test::fromHex;
using test::toHex;

TEST(Numbers, SplitsADouble) {
    // The value is mantissa times base to the power of exponent, so 0.75 is 3 * 2^-2. What does
    // not fit an int mantissa is rounded: 1.9999999999 becomes 1 * 2^1. Infinity gives two zeros.
    const struct {
        double value;
        int base, mantissa, exponent;
    } cases[] = {
        {123.456, 10, 123456, -3},
        {-0.5, 10, -5, -1},
        {1.5e10, 10, 15, 9},
        {0.000123, 10, 123, -6},
        {100, 10, 100, 0},
        {std::numeric_limits<double>::infinity(), 10, 0, 0},
        {0, 2, 0, 0},
        {0.75, 2, 3, -2},
        {-6, 2, -3, 1},
        {0.1, 2, 858993459, -33},
        {1.9999999999, 2, 1, 1},
        {std::numeric_limits<double>::denorm_min(), 2, 1, -1074},
        {5, 3, 99, 99},
    };
    for (const auto& each : cases) {
        // An unsupported base such as 3 must leave both results untouched, which the 99s make
        // visible.
        int mantissa = 99;
        int exponent = 99;
        KdDouble2ME(each.value, mantissa, exponent, each.base);
        EXPECT_EQ(std::pair(mantissa, exponent), std::pair(each.mantissa, each.exponent))
            << each.value;
    }
}

TEST(Numbers, OverflowIgnoresTheSign) {
    for (const char* fits : {"", "000", "2147483647", "+0002147483647", "1999999999"})
        EXPECT_FALSE(IntegerOverflow(fits)) << fits;
    // The magnitude alone is compared with 2147483647, so -2147483648 counts as too large although
    // an int can hold it.
    for (const char* tooLarge : {"2147483648", "-2147483648", "10000000000"})
        EXPECT_TRUE(IntegerOverflow(tooLarge)) << tooLarge;
}

TEST(Numbers, DigitsFillOctetsFromTheHighBits) {
    // A digit takes 8 / perOctet bits. Three hexadecimal digits give 12 bits, and the last octet
    // is filled up with zeros. A character that is no digit of the base counts as zero but still
    // takes its bits.
    const struct {
        const char* digits;
        int perOctet;
        const char* octets;
        std::size_t bits;
    } cases[] = {{"A5f", 2, "A5 F0", 12},
                 {"101000001", 8, "A0 80", 9},
                 {"", 2, "", 0},
                 {"?1", 2, "01", 8},
                 {"0F", 8, "00", 2}};
    for (const auto& each : cases) {
        const KdBinaryString result = AsciiToBinaryString(each.digits, each.perOctet);
        EXPECT_EQ(toHex(result.octets), each.octets);
        EXPECT_EQ(result.bitCount, each.bits);
    }
}

TEST(BigInteger, ConvertsDecimalText) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "00"},
        {"127", "7F"},
        {"128", "00 80"},
        {"1000", "03 E8"},
        {"10000000000000000", "23 86 F2 6F C1 00 00"},
        {"340282366920938463463374607431768211455",
         "00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
    };
    for (const auto& [digits, hex] : cases) {
        EXPECT_EQ(toHex(decStrToBinStr(digits)), hex);
        EXPECT_EQ(binStrToDecStr(fromHex(hex)), digits);
    }
    // Leading zeros do not lengthen the number. Negating 00 80 gives 80, as -128 fits one octet.
    EXPECT_EQ(toHex(twosComplBinStr(decStrToBinStr("00128"))), "80");
    EXPECT_EQ(binStrToDecStr(""), "0");
}

std::string big(long value) {
    // labs() has no defined result for the smallest long, so that value must not be passed.
    const std::string magnitude = decStrToBinStr(std::to_string(std::labs(value)));
    return value < 0 ? twosComplBinStr(magnitude) : magnitude;
}

TEST(BigInteger, AgreesWithMachineArithmetic) {
    const long values[] = {0,    1,    -1,  -2,  10,    127,    128,
                           -128, -129, 255, 256, 32768, -32768, 98765432109876};
    for (const long a : values) {
        SCOPED_TRACE(a);
        EXPECT_EQ(binStrToDecStr(big(a)), std::to_string(a));
        // Despite the name this is the bitwise complement: 1 becomes -2, not -1.
        EXPECT_EQ(negateBinStr(big(a)), big(~a));
        for (const long b : values) {
            EXPECT_EQ(addBinStr(big(a), big(b)), big(a + b)) << b;
            EXPECT_EQ(compBinStr(big(a), big(b)), (a > b) - (a < b)) << b;
            // Division is compared only for a dividend that is not negative and a positive
            // divisor.
            if (a >= 0 && b > 0) {
                const auto [quotient, remainder] = divBinStr(big(a), big(b));
                EXPECT_EQ(std::pair(quotient, remainder), std::pair(big(a / b), big(a % b))) << b;
            }
        }
        if (a < 0)
            continue;
        EXPECT_EQ(multTenBinStr(big(a)), big(a * 10));
        EXPECT_EQ(divTenBinStr(big(a)).quotient, big(a / 10));
        EXPECT_EQ(divTenBinStr(big(a)).remainder, a % 10);
        // The largest value shifted by 15 still fits a 64-bit long, so the expected side does not
        // overflow.
        for (const int bits : {0, 1, 8, 15}) {
            EXPECT_EQ(shiftLeft(big(a), bits), big(a << bits)) << bits;
            EXPECT_EQ(shiftRight(big(a), bits), big(a >> bits)) << bits;
        }
    }
    // Shifts treat the octets as unsigned: FF, which is -1 elsewhere, gives 01 FE and 7F.
    EXPECT_EQ(toHex(shiftLeft(fromHex("FF"), 1)), "01 FE");
    EXPECT_EQ(toHex(shiftRight(fromHex("FF"), 1)), "7F");
    EXPECT_DEATH(divBinStr(big(1), big(0)), "assertion");
}

} // namespace
