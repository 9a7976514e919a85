// What a line that the kit prints at most once a second tells, as a test reads it back.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace test {

// For each printed line that begins with `line`, the number of times that it stands for: the
// number of " (N times)" at its end, or 1 when it has none.
std::vector<std::size_t> timesOfRepeatedLine(std::string_view printed, std::string_view line);

} // namespace test
