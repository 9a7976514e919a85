/*
 * Finds the installation base in the package's pkginfo file or, failing that, from the real path
 * of the running program.
 */
#include "parser/install_base.h"

#include "parser/file_names.h"

#include <fstream>
#include <sstream>

std::optional<std::string> installBase(std::string_view package) {
    if (auto base = baseInPackageInfo("/var/sadm/pkg/" + std::string(package) + "/pkginfo"))
        return base;
    return baseOfProgram("/proc/self/exe");
}

std::optional<std::string> baseInPackageInfo(const std::string& path) {
    constexpr std::string_view kKey = "BASEDIR=";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kKey))
            continue;
        // A blank value does not count and the search goes on; otherwise the value ends at the
        // first white space.
        if (std::string base; std::istringstream(line.substr(kKey.size())) >> base)
            return base;
    }
    return std::nullopt;
}

std::optional<std::string> baseOfProgram(const std::string& path) {
    constexpr std::string_view kBinDirectory = "/VORWconn/quaro/bin";
    const std::string program = realPathOf(path);
    const std::string directory = program.substr(0, program.rfind('/'));
    if (!directory.ends_with(kBinDirectory))
        return std::nullopt;
    // `/opt/VORWconn/quaro/bin` gives `/opt`.
    return directory.substr(0, directory.size() - kBinDirectory.size());
}
