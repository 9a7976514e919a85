/*
 * Builds the path of a local socket from a per-user directory and a file name made of the three
 * selectors, and checks that such a directory is closed to others.
 */
#include "platform/xmp/local_path.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace xmp {

namespace {

const char* directoryFrom(const char* variable) {
    // secure_getenv gives null in a set-user-ID program. A relative path is refused because it
    // would change with the working directory.
    const char* value = secure_getenv(variable);
    return value && *value == '/' ? value : nullptr;
}

// Selectors are arbitrary octets, which must neither form a path nor run into each other.
std::string escaped(std::string_view selector) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char c : selector) {
        // The '-' is escaped too, as localPath uses it as separator: "a-b" becomes "a%2Db".
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            text += static_cast<char>(c);
        else
            text += {'%', kDigits[c / 16], kDigits[c % 16]};
    }
    return text;
}

// FNV-1a
std::uint64_t digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

} // namespace

std::string localDirectory() {
    const char* parent = directoryFrom("XDG_RUNTIME_DIR");
    if (!parent)
        parent = directoryFrom("TMPDIR");
    return std::string(parent ? parent : "/tmp") + "/cmip-" + std::to_string(geteuid());
}

bool isPrivateDirectory(const std::string& directory) {
    struct stat status {};
    // lstat does not follow a symbolic link, so a link fails the directory test. Mode 0700 passes,
    // 0750 does not.
    return lstat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string localPath(const std::string& directory, const Selectors& selectors, std::size_t limit) {
    const std::string name = escaped(selectors.presentation) + '-' + escaped(selectors.session) +
                             '-' + escaped(selectors.transport);
    // The 1 is for the slash.
    const bool fits = directory.size() + 1 + name.size() <= limit;
    return directory + '/' + (fits ? name : std::to_string(digest(name)));
}

} // namespace xmp
