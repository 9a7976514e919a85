/*
 * Passes callables that return or throw through boundary::guarded and compares what comes out.
 */
#include "platform/xom/boundary.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

TEST(Boundary, EveryWayOutBecomesACode) {
    // The first code answers std::bad_alloc, the second whatever else is thrown, even an int.
    constexpr boundary::Codes<int> codes{4, 2};
    const struct {
        std::function<int()> work;
        int code;
    } cases[] = {
        {[] { return 7; }, 7},
        {[]() -> int { throw std::bad_alloc(); }, 4},
        {[]() -> int { throw std::length_error("too long"); }, 2},
        {[]() -> int { throw 1; }, 2},
    };
    for (const auto& [work, code] : cases)
        EXPECT_EQ(boundary::guarded(codes, work), code);
}

} // namespace
