/*
 * Throttles repeated output. A print to an object that has been quiet writes at once; otherwise
 * the object joins a shared list, where newer text replaces the older and the counts add up.
 * printRepeatedLines walks that list, writes what is due and tells its caller how long to wait for
 * the rest. One mutex guards the list and the objects' state on both paths.
 */
#include "platform/xom/repeated_line.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace xom {

namespace {

using namespace std::chrono_literals;

constexpr auto kQuietTime = 1s;

// The lines that wait to be printed. Lines may be static objects of other libraries, which end in
// any order: the list itself never ends.
struct Waiting {
    std::mutex mutex;
    std::vector<RepeatedLine*> lines;
};

Waiting& waiting() {
    static auto* const all = new Waiting;
    return *all;
}

// The lines in the list, kept as it changes, so that a pass in which none waits takes no lock.
std::atomic<std::size_t> waitingCount{0};

void noteCount(const Waiting& all) {
    waitingCount.store(all.lines.size(), std::memory_order_relaxed);
}

} // namespace

// Taking itself off the list under the lock keeps later passes from following a dead pointer; a
// line still waiting is lost.
RepeatedLine::~RepeatedLine() {
    Waiting& all = waiting();
    const std::lock_guard lock(all.mutex);
    std::erase(all.lines, this);
    noteCount(all);
}

bool RepeatedLine::print(std::string text, std::size_t times) {
    const Clock::time_point now = Clock::now();
    Waiting& all = waiting();
    const std::lock_guard lock(all.mutex);
    text_ = std::move(text);
    if (times_ == 0 && now >= quietUntil_) {
        times_ = times;
        write(now);
        return true;
    }
    if (times_ == 0)
        all.lines.push_back(this);
    times_ += times;
    // The second may end before a flush comes. With 3 lines waiting and one more now, the newest
    // text goes out with "(4 times)".
    const bool due = now >= quietUntil_;
    if (due) {
        std::erase(all.lines, this);
        write(now);
    }
    noteCount(all);
    return due;
}

std::optional<RepeatedLine::Clock::time_point> RepeatedLine::flush(bool now) {
    if (times_ == 0)
        return {};
    const Clock::time_point time = Clock::now();
    if (!now && time < quietUntil_)
        return quietUntil_;
    write(time);
    return {};
}

void RepeatedLine::write(Clock::time_point now) {
    if (writer_) {
        writer_((text_ + (times_ > 1 ? " (" + std::to_string(times_) + " times)" : std::string()) +
                 '\n')
                    .c_str());
    } else {
        if (times_ > 1)
            std::printf("%s (%zu times)\n", text_.c_str(), times_);
        else
            std::printf("%s\n", text_.c_str());
        std::fflush(stdout);
    }
    times_ = 0;
    quietUntil_ = now + kQuietTime;
}

namespace {

[[gnu::noinline]] int printWaitingLines(bool all) {
    Waiting& lines = waiting();
    const std::lock_guard lock(lines.mutex);
    std::optional<RepeatedLine::Clock::time_point> next;
    std::erase_if(lines.lines, [&](RepeatedLine* line) {
        // An empty result means that nothing waits any more, so the object leaves the list.
        const auto due = line->flush(all);
        if (due)
            next = std::min(next.value_or(*due), *due);
        return !due;
    });
    noteCount(lines);
    if (!next)
        return -1;
    // Rounded up, so that a wait of this length does not end early: 0.4 ms gives 1. A time already
    // past gives 0, as a negative result would look like none waiting.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*next - RepeatedLine::Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

} // namespace

int printRepeatedLines(bool all) {
    if (waitingCount.load(std::memory_order_relaxed) == 0)
        return -1;
    return printWaitingLines(all);
}

} // namespace xom
