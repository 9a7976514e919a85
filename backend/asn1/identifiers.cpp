#include "backend/asn1/identifiers.h"

#include <algorithm>

std::string withUnderscores(std::string_view name) {
    std::string result(name);
    std::ranges::replace(result, '-', '_');
    return result;
}

std::string escapeKeyword(std::string name) {
    static constexpr std::string_view kKeywords[] = {
        "auto",    "break",  "case",     "char",   "const",    "continue", "default",
        "do",      "double", "else",     "enum",   "extern",   "float",    "for",
        "goto",    "if",     "inline",   "int",    "long",     "register", "restrict",
        "return",  "short",  "signed",   "sizeof", "static",   "struct",   "switch",
        "typedef", "union",  "unsigned", "void",   "volatile", "while"};
    static_assert(std::ranges::is_sorted(kKeywords));
    if (std::ranges::binary_search(kKeywords, std::string_view(name)))
        name += '_';
    return name;
}
