/*
 * Holds the turn's shared state and tests it against both bounds.
 */
#include "platform/xom/turn.h"

namespace xom::turn {

State state;

void begin() {
    state = State{};
}

bool lookAtClock() {
    const auto now = std::chrono::steady_clock::now();
    if (!state.started) {
        state.start = now;
        state.started = true;
    }
    // With 300 units spent, the next look comes at 556.
    state.clockAt = state.work + kWorkBetweenClocks;
    state.over = state.work >= kWork || now - state.start >= kTime;
    return state.over;
}

} // namespace xom::turn
