// The edge between the C interface and the C++ behind it.
#pragma once

#include "xom.h"

#include <exception>

namespace quaro {

// The code that `work` returns. When memory runs out, the call is declined.
template <class Work>
OM_return_code guarded(Work&& work) noexcept {
    try {
        return work();
    } catch (const std::exception&) {
        return OM_FUNCTION_DECLINED;
    }
}

// Writes an output that the caller may have left out.
template <class Target, class Value>
void store(Target* output, Value value) {
    if (output)
        *output = value;
}

} // namespace quaro
