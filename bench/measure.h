// How a figure is taken.
#pragma once

#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bench {

// Work that fails must not pass for fast.
inline void require(bool condition, const char* failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

// Both ends of a pipe, closed at the end: for a process of the bench's own.
struct Pipe {
    Pipe() { require(pipe(ends) == 0, "no pipe can be made"); }
    ~Pipe() {
        for (const int end : ends)
            if (end >= 0)
                close(end);
    }
    void keepOnly(int end) { close(std::exchange(ends[1 - end], -1)); }
    int ends[2];
};

// The mean time of a call.
template <class Work>
double secondsEach(int calls, Work work) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int call = 0; call < calls; ++call)
        work();
    return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

double median(std::vector<double> samples);

// The median result of each trial. The trials take turns, so that a change in the machine's speed
// meets them all; a first round, which fills the caches, does not count.
std::vector<double> medians(int rounds, const std::vector<std::function<double()>>& trials);

} // namespace bench
