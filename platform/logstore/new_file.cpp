#include "platform/logstore/new_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace parvex {
namespace {

bool renameWithoutReplacing(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems, NFS among them, lack the flag.
    if ((errno != EINVAL && errno != ENOSYS) || link(from, to) != 0)
        return false;
    unlink(from);
    return true;
}

bool syncWorkingDirectory() {
    const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    const bool synced = fsync(directory) == 0 || errno == EINVAL;
    close(directory);
    return synced;
}

} // namespace

NewFile::NewFile() : name_(std::string(kTemporaryPrefix) + "XXXXXX") {
    const int descriptor = mkostemp(name_.data(), O_CLOEXEC);
    if (descriptor < 0)
        return;
    removeAtEnd_ = true;
    flock(descriptor, LOCK_EX);
    file_.reset(fdopen(descriptor, "wb"));
    if (!file_)
        close(descriptor);
}

NewFile::~NewFile() {
    if (removeAtEnd_)
        unlink(name_.c_str());
}

void NewFile::write(std::string_view bytes) {
    if (file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        file_.reset();
}

bool NewFile::publish(const std::string& stem, const std::string& suffix) {
    if (!file_ || std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0 ||
        std::fclose(file_.release()) != 0)
        return false;
    for (unsigned long number = 1;; ++number) {
        std::string name = stem + std::to_string(number);
        name += suffix;
        if (renameWithoutReplacing(name_.c_str(), name.c_str())) {
            name_ = std::move(name);
            removeAtEnd_ = !syncWorkingDirectory();
            return !removeAtEnd_;
        }
        if (errno != EEXIST)
            return false;
    }
}

} // namespace parvex
