// A manager that gives a rack of its own new values, one change at a time, and reads them back
// while others load the agent. It reads the answers with a BER reader of its own, not the kit's.
#pragma once

#include "tests/e2e/traffic/wire_manager.h"

namespace test {

class ValueCheck {
public:
    ValueCheck(const Value& agentAddress, const Value& system);

    int socket() const { return manager_.socket(); }
    std::size_t checked() const { return checked_; }

    // A line for each value that came back other than it was set.
    const std::vector<std::string>& mismatches() const { return mismatches_; }

    // Does not wait: takes what has come, and asks for what is next.
    void step();

private:
    enum class Next { Change, Get };

    void sendNext();
    void onAnswer(ber::Bytes apdu);
    void compare(ber::Bytes result);

    WireManager manager_;
    const Value rack_;
    Next next_ = Next::Change;
    bool rackExists_ = false; // As far as the last answer told.
    int change_ = 0;          // The number in the values last set.
    int invokeId_ = 0;
    std::size_t checked_ = 0;
    std::vector<std::string> mismatches_;
};

} // namespace test
