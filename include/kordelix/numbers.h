// Conversions between numbers and their digits.
#pragma once

#include <string>
#include <string_view>

// Lower-case hexadecimal, and decimal, without leading zeros.
std::string KdUltox(unsigned long value);
std::string KdUltod(unsigned long value);

// An upper-case digit, or 'Z' outside 0 to 15.
char KdDigitToHex(int value);

// value = mantissa * base^exponent, to six digits in base 10 and to 31 bits in base 2. Any other
// base changes nothing. An infinity or a NaN gives 0 and 0.
void KdDouble2ME(double value, int& mantissa, int& exponent, int base);

// Whether the magnitude of a decimal text, which may have a sign, exceeds 2147483647.
bool IntegerOverflow(std::string_view digits);

struct KdBinaryString {
    std::string octets; // Filled from the high bits.
    std::size_t bitCount;
};

// There are 2 digits to an octet in hexadecimal, and 8 in binary. Any other character counts as 0.
KdBinaryString AsciiToBinaryString(std::string_view digits, int digitsPerOctet);
