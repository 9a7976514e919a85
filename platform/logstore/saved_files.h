// What the saves of all logs have left in the working directory.
#pragma once

#include <cstdint>

namespace parvex {

// Removes the temporaries of saves that were interrupted, and returns the bytes of the saved files.
std::uint64_t sweepSavedFiles();

} // namespace parvex
