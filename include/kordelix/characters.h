// The classes of characters in GDMO and ASN.1 text. None depends on the locale.
#pragma once

#include <string_view>

namespace chars {

constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isLetter(char c) {
    return isLower(c) || isUpper(c);
}
constexpr bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}
constexpr bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A carriage return is not among them.
constexpr bool isSpace(char c) {
    return isBlank(c) || c == '\n';
}

// The marks that X.722 allows around a delimited string.
constexpr bool isDelimiter(char c) {
    return std::string_view("!\"#$%^&*'`~?@\\").find(c) != std::string_view::npos;
}

// In the nickname of a document: label.nickname
constexpr bool isNicknameCharacter(char c) {
    return c > ' ' && c <= '~' &&
           std::string_view(":{}$\"'`[]#\\").find(c) == std::string_view::npos;
}

} // namespace chars
