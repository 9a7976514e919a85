// The edge between the C interface of a run-time library and the C++ behind it. No exception
// crosses it, and every library answers in the same two ways, each with a code of its own.
#pragma once

#include <new>
#include <utility>

namespace boundary {

template <class Code>
struct Codes {
    Code exhausted;  // Memory ran out.
    Code unexpected; // Any other exception: a fault of ours, which must not end the process.
};

// The code that `work` returns, or the one for the exception that ended it.
template <class Code, class Work>
Code guarded(const Codes<Code>& codes, Work&& work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return codes.exhausted;
    } catch (...) {
        return codes.unexpected;
    }
}

} // namespace boundary
