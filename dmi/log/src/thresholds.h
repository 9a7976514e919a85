// The capacity alarm thresholds of a log, and which of them have raised their alarm.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vendral {

inline constexpr int kFull = 100;

// Equal thresholds cannot be told apart, so they are counted: no search depends on their number.
class Thresholds {
public:
    // In the manager's order, each from 0 to kFull.
    const std::vector<int>& percentages() const { return percentages_; }

    // With keepSent, those that stay remember their alarms.
    void assign(std::vector<int> percentages, bool keepSent) {
        percentages_ = std::move(percentages);
        count_ = {};
        for (const int percentage : percentages_)
            ++count_[percentage];
        for (int percentage = 0; percentage <= kFull; ++percentage)
            sent_[percentage] = keepSent ? std::min(sent_[percentage], count_[percentage]) : 0;
        findLowestUnsent();
    }

    // Marks and returns the highest unsent threshold that has been reached; 0 for none.
    int takeHighest(uint64_t reached) {
        int percentage = static_cast<int>(std::min<uint64_t>(reached, kFull));
        if (percentage < lowestUnsent_) // As for most records: no search.
            return 0;
        while (percentage > 0 && sent_[percentage] == count_[percentage])
            --percentage;
        if (percentage > 0) {
            ++sent_[percentage];
            findLowestUnsent();
        }
        return percentage;
    }

    void rearm() {
        sent_ = {};
        findLowestUnsent();
    }

private:
    // A threshold of 0 never raises its alarm.
    void findLowestUnsent() {
        lowestUnsent_ = 1;
        while (lowestUnsent_ <= kFull && sent_[lowestUnsent_] == count_[lowestUnsent_])
            ++lowestUnsent_;
    }

    std::vector<int> percentages_;
    std::array<uint32_t, kFull + 1> count_{};
    std::array<uint32_t, kFull + 1> sent_{};
    int lowestUnsent_ = kFull + 1;
};

} // namespace vendral
