// What makes a name fit for C.
#pragma once

#include <string>
#include <string_view>

// With "_" for every "-".
std::string withUnderscores(std::string_view name);

// The name of a structure member: "_" follows one that is a C keyword.
std::string escapeKeyword(std::string name);
