// The search for a file along a list of directories.
#pragma once

#include <optional>
#include <string>

// The environment variable holds directories between colons; an empty one stands for the name
// itself. Only the name itself is tried when the variable is unset or the name begins with "/"
// or "./".
std::optional<std::string> KdFindPathname(const std::string& name, const char* variable);
