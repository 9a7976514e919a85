// The agent's one thread serves all its managers, in turns. A turn is the most work that it does
// for what one manager asks before it reads the others' input and answers them again: a slice of a
// long walk ends with its turn, and so does a pass of the loop over the requests at hand. Whatever
// may take long asks the turn whether it is over, and counts its work against it.
//
// This is the one setting of that bound. A unit of work is about a sixteenth of what a plain get
// costs for each object that it reads. As units cost more or less than that, by the machine and by
// what the application's callbacks do, the bound that holds is the time: a turn ends after so many
// units or so much time, whichever comes first, and another manager waits about a turn for its
// answer. The clock is read only after each few units, so that a cheap turn does not pay for it:
// every loop that input can make long counts a unit at least for each round.
#pragma once

#include <chrono>
#include <cstddef>

namespace xom::turn {

inline constexpr std::size_t kWork = 16384;
inline constexpr std::chrono::microseconds kTime{500};

// What encoding or decoding so many octets costs, in units.
inline constexpr std::size_t kOctetsPerWork = 64;

// So many units go by between two readings of the clock.
inline constexpr std::size_t kWorkBetweenClocks = 256;

// Starts a turn: what was spent before no longer counts.
void begin();

// What the turn has spent; read and changed only through the functions here, which are inline as
// they are asked for each object of a walk.
struct State {
    std::chrono::steady_clock::time_point start; // Read at the first look, so that a turn of
    bool started = false;                        // little work never reads the clock.
    std::size_t work = 0;
    std::size_t clockAt = kWorkBetweenClocks; // When the clock is to be read next.
    bool over = false;
};
extern State state;

inline std::size_t spent() {
    return state.work;
}
inline void spend(std::size_t work) {
    state.work += work;
}
inline void spendOctets(std::size_t octets) {
    spend(octets / kOctetsPerWork);
}

// Reads the clock, and says whether the turn is over.
bool lookAtClock();

// Whether the turn has come to its bound of work or of time; once over, it stays over until the
// next begins.
inline bool isOver() {
    return state.over || (state.work >= state.clockAt && lookAtClock());
}

} // namespace xom::turn
