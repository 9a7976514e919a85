/*
 * Writes a file under a locked temporary name and gives it a numbered final name once its contents
 * are synced. Writes pass through a stdio buffer, and the first failure is the one kept. Until
 * publishing succeeds, the destructor unlinks whatever name the object then holds.
 */
#include "platform/logstore/new_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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
    // The file already has its final name, so a failure here costs only a leftover second name.
    unlink(from);
    return true;
}

bool syncWorkingDirectory() {
    const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    const bool synced = fsync(directory) == 0 || errno == EINVAL;
    // close() may change errno, which the caller reports.
    const int error = errno;
    close(directory);
    errno = error;
    return synced;
}

// A directory that has been removed has no path any more.
std::string pathOf(const std::string& name) {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? name : (directory / name).lexically_normal().string();
}

} // namespace

NewFile::NewFile() : name_(std::string(kTemporaryPrefix) + "XXXXXX") {
    const int descriptor = mkostemp(name_.data(), O_CLOEXEC);
    if (descriptor < 0) {
        fail(name_);
        return;
    }
    removeAtEnd_ = true;
    flock(descriptor, LOCK_EX);
    file_.reset(fdopen(descriptor, "wb"));
    if (!file_) {
        fail(name_);
        close(descriptor);
    }
}

NewFile::~NewFile() {
    if (removeAtEnd_)
        unlink(name_.c_str());
}

void NewFile::write(std::string_view bytes) {
    // Dropping the stream makes later writes do nothing and publish() return false.
    if (file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        fail(name_);
        file_.reset();
    }
}

bool NewFile::publish(const std::string& stem, const std::string& suffix) {
    // The data is synced before the final name exists. release() keeps the pointer from closing
    // the stream a second time.
    if (!file_ || std::fflush(file_.get()) != 0 || fsync(fileno(file_.get())) != 0 ||
        std::fclose(file_.release()) != 0)
        return fail(name_);
    for (unsigned long number = 1;; ++number) {
        std::string name = stem + std::to_string(number);
        name += suffix;
        if (renameWithoutReplacing(name_.c_str(), name.c_str())) {
            // With the final name held here, a failed directory sync makes the destructor remove
            // the published file.
            name_ = std::move(name);
            removeAtEnd_ = !syncWorkingDirectory();
            return !removeAtEnd_ || fail(".");
        }
        if (errno != EEXIST)
            return fail(name);
    }
}

bool NewFile::fail(const std::string& name) {
    // Read first, as pathOf() may change errno.
    const int error = errno;
    if (!failure_)
        failure_ = Failure{pathOf(name), error};
    return false;
}

} // namespace parvex
