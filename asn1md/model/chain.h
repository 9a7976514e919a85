// Follows references, which faulty definitions can close into a circle: A ::= B  B ::= A
#pragma once

#include <cstddef>

// The first object that `next` maps to itself. Null when the chain reaches null or runs in a
// circle.
template <class T, class Next>
T* endOfChain(T* start, Next next) {
    // The landmark moves up at ever longer intervals, so a walk in a circle comes back to it.
    T* landmark = start;
    std::size_t steps = 0;
    for (T* at = start; at;) {
        T* following = next(at);
        if (following == at)
            return at;
        if (following == landmark)
            return nullptr;
        at = following;
        ++steps;
        if ((steps & (steps - 1)) == 0)
            landmark = at;
    }
    return nullptr;
}
