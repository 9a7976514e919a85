#include "kordelix/pathname.h"

#include "kordelix/strings.h"

#include <cstdlib>
#include <sys/stat.h>

std::optional<std::string> KdFindPathname(const std::string& name, const char* variable) {
    const char* directories = std::getenv(variable);
    if (!directories || name.starts_with('/') || name.starts_with("./"))
        directories = "";
    for (const std::string_view directory : kdSplit(directories, ":")) {
        std::string candidate = directory.empty() ? name : std::string(directory) + '/' + name;
        struct stat status = {};
        if (stat(candidate.c_str(), &status) == 0)
            return candidate;
    }
    return std::nullopt;
}
