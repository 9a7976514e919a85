/*
 * Gives a test a fresh directory, reads and writes files below it, and runs shell commands there
 * with their output caught in files.
 */
#include "tests/support/scratch.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

Scratch::Scratch() : path_(fs::canonical(fs::temp_directory_path()) / "kit-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot create " + path_);
}

Scratch::~Scratch() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string Scratch::write(const std::string& name, std::string_view contents) const {
    const fs::path full = path(name);
    fs::create_directories(full.parent_path());
    // The flush brings out a failed write before the stream is tested.
    if (!(std::ofstream(full, std::ios::binary) << contents << std::flush))
        throw std::runtime_error("cannot write " + full.string());
    return full;
}

bool Scratch::has(const std::string& name) const {
    return fs::exists(path(name));
}

Outcome Scratch::run(const std::string& command) const {
    // The output goes to a directory of its own, so the command does not find it among the test's
    // files.
    const Scratch capture;
    const std::string line = "cd " + shellWord(path_) + " && {\n" + command + "\n} </dev/null >" +
                             shellWord(capture.path("out")) + " 2>" +
                             shellWord(capture.path("err"));
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), capture.read("out"),
            capture.read("err")};
}

std::string shellWord(std::string_view text) {
    std::string word = "'";
    for (char c : text) {
        // A quote closes the word, stands escaped, and opens it again: it's becomes 'it'\''s'.
        if (c == '\'')
            word += "'\\'";
        word += c;
    }
    return word + "'";
}

} // namespace test
