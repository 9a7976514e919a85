// Helpers for text. The general string type is std::string.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The same on every platform, for tables whose order shows in the output. Never negative.
constexpr std::int32_t kdStringHash(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char octet : text)
        hash = 31 * hash + static_cast<unsigned char>(octet);
    return static_cast<std::int32_t>(hash & INT32_MAX);
}

// With std::equal_to<>, lets an unordered container of strings be searched by string_view.
struct KdStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return kdStringHash(text); }
};

inline constexpr std::string_view kSpaceCharacters = " \t\n\v\f\r";

// Without the white space at both ends.
std::string_view kdTrim(std::string_view text);

// The pieces between any of the separators, empty ones included.
std::vector<std::string_view> kdSplit(std::string_view text, std::string_view separators);

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string kdFormat(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string kdFormatList(const char* format, std::va_list args);

// A string that accepts a null pointer and, on an ostream, shows as "EMPTY STRING" when empty.
class KdStringC : public std::string {
public:
    using std::string::string;

    KdStringC(const char* text) : std::string(text ? text : "") {}
    KdStringC(std::string text) : std::string(std::move(text)) {}
    KdStringC(const std::string& text, std::size_t length) : std::string(text, 0, length) {}

    KdStringC& operator=(char character) { return *this = KdStringC(1, character); }

    int rank(const KdStringC& other) const { return compare(other); }
    std::int32_t hash() const { return kdStringHash(*this); }
};

std::ostream& operator<<(std::ostream& out, const KdStringC& text);
