// The memory of an agent's process, as the kernel counts it.
#pragma once

#include "tests/support/scratch.h"

#include <sys/types.h>

#include <string>

namespace test {

// The sanitizer holds freed memory back, and has its own besides.
#ifndef __SANITIZE_ADDRESS__
inline constexpr long kMargin = 16 * 1024; // For the allocator, and a unit that is not yet counted.
inline constexpr long kAfter = 4 * 1024;   // What may stay after a burst.
#else
inline constexpr long kMargin = 1024 * 1024;
inline constexpr long kAfter = 1024 * 1024;
#endif

// In kilobytes.
struct Memory {
    long resident;
    long peak;
};

inline Memory memoryOf(pid_t pid) {
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const auto field = [&](const std::string& name) {
        return std::stol(status.substr(status.find(name + ":") + name.size() + 1));
    };
    return {field("VmRSS"), field("VmHWM")};
}

} // namespace test
