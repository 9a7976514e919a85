/*
 * Feeds xom::Budget lists of holders and amounts, and checks whom it would drop and what it would
 * still admit. setLimits takes the limit of the traffic first, then that of the store. The table
 * for toDrop needs only the first limit, so one budget serves all its cases. The last test builds
 * up state with setPeers and addDecoded instead, and its steps depend on their order.
 */
#include "platform/xom/budget.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Holder = xom::Budget::Holder;
using Dropped = std::vector<std::size_t>;

constexpr std::size_t kMegabyte = 1024 * 1024;

// Whom a budget of 100 octets drops. Holders are {input, output, reads}: `reads` is a destination
// that takes at a fair pace the reports that it is owed.
TEST(Budget, DropsThoseWhoHoldTheMostByTheirOwnDoingUntilThePeersAreWithin) {
    // No case has more than four holders, so 99 cannot be taken for an index.
    constexpr std::size_t kServedNone = 99;
    const struct Case {
        const char* what;
        std::vector<Holder> holders;
        std::size_t wanted;
        std::size_t served; // kServedNone for none.
        bool stays;
        Dropped dropped;
    } cases[] = {
        {"within the budget", {{30, 20}, {40, 0}}, 0, kServedNone, false, {}},
        {"exactly the budget", {{60, 0}, {0, 40}}, 0, kServedNone, false, {}},
        {"input and output count alike", {{10, 50}, {55, 0}, {0, 20}}, 0, kServedNone, false, {0}},
        {"the most first, then the next", {{45}, {50}, {40}, {30}}, 0, kServedNone, false, {1, 0}},
        {"the first of a tie", {{50}, {20}, {50}}, 0, kServedNone, false, {0}},
        {"a destination that reads is owed its reports",
         {{0, 90, true}, {0, 20}},
         0,
         kServedNone,
         false,
         {1}},
        {"nobody when what is over is owed", {{10, 120, true}, {10}}, 0, kServedNone, false, {}},
        {"a destination that has stopped reading holds its own",
         {{10, 120, false}, {10}},
         0,
         kServedNone,
         false,
         {0}},
        {"the one served may pay, and ends the list", {{60}, {58}, {50}}, 0, 0, false, {0}},
        {"what is wanted counts with the peers", {{30}, {20}}, 60, kServedNone, false, {0}},
        {"a request's sender stays, and nobody who holds less goes for it",
         {{20}, {30}, {25}},
         40,
         1,
         true,
         {}},
        {"one who holds more than the sender goes for its request",
         {{30}, {50}, {10}},
         40,
         0,
         true,
         {1}},
        {"only those who hold more than the sender", {{40}, {30}, {25}, {20}}, 50, 1, true, {0}},
        {"the sender's own input does not count among what may go", {{10}, {15}}, 100, 0, true, {}},
        {"all who may go could not make room",
         {{10, 0}, {0, 80, true}},
         30,
         kServedNone,
         false,
         {}},
    };
    xom::Budget budget;
    budget.setLimits(100, 0);
    for (const Case& each : cases) {
        const auto served =
            each.served == kServedNone ? std::nullopt : std::optional<std::size_t>(each.served);
        // The result lists indexes into the holders, in the order of dropping. For {45}, {50},
        // {40}, {30} the sum is 165: without the 50 it is 115, still over 100, and without the 45
        // it is 70, so the answer is {1, 0}.
        EXPECT_EQ(budget.toDrop(each.holders, each.wanted, served, each.stays), each.dropped)
            << each.what;
    }
}

TEST(Budget, NoLimitDropsNobody) {
    xom::Budget budget;
    // Zero means no limit, for the traffic and for the store.
    budget.setLimits(0, 0);
    const std::vector<Holder> holders{{1000 * kMegabyte}, {0, 1000 * kMegabyte}};
    EXPECT_EQ(budget.toDrop(holders, kMegabyte), Dropped{});
    EXPECT_TRUE(budget.mayDecode(1000 * kMegabyte));
    EXPECT_TRUE(budget.mayStore());
}

// What the peers and decoded requests hold passes; the rest is what is stored.
TEST(Budget, WhatPassesCountsAgainstTheTrafficAndTheRestAgainstTheStore) {
    xom::Budget budget;
    budget.setLimits(4 * kMegabyte, 8 * kMegabyte);
    EXPECT_TRUE(budget.mayStore());
    // No call tells the budget of this block: it must find the 10 megabytes itself, and they
    // exceed the store's 8.
    auto held = std::make_unique<std::vector<char>>(10 * kMegabyte);
    EXPECT_FALSE(budget.mayStore());

    // Three of the ten now pass as the peers', which leaves about 7 for the store. Of the
    // traffic's 4, one is left.
    budget.setPeers(3 * kMegabyte);
    EXPECT_TRUE(budget.mayStore());
    EXPECT_TRUE(budget.mayDecode(kMegabyte / 2));
    EXPECT_FALSE(budget.mayDecode(2 * kMegabyte));
    budget.addDecoded(kMegabyte);
    EXPECT_FALSE(budget.mayDecode(kMegabyte / 2));
    // The megabyte already decoded, plus twice the 100 octets asked about.
    EXPECT_EQ(budget.toDecode(100), kMegabyte + 200);
    budget.removeDecoded(kMegabyte);
    budget.setPeers(0);

    EXPECT_FALSE(budget.mayStore());
    held.reset();
    EXPECT_TRUE(budget.mayStore());
}

} // namespace
