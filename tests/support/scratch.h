// A directory for one test's files, and commands that run in it.
#pragma once

#include <string>
#include <string_view>

namespace test {

// Throws when the file cannot be read.
std::string readFile(const std::string& path);

struct Outcome {
    int status; // The exit status, or 128 plus the signal that ended the command.
    std::string out;
    std::string err;
};

// Removed, with all that it holds, on destruction. Names are relative to it.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    const std::string& path() const { return path_; }
    std::string path(const std::string& name) const { return path_ + "/" + name; }

    // Creates missing directories, and returns the file's full path.
    std::string write(const std::string& name, std::string_view contents) const;
    std::string read(const std::string& name) const { return readFile(path(name)); }
    bool has(const std::string& name) const;

    // Runs a shell command here, without standard input.
    Outcome run(const std::string& command) const;

private:
    std::string path_;
};

// The text as one word of a shell command.
std::string shellWord(std::string_view text);

} // namespace test
