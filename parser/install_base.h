// The directory under which the kit is installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What callers use when there is no answer.
inline constexpr std::string_view kDefaultInstallBase = "/opt";

// The base of a package, such as "VORWgdmod": as its file in the system's package database says,
// or else the base that the running program is installed under.
std::optional<std::string> installBase(std::string_view package);

// The value of the first "BASEDIR=" line of a package information file.
std::optional<std::string> baseInPackageInfo(const std::string& path);

// The <base> of a program whose real path is <base>/VORWconn/quaro/bin/<name>.
std::optional<std::string> baseOfProgram(const std::string& path);
