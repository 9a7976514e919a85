// Integers of any length, as big-endian two's-complement octets. Results have the shortest form,
// as in a BER INTEGER. No octets at all count as zero.
#pragma once

#include <string>
#include <string_view>

// The shifts take x as unsigned.
std::string shiftLeft(std::string_view x, int bits);
std::string shiftRight(std::string_view x, int bits);

std::string addBinStr(std::string_view a, std::string_view b);
std::string multTenBinStr(std::string_view x);

// The bitwise complement, and -x.
std::string negateBinStr(std::string_view x);
std::string twosComplBinStr(std::string_view x);

// -1, 0 or 1.
int compBinStr(std::string_view a, std::string_view b);

template <class Remainder>
struct KdDivision {
    std::string quotient;
    Remainder remainder;
};

// The divisor must be positive. A negative dividend is its own remainder in the first, and is not
// allowed in the second.
KdDivision<std::string> divBinStr(std::string_view a, std::string_view b);
KdDivision<int> divTenBinStr(std::string_view x);

// From decimal digits without a sign, and to decimal text with one.
std::string decStrToBinStr(std::string_view digits);
std::string binStrToDecStr(std::string_view x);
