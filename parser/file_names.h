// Paths, and the C names that are made from them.
#pragma once

#include <string>
#include <string_view>

// What follows the last '/', up to its first '.'.
std::string BaseName(std::string_view path);

// Only the letters, digits and underscores of the text.
std::string CSymbolize(std::string_view text);

// Absolute and without symbolic links; unchanged when it cannot be resolved.
std::string realPathOf(const std::string& path);
