// Buffers in tests. The pools never give memory back, so a leak checker does not see into them.
#pragma once

#include "dmi/libasn1/src/buffer.h"
#include "tests/support/hex.h"

#include <gtest/gtest.h>

namespace test {

inline bool poolsAreWhole() {
    const Asn_buf_counts& free = asn_gcb->available;
    const Asn_buf_counts& all = asn_gcb->total;
    return free.buffers == all.buffers && free.fragments == all.fragments &&
           free.elements == all.elements && free.descriptors == all.descriptors;
}

class PoolTest : public testing::Test {
protected:
    ~PoolTest() override { EXPECT_TRUE(poolsAreWhole()) << "a pooled buffer has leaked"; }
};

inline semtra::Buffer bufferOf(std::string_view octets) {
    semtra::Buffer buffer;
    EXPECT_TRUE(buffer.assign(octets));
    return buffer;
}

inline Asn_buf_cb* hexBuffer(std::string_view hex) {
    return bufferOf(fromHex(hex)).release();
}

inline std::string hexOf(Asn_buf_cb* buffer) {
    return toHex(semtra::octetsOf(buffer));
}

} // namespace test
