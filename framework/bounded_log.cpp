/*
 * Appends text to a log file and moves the file to a backup name when it grows past a limit.
 * append() only notes in rotationPending_ that a rotation is due, and checkOver() carries it out,
 * so the file isn't changed in the middle of an append. Failures go to ioError(), which prints
 * just the first.
 */
#include "kordelix/bounded_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPermissions = 0644;

// A file that stays beyond its limit is tried again whenever it has grown by this much.
constexpr off_t kRetryInterval = 50000;

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream source(from, std::ios::binary);
    if (!source)
        return false;
    std::ofstream target(to, std::ios::binary | std::ios::trunc);
    return target && target << source.rdbuf() << std::flush;
}

} // namespace

KdBoundLogC::KdBoundLogC(std::string fileName, std::string backupName, long sizeLimit)
    : fileName_(std::move(fileName)), backupName_(std::move(backupName)), sizeLimit_(sizeLimit) {}

KdBoundLogC::~KdBoundLogC() {
    if (descriptor_ != -1)
        close(descriptor_);
}

void KdBoundLogC::openFile() {
    descriptor_ = open(fileName_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kPermissions);
    if (descriptor_ == -1)
        ioError("open");
}

// The lock runs from the current position to the end and beyond, so it covers text added later.
// Closing the file releases it.
void KdBoundLogC::lockToEof() {
    if (lockf(descriptor_, F_LOCK, 0) == -1)
        ioError("lockf");
}

void KdBoundLogC::seekEof() {
    if (lseek(descriptor_, 0, SEEK_END) == -1)
        ioError("lseek");
}

void KdBoundLogC::closeFile() {
    if (close(descriptor_) == -1)
        ioError("close");
    descriptor_ = -1;
}

void KdBoundLogC::append(std::string_view text) {
    const auto length = static_cast<ssize_t>(text.size());
    if (write(descriptor_, text.data(), text.size()) != length) {
        ioError("write");
        return closeFile();
    }
    struct stat status = {};
    if (fstat(descriptor_, &status) == -1)
        return ioError("fstat");
    if (status.st_size < sizeLimit_)
        return;
    const off_t offset = lseek(descriptor_, 0, SEEK_CUR);
    if (offset == -1)
        return ioError("lseek");
    // True for the write that crosses the limit or a multiple of the interval above it. With a
    // limit of 100000, a write of 200 octets that ends at 100050 has an excess of 50 and counts;
    // the next, ending at 100250, doesn't.
    const off_t excess = (offset - sizeLimit_) % kRetryInterval;
    if (excess >= 0 && excess < length)
        rotationPending_ = true;
}

void KdBoundLogC::checkOver() {
    if (!rotationPending_)
        return;
    // The open descriptor follows the renamed file, so it must be closed and the old name opened
    // anew.
    renameFile();
    closeFile();
    openFile();
    rotationPending_ = false;
}

void KdBoundLogC::renameFile() {
    if (std::rename(fileName_.c_str(), backupName_.c_str()) == 0)
        return;
    // rename() can't move a file to another file system, so the contents are copied instead.
    if (!copyFile(fileName_, backupName_))
        ioError("rename");
    unlink(fileName_.c_str());
}

void KdBoundLogC::ioError(const char* operation) {
    if (failedOperation_)
        return;
    failedOperation_ = operation;
    const int error = errno;
    std::fprintf(stderr, "Kd error: %s (%d) on trace/log file during %s\n", std::strerror(error),
                 error, operation);
}

KdSingleUsrLogC::KdSingleUsrLogC(std::string fileName, std::string backupName, long sizeLimit)
    : KdBoundLogC(std::move(fileName), std::move(backupName), sizeLimit) {
    openFile();
    // openFile() leaves the position at the start, where writing would overwrite the existing log.
    seekEof();
}
