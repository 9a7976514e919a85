// The one failure that unwinds to main, which then rolls the generated files back.
#pragma once

#include <stdexcept>
#include <string>

using xmsg = std::runtime_error;

// A file or directory could not be created, written or renamed.
class xfile : public xmsg {
public:
    // The error is errno as it stood right after the call that failed.
    xfile(const std::string& path, int error) : xmsg(path), error_(error) {}

    const char* path() const { return what(); }
    int error() const { return error_; }

private:
    int error_;
};
