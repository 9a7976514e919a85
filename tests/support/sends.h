// The calls of send in this process, such as those of the stack's sockets, for tests that show how
// many system calls some work takes.
#pragma once

#include <cstddef>

namespace test {

// Since the process began.
std::size_t sendsSoFar();

} // namespace test
