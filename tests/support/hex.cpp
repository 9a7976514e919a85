/*
 * Converts between octets and hexadecimal text, for expectations that can be read.
 */
#include "tests/support/hex.h"

#include <cctype>
#include <stdexcept>

namespace test {

std::string fromHex(std::string_view digits) {
    std::string octets;
    std::string pair;
    for (char digit : digits) {
        // isspace is undefined for a negative char, hence the cast.
        if (std::isspace(static_cast<unsigned char>(digit)))
            continue;
        pair += digit;
        if (pair.size() == 2) {
            octets += static_cast<char>(std::stoi(pair, nullptr, 16));
            pair.clear();
        }
    }
    if (!pair.empty())
        throw std::invalid_argument("odd number of hexadecimal digits");
    return octets;
}

std::string toHex(std::string_view octets) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    // Unsigned, so that 0xAB shifts to 10; a negative char would give an index outside the digits.
    for (unsigned char octet : octets) {
        if (!text.empty())
            text += ' ';
        text += kDigits[octet >> 4];
        text += kDigits[octet & 0xF];
    }
    return text;
}

std::string toHex(const void* octets, std::size_t size) {
    // The explicit size keeps zero octets within the data.
    return toHex({static_cast<const char*>(octets), size});
}

} // namespace test
