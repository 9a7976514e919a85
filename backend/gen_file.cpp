/*
 * Collects generated text in memory, writes it to a file whose name starts with a comma, and
 * renames that file on Close. The text of an open function is held back from the stream, because
 * marking its unused parameters can still change it. Writers stay registered after Close, so that
 * ValidateAll or InvalidateAll can settle the whole run at once. A failed write is only remembered
 * until Close, which throws it as xfile.
 */
#include "backend/gen_file.h"

#include "backend/file_error.h"
#include "backend/messages.h"
#include "backend/options.h"
#include "backend/unused_names.h"
#include "kordelix/user_messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

std::string backupDirectory() {
    return Options::OutputDir() + "/old";
}

// Whether a system call succeeded. A failure other than the harmless one is thrown.
bool succeeded(int result, const std::string& path, int harmless = 0) {
    // With harmless left at 0 every failure throws. With EEXIST for mkdir, an existing directory
    // returns false, while a refused permission throws.
    if (result != 0 && errno != harmless)
        throw xfile(path, errno);
    return result == 0;
}

} // namespace

// The paths are built from fileName_, which must stay declared before them. Without -o, the name
// a.c gives ./a.c, ./,a.c and ./old/a.c.
GenFile::GenFile(std::string_view baseName, std::string_view extension)
    : fileName_(std::string(baseName).append(extension)),
      finalPath_(Options::OutputDir() + "/" + fileName_),
      temporaryPath_(Options::OutputDir() + "/," + fileName_),
      backupPath_(backupDirectory() + "/" + fileName_),
      stream_(std::fopen(temporaryPath_.c_str(), "w")) {
    if (!stream_)
        throw xfile(temporaryPath_, errno);
    std::setvbuf(stream_.get(), nullptr, _IONBF, 0); // pending_ is the buffer.
}

void GenFile::AddInterfaceIncludes(const std::vector<std::string_view>& paths,
                                   std::string_view onWin32, std::string_view elsewhere) {
    AddIfDefWin32();
    // Here cmip/xom becomes xom.h. A path without a slash stays whole, because npos + 1 wraps to
    // 0.
    for (const std::string_view path : paths)
        AddBracketInclude(path.substr(path.find('/') + 1));
    if (!onWin32.empty())
        AddBracketInclude(onWin32);
    AddElseWin32();
    for (const std::string_view path : paths)
        AddBracketInclude(path);
    if (!elsewhere.empty())
        AddBracketInclude(elsewhere);
    AddEndIfWin32();
}

// Each call starts as if at the beginning of a line, so text that continues an unfinished line
// gets tabs too. The argument must not point into pending_, which the resize can move.
void GenFile::addIndented(std::string_view lines) {
    if (indentLevel <= 0) {
        pending_ += lines; // No tabs to insert.
    } else {
        // Room for the tabs before every line that is not empty, were each such line one
        // character and its new line, and for a whole run of kTabs after the last; the rest is
        // cut off.
        static constexpr char kTabs[] = "\t\t\t\t\t\t\t\t";
        constexpr std::size_t kTabRun = sizeof kTabs - 1;
        const auto tabs = static_cast<std::size_t>(indentLevel);
        const std::size_t start = pending_.size();
        // Three lines "a", "" and "b", 5 characters with their new lines, reserve 5 + 3 * 2 + 8 =
        // 19 at level 2; 9 are used.
        pending_.resize(start + lines.size() + (lines.size() + 1) / 2 * tabs + kTabRun);
        char* out = pending_.data() + start;
        const char* in = lines.data();
        const char* const end = in + lines.size();
        while (in != end) {
            const void* newline = std::memchr(in, '\n', static_cast<std::size_t>(end - in));
            const char* const next = newline ? static_cast<const char*>(newline) + 1 : end;
            if (*in != '\n') {
                // One store; what it writes beyond the tabs is overwritten or cut off.
                if (tabs <= kTabRun)
                    std::memcpy(out, kTabs, kTabRun);
                else
                    std::fill_n(out, tabs, '\t');
                out += tabs;
            }
            out = std::copy(in, next, out);
            in = next;
        }
        pending_.resize(static_cast<std::size_t>(out - pending_.data()));
    }
    flushWhenFull();
}

void GenFile::flush() {
    if (std::fwrite(pending_.data(), 1, pending_.size(), stream_.get()) != pending_.size())
        writeError_ = errno;
    pending_.clear();
}

void GenFile::Close() {
    // Comes before the earlier version is touched, so that a failed write leaves that version in
    // place.
    closeStream();
    struct stat status {};
    if (succeeded(stat(finalPath_.c_str(), &status), finalPath_, ENOENT))
        moveEarlierVersion();
    succeeded(std::rename(temporaryPath_.c_str(), finalPath_.c_str()), finalPath_);
}

void GenFile::EndOfFunction(std::string& text, std::size_t start) {
    const std::uint32_t named = named_;
    // True leaves a parameter alone: its name is not watched, or the function's code has named it.
    markUnusedParameters(text, start, [named](std::string_view name) {
        const std::uint32_t bit = watchedBit(name);
        return bit == 0 || (named & bit) != 0;
    });
}

void GenFile::EndFunction() {
    if (function_ == kNoFunction)
        return;
    EndOfFunction(pending_, function_);
    // Must be reset before flushWhenFull, which does nothing while a function is open.
    function_ = kNoFunction;
    flushWhenFull();
}

void GenFile::closeStream() {
    EndFunction();
    flush();
    // A run keeps thousands of closed writers.
    pending_.shrink_to_fit();
    std::string().swap(lines_);
    // The release empties stream_ first, so the destructor does not close the stream again if this
    // throws.
    succeeded(std::fclose(stream_.release()), temporaryPath_);
    if (writeError_ != 0)
        throw xfile(temporaryPath_, writeError_);
}

void GenFile::moveEarlierVersion() {
    const std::string directory = backupDirectory();
    succeeded(mkdir(directory.c_str(), S_IRWXU), directory, EEXIST);
    // Stays false when the file has vanished since the stat, so Invalidate has nothing to bring
    // back.
    replaced_ = succeeded(std::rename(finalPath_.c_str(), backupPath_.c_str()), finalPath_, ENOENT);
}

void GenFile::Validate() {
    if (!Options::BackupRequired)
        unlink(backupPath_.c_str());
}

void GenFile::Invalidate() {
    stream_.reset();
    unlink(temporaryPath_.c_str());
    if (!replaced_)
        return;
    // A successful rename overwrites the new file. If replaced_ is still true afterwards, the
    // earlier version remains in "old".
    replaced_ = std::rename(backupPath_.c_str(), finalPath_.c_str()) != 0;
    if (replaced_)
        kdMsg().err(bkmsg::kRestoreFailed, finalPath_);
    else
        kdMsg().wrn(bkmsg::kFileRestored, finalPath_);
}

void GenFile::ValidateAll() {
    for (; !writers_.empty(); writers_.pop_back())
        writers_.back()->Validate();
}

void GenFile::InvalidateAll() {
    for (; !writers_.empty(); writers_.pop_back())
        writers_.back()->Invalidate();
}
