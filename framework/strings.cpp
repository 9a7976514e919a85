/*
 * Trims, splits and formats text. The pieces from kdTrim and kdSplit are views into the caller's
 * characters and must not outlive them, while the formatting functions return strings of their
 * own.
 */
#include "kordelix/strings.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

std::string_view kdTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaceCharacters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpaceCharacters) + 1 - first);
}

// Empty pieces are kept: "a,,b" split at "," gives "a", "" and "b", and an empty text gives one
// empty piece.
std::vector<std::string_view> kdSplit(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find_first_of(separators)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string kdFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = kdFormatList(format, args);
    va_end(args);
    return text;
}

std::string kdFormatList(const char* format, std::va_list args) {
    // The first vsnprintf only measures, but it uses up its argument list, so it gets a copy and
    // the second call can still read args.
    std::va_list forMeasuring;
    va_copy(forMeasuring, args);
    const int length = std::vsnprintf(nullptr, 0, format, forMeasuring);
    va_end(forMeasuring);
    // A negative length, which reports a formatting error, becomes an empty string.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::ostream& operator<<(std::ostream& out, const KdStringC& text) {
    return out << (text.empty() ? "EMPTY STRING" : std::string_view(text));
}
