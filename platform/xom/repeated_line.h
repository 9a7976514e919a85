// Lines on standard output that peers can make an agent print at any rate, such as one for each
// request that it refuses. The first of a kind is printed at once; those that follow within the
// second are only counted, and the last of them is printed once the second is over, with the
// number of lines that it stands for: "LOG: log 2 not saved: ... (690 times)".
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace xom {

class RepeatedLine {
public:
    using Clock = std::chrono::steady_clock;

    // Writes one line, its newline included.
    using Writer = void (*)(const char* line);

    // The lines go to standard output, or to `writer`.
    RepeatedLine() = default;
    explicit RepeatedLine(Writer writer) : writer_(writer) {}
    RepeatedLine(const RepeatedLine&) = delete;
    RepeatedLine& operator=(const RepeatedLine&) = delete;
    ~RepeatedLine();

    // A line without its newline; `times` is the number of lines that it stands for by itself.
    // True when it has been printed at once, for a caller that prints more beside it.
    bool print(std::string text, std::size_t times = 1);

    // Prints the line that waits, when its second is over or `now` is true. Returns when the next
    // is due, if one waits.
    std::optional<Clock::time_point> flush(bool now);

private:
    void write(Clock::time_point now);

    Writer writer_ = nullptr;
    std::string text_;
    std::size_t times_ = 0; // Not printed yet.
    Clock::time_point quietUntil_;
};

// Prints the lines of all kinds that are due, or all that wait. The milliseconds until the next is
// due, or -1 when none waits.
int printRepeatedLines(bool all = false);

} // namespace xom
