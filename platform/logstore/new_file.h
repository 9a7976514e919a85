// A file in the working directory that appears whole or not at all, and replaces no other.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace parvex {

// The names of the files that saves make: a temporary, then the file that it becomes.
inline constexpr std::string_view kTemporaryPrefix = ".log-";
inline constexpr std::string_view kSavedPrefix = "log-";
inline constexpr std::string_view kSavedSuffix = ".sav";

// A save holds its temporary locked, so that another can tell one that was abandoned.
class NewFile {
public:
    NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    // A failure shows in `publish`.
    void write(std::string_view bytes);

    // Names the file stem + N + suffix, with the first free N from 1. False leaves no file.
    [[nodiscard]] bool publish(const std::string& stem, const std::string& suffix);

private:
    std::string name_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, std::fclose};
    bool removeAtEnd_ = false;
};

} // namespace parvex
