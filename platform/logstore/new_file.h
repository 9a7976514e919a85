// A file in the working directory that appears whole or not at all, and replaces no other.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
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
    // The path concerned, as far as it can be told, and the system's error number.
    struct Failure {
        std::string path;
        int error;
    };

    NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    // A failure shows in `publish`.
    void write(std::string_view bytes);

    // Names the file stem + N + suffix, with the first free N from 1. False leaves no file.
    [[nodiscard]] bool publish(const std::string& stem, const std::string& suffix);

    // The first step that failed, if one has.
    const std::optional<Failure>& failure() const { return failure_; }

private:
    // Notes errno for the file of that name in the working directory, unless a failure is noted.
    bool fail(const std::string& name);

    std::string name_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, std::fclose};
    bool removeAtEnd_ = false;
    std::optional<Failure> failure_;
};

} // namespace parvex
