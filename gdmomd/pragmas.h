// The text of pragmas and directives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What follows the word, trimmed, if the pragma begins with it. No blank need come between.
std::optional<std::string_view> kdPragmaOperand(std::string_view pragma, std::string_view word);

// The signed decimal number at the front of the text, if there is one and it fits.
std::optional<std::int32_t> kdLeadingInteger(std::string_view text);
