#include "tests/support/sends.h"

#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>

namespace {

std::atomic<std::size_t> sends{0};

} // namespace

// It stands in the place of the C library's for the whole process, and passes each call on.
extern "C" ssize_t send(int socket, const void* octets, size_t size, int flags) {
    using Send = ssize_t (*)(int, const void*, size_t, int);
    static const auto next = reinterpret_cast<Send>(dlsym(RTLD_NEXT, "send"));
    ++sends;
    return next(socket, octets, size, flags);
}

namespace test {

std::size_t sendsSoFar() {
    return sends;
}

} // namespace test
