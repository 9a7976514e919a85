#include "platform/logstore/saved_files.h"

#include "platform/logstore/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvex {
namespace {

// A temporary that nobody holds locked was left by a save that did not end; a save that goes on,
// in this process or another, holds its own.
void removeIfAbandoned(int directory, const char* name) {
    const int file = openat(directory, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return;
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        unlinkat(directory, name, 0);
    close(file);
}

std::uint64_t sizeOfSaved(int directory, const char* name) {
    struct stat status {};
    if (fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

} // namespace

std::uint64_t sweepSavedFiles() {
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir("."), closedir);
    if (!directory)
        return 0;
    std::uint64_t bytes = 0;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(kTemporaryPrefix))
            removeIfAbandoned(dirfd(directory.get()), entry->d_name);
        else if (name.starts_with(kSavedPrefix) && name.ends_with(kSavedSuffix))
            bytes += sizeOfSaved(dirfd(directory.get()), entry->d_name);
    }
    return bytes;
}

} // namespace parvex
