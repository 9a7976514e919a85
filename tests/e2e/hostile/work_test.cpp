// What one manager's request can cost the others: the agent serves a scope in slices that end by
// time, and does not begin what it would not finish.
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/attacks.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Beyond these the agent refuses a request before any work.
constexpr int kMostFilterItems = 1024;
constexpr int kMostAttributeIds = 1024;

// Far longer than any slice: a generous bound for a loaded machine.
constexpr auto kPatience = 1s;

constexpr std::size_t kLongLabel = 32000;

// Attributes that no class of the model has.
std::vector<std::string> unknownIds(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(plantId("7.") + std::to_string(100'000 + i));
    return ids;
}

// A SET OF INTEGER of so many elements, as BER.
Value numbers(int count) {
    std::string contents;
    for (int i = 0; i < count; ++i) {
        const int number = 256 + i;
        char octets[32];
        std::snprintf(octets, sizeof octets, "02 02 %02x %02x ", number >> 8, number & 0xff);
        contents += octets;
    }
    const std::size_t length = 4 * static_cast<std::size_t>(count); // Below 64 KB.
    char header[32];
    std::snprintf(header, sizeof header, "31 82 %02zx %02zx ", length >> 8, length & 0xff);
    return encoded(header + contents);
}

// Items on the cards' labels that none of them has.
Value neverTrue(int items) {
    std::vector<Value> each;
    for (int i = 0; i < items; ++i)
        each.push_back(equality(kLabel, graphic("label " + std::to_string(i))));
    return anyOf(each);
}

class Work : public testing::Test {
protected:
    explicit Work(const std::string& agentName = "plant")
        : agent_(agentDirectory(agentName), {{"-N", port_.network()}}) {
        awaitAnswer(operator_, agent_);
        system_ = systemOf(operator_);
    }
    ~Work() override { expectCleanStop(agent_); }

    Value rack(int number) const { return below(system_, kRackId, integer(number)); }

    // A rack with so many cards, each with these attributes.
    void fill(int number, int cards, const Avas& attributes = {}) {
        ASSERT_TRUE(operator_.create({kRack, rack(number)}).ok());
        for (int i = 0; i < cards; ++i)
            ASSERT_TRUE(
                operator_
                    .create({kCard, below(rack(number), kCardId, integer(i)), {}, {}, attributes})
                    .ok());
    }

    // A manager that has associated.
    std::unique_ptr<WireManager> hostile() {
        auto manager = std::make_unique<WireManager>(address_);
        for (const auto until = Clock::now() + 5s; !manager->isOpen() && Clock::now() < until;) {
            manager->write();
            manager->read();
        }
        EXPECT_TRUE(manager->isOpen());
        return manager;
    }

    // The longest that another manager waits for a get of the system, one after another, while
    // the hostile one keeps `requests` gets with this argument under way, for a few seconds at
    // most.
    std::chrono::duration<double> longestWaitBeside(const Value& get, int requests) {
        std::vector<std::string> apdus;
        for (int id = 1; id <= requests; ++id)
            apdus.push_back(invocation(MP_GET_IND, MP_T_CONFIRMED, get, id));
        return longestWaitBeside(apdus);
    }

    std::chrono::duration<double> longestWaitBeside(const std::vector<std::string>& apdus) {
        const auto attacker = hostile();
        Manager other({.agent = address_, .own = {}});
        EXPECT_TRUE(other.get({kSystemClass, system_}).ok());
        for (const std::string& apdu : apdus)
            attacker->send(apdu);
        attacker->write();
        std::chrono::duration<double> longest{};
        for (const auto until = Clock::now() + 4s; Clock::now() < until && attacker->owed() != 0;) {
            const auto start = Clock::now();
            EXPECT_TRUE(other.get({kSystemClass, system_}).ok());
            longest = std::max<std::chrono::duration<double>>(longest, Clock::now() - start);
            attacker->write();
            attacker->read();
        }
        return longest;
    }

    // A thousand cards with long labels, and items that read them and that none of them passes.
    void expectServedBesideCostlyFilters() {
        fill(1, 1000, {{kLabel, graphic(std::string(kLongLabel, 'x'))}});
        const Selection cards{kRack, rack(1), wholeSubtree(), neverTrue(kMostFilterItems)};
        EXPECT_LT(longestWaitBeside(getArgument(cards), 4), kPatience);
    }

    PrivateAddresses addresses_;
    ReservedPort port_;
    const Value address_ = agentAddress(port_.network());
    Manager operator_{{.agent = address_, .own = {}}};
    AgentProcess agent_;
    Value system_;
};

TEST_F(Work, AFilterOrAnAttributeListBeyondTheBoundIsRefusedBeforeAnyWork) {
    fill(1, 3);
    const Selection atTheBound{kRack, rack(1), wholeSubtree(), neverTrue(kMostFilterItems)};
    Selection beyond = atTheBound;
    beyond.filter = allOf({neverTrue(kMostFilterItems), present(kLabel)});
    const Selection scope{kRack, rack(1), wholeSubtree()};

    EXPECT_TRUE(operator_.get(atTheBound).ok());
    EXPECT_EQ(operator_.get(beyond).error, MP_E_COMPLEXITY_LIMITATION);
    EXPECT_EQ(operator_.get(scope, unknownIds(kMostAttributeIds)).linked.size(), 4u);
    EXPECT_EQ(operator_.get(scope, unknownIds(kMostAttributeIds + 1)).error,
              MP_E_COMPLEXITY_LIMITATION);
    Selection set = scope;
    set.filter = beyond.filter;
    EXPECT_EQ(operator_.set(set, {replace(kLabel, graphic("x"))}).error,
              MP_E_COMPLEXITY_LIMITATION);
}

TEST_F(Work, OthersAreServedBesideFiltersThatCostMuchForEachObject) {
    expectServedBesideCostlyFilters();
}

// Its objects' methods evaluate the filter after their reads, and the walk cannot tell the cost.
class AsynchronousWork : public Work {
protected:
    AsynchronousWork() : Work("plant_async") {}
};

TEST_F(AsynchronousWork, OthersAreServedBesideFiltersThatCostMuchForEachObject) {
    expectServedBesideCostlyFilters();
}

// Each rack makes the filter compare two sets of ten thousand numbers.
TEST_F(Work, OthersAreServedBesideSetComparisonsOfLargeValues) {
    constexpr int kElements = 10'000, kItems = 2, kFirstRack = 100, kRacks = 500;
    const Value tags = numbers(kElements);
    for (int i = kFirstRack; i < kFirstRack + kRacks; ++i) {
        ASSERT_TRUE(operator_.create({kRack, rack(i)}).ok());
        const Answer set = operator_.set({kRack, rack(i)}, {replace(kTags, tags)});
        ASSERT_TRUE(set.ok()) << set;
    }
    std::vector<Value> items(kItems, item(MP_SUPERSET_OF, kTags, tags));
    items.push_back(present(kSpeed)); // Of a fan, which no rack has.
    const Selection racks{kSystemClass, system_, firstLevelOnly(), allOf(items)};
    EXPECT_LT(longestWaitBeside(getArgument(racks), 2), kPatience);
}

TEST_F(Work, OthersAreServedBesideAGetThatNamesManyUnknownAttributes) {
    fill(1, 1000);
    const Selection cards{kRack, rack(1), wholeSubtree()};
    EXPECT_LT(longestWaitBeside(getArgument(cards, unknownIds(kMostAttributeIds)), 2), kPatience);
}

// A pass of the loop takes the requests at hand only for its turn. Many managers' costly gets come
// at once, and another's a moment later: it waits for a small part of the time that they take, on
// any machine, rather than for all of them.
TEST_F(Work, OthersAreServedBesideManyPipelinedRequestsThatEachCostMuch) {
    constexpr int kAttackers = 16, kGetsEach = 48, kFilterDepth = 253, kRounds = 5;
    std::vector<std::unique_ptr<WireManager>> attackers;
    for (int i = 0; i < kAttackers; ++i)
        attackers.push_back(hostile());
    const std::vector<std::string> gets = deeplyFilteredGets(system_, kGetsEach, kFilterDepth);
    Manager other({.agent = address_, .own = {}});
    ASSERT_TRUE(other.get({kSystemClass, system_}).ok());
    std::vector<double> waits, batches;
    for (int round = 0; round < kRounds; ++round) {
        const auto began = Clock::now();
        for (const auto& attacker : attackers) {
            for (const std::string& apdu : gets)
                attacker->send(apdu);
            attacker->write();
        }
        std::this_thread::sleep_for(1ms); // The agent has begun with them.
        const auto asked = Clock::now();
        ASSERT_TRUE(other.get({kSystemClass, system_}).ok());
        waits.push_back(std::chrono::duration<double>(Clock::now() - asked).count());
        for (bool owed = true; owed && Clock::now() - began < 60s;) {
            owed = false;
            for (const auto& attacker : attackers) {
                attacker->write();
                attacker->read();
                owed = owed || attacker->owed() != 0;
            }
        }
        batches.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    }
    for (const auto& attacker : attackers)
        ASSERT_EQ(attacker->tally().results, static_cast<std::size_t>(kRounds * kGetsEach));
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    EXPECT_LT(median(waits), median(batches) / 4)
        << "the gets of one round took " << median(batches);
}

// A fuse that names no superior goes below the first card in the list of their class, where its
// name is free: the oldest card of the newest rack first.
TEST_F(Work, OthersAreServedBesideCreatesThatLookForASuperiorAmongAllOfAClass) {
    constexpr int kCards = 2000;
    fill(1, kCards);
    fill(2, kCards);
    std::vector<std::string> creates;
    for (int id = 1; id <= 64; ++id)
        creates.push_back(createFuseAnywhere(id, id));
    EXPECT_LT(longestWaitBeside(creates), kPatience);

    const Value first = below(rack(2), kCardId, integer(0));
    const Value second = below(rack(2), kCardId, integer(1));
    const Creation again{kFuse, {}, {}, {}, {{kFuseId, integer(1)}}};
    EXPECT_TRUE(operator_.get({kFuse, below(first, kFuseId, integer(64))}).ok());
    EXPECT_EQ(operator_.create(again).result[MP_MANAGED_OBJECT_INSTANCE],
              below(second, kFuseId, integer(1)));
}

} // namespace
} // namespace test
