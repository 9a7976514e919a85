// The edge between the C interface and the C++ behind it.
#pragma once

#include "platform/xom/boundary.h"
#include "xom.h"

#include <utility>

namespace quaro {

// A call that cannot be completed, for want of memory or otherwise, is declined.
inline constexpr boundary::Codes<OM_return_code> kCodes{OM_FUNCTION_DECLINED, OM_FUNCTION_DECLINED};

// The code that `work` returns, or the one for the exception that ended it.
template <class Work>
OM_return_code guarded(Work&& work) noexcept {
    return boundary::guarded(kCodes, std::forward<Work>(work));
}

// Writes an output that the caller may have left out.
template <class Target, class Value>
void store(Target* output, Value value) {
    if (output)
        *output = value;
}

} // namespace quaro
