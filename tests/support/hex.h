// Octets written as in the standards: "30 03 02 01 05".
#pragma once

#include <string>
#include <string_view>

namespace test {

// White space between the digits is ignored.
std::string fromHex(std::string_view digits);

// Upper-case pairs with one blank between them.
std::string toHex(std::string_view octets);
std::string toHex(const void* octets, std::size_t size);

} // namespace test
