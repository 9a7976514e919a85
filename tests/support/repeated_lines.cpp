/*
 * Walks through the printed text line by line and collects the counts of the lines that begin as
 * asked.
 */
#include "tests/support/repeated_lines.h"

#include <string>

namespace test {

std::vector<std::size_t> timesOfRepeatedLine(std::string_view printed, std::string_view line) {
    std::vector<std::size_t> times;
    while (!printed.empty()) {
        const std::size_t end = printed.find('\n');
        const std::string_view text = printed.substr(0, end);
        printed.remove_prefix(end == std::string_view::npos ? printed.size() : end + 1);
        if (!text.starts_with(line))
            continue;
        const std::size_t open = text.rfind(" (");
        // From "lost (12 times)" stoul gets "12 times)", stops at the space and gives 12.
        times.push_back(text.ends_with(" times)") && open != std::string_view::npos
                            ? std::stoul(std::string(text.substr(open + 2)))
                            : 1);
    }
    return times;
}

} // namespace test
