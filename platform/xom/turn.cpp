#include "platform/xom/turn.h"

namespace xom::turn {

State state;

void begin() {
    state = State{std::chrono::steady_clock::now()};
}

bool lookAtClock() {
    state.clockAt = state.work + kWorkBetweenClocks;
    state.over = state.work >= kWork || std::chrono::steady_clock::now() - state.start >= kTime;
    return state.over;
}

} // namespace xom::turn
