#include "gdmomd/pragmas.h"

#include "kordelix/strings.h"

#include <charconv>

std::optional<std::string_view> kdPragmaOperand(std::string_view pragma, std::string_view word) {
    if (!pragma.starts_with(word))
        return std::nullopt;
    return kdTrim(pragma.substr(word.size()));
}

std::optional<std::int32_t> kdLeadingInteger(std::string_view text) {
    text = kdTrim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::int32_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}
