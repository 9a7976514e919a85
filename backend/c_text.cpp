#include "backend/c_text.h"

#include <algorithm>

namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string identifierText(std::string_view text) {
    std::string identifier(text);
    std::replace_if(
        identifier.begin(), identifier.end(), [](char c) { return !isLetterOrDigit(c); }, '_');
    return identifier;
}

std::string commentText(std::string_view text) {
    std::string safe;
    char previous = 0;
    for (const char c : text) {
        if ((previous == '*' && c == '/') || (previous == '/' && c == '*'))
            safe += ' ';
        safe += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        previous = c;
    }
    return safe;
}
