// What one hostile client can make an agent hold, of memory and of disk, with the limits set low.
#include "tests/e2e/hostile/memory.h"
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"
#include "tests/support/repeated_lines.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <numeric>
#include <sys/socket.h>
#include <thread>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr long kBudget = 16 * 1024; // In kilobytes, as /proc gives them.

class Limits : public testing::Test {
protected:
    explicit Limits(std::vector<std::pair<std::string, std::string>> files = {},
                    long budget = kBudget, long store = 0)
        : agent_(agentDirectory("plant"),
                 {.arguments = argumentsFor(budget, store), .files = std::move(files)}) {
        awaitAnswer(operator_, agent_);
        system_ = systemOf(operator_);
    }
    ~Limits() override { expectCleanStop(agent_); }

    Memory memory() const { return memoryOf(agent_.pid()); }

    std::vector<std::string> argumentsFor(long budget, long store) const {
        std::vector<std::string> arguments = {
            "-N", port_.network(), "-m", std::to_string(budget / 1024), "-d", "1"};
        if (store != 0)
            arguments.insert(arguments.end(), {"-s", std::to_string(store / 1024)});
        return arguments;
    }

    // The kernel counts the pages that are given back a little later.
    long residentAfterBurst(long before) const {
        long resident = memory().resident;
        for (const auto until = Clock::now() + 3s;
             resident > before + kAfter && Clock::now() < until; resident = memory().resident)
            std::this_thread::sleep_for(50ms);
        return resident;
    }

    // Whether a manager that comes now is served.
    bool isServed() {
        Manager newcomer({.agent = address_, .own = {}});
        return newcomer.get({kSystemClass, system_}).ok();
    }

    std::string printed() const { return agent_.directory().read("stdout"); }

    PrivateAddresses addresses_;
    ReservedPort port_;
    const Value address_ = agentAddress(port_.network());
    Manager operator_{{.agent = address_, .own = {}}};
    AgentProcess agent_;
    Value system_;
};

TEST_F(Limits, UnfinishedUnitsOfManyManagersStayWithinTheBudget) {
    constexpr int kManagers = 40;
    constexpr std::size_t kUnit = 4 * 1024 * 1024;
    const std::string piece = unfinishedSegment(60'000);
    const Memory before = memory();

    std::deque<std::optional<WireManager>> hostile;
    for (int i = 0; i < kManagers; ++i)
        hostile.emplace_back(std::in_place, address_);
    std::vector<std::size_t> sent(kManagers);
    const auto deadline = Clock::now() + 30s;
    for (bool busy = true; busy && Clock::now() < deadline;) {
        busy = false;
        for (int i = 0; i < kManagers; ++i) {
            auto& manager = hostile[i];
            if (!manager || sent[i] >= kUnit)
                continue;
            busy = true;
            try {
                manager->read();
                if (manager->isOpen() && manager->output().empty()) {
                    manager->output().append(piece);
                    sent[i] += piece.size();
                }
                manager->write();
            } catch (const std::runtime_error&) {
                manager.reset();
            }
        }
    }
    ASSERT_LT(Clock::now(), deadline);
    // The agent may still be reading what the kernel holds for it.
    const auto dropped = [&] { return std::count(hostile.begin(), hostile.end(), std::nullopt); };
    for (const auto until = Clock::now() + 20s;
         dropped() <= kManagers / 2 && Clock::now() < until;) {
        for (auto& manager : hostile) {
            try {
                if (manager)
                    manager->read();
            } catch (const std::runtime_error&) {
                manager.reset();
            }
        }
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GT(dropped(), kManagers / 2);
    EXPECT_LE(memory().peak - before.resident, kBudget + kMargin);
    EXPECT_THAT(printed(), HasSubstr("XMP: the peer at 127.0.0.1:"));
    EXPECT_TRUE(isServed());

    hostile.clear();
    EXPECT_TRUE(isServed());
    EXPECT_LE(residentAfterBurst(before.resident) - before.resident, kAfter);
}

// A unit is cut off past 8 MB, so one manager can hold one just under this budget.
class TenMegabytes : public Limits {
protected:
    TenMegabytes() : Limits({}, 10 * 1024) {}
};

// The unfinished unit leaves no room to decode a large create: its manager gives up what it holds,
// and the create is served.
TEST_F(TenMegabytes, AnUnfinishedUnitMakesWayForARequestThatIsDecoded) {
    constexpr std::size_t kHeld = 7'500'000, kLabelOctets = 1536 * 1024;
    const std::string piece = unfinishedSegment(60'000);
    WireManager hostile(address_);
    std::size_t sent = 0;
    for (const auto until = Clock::now() + 30s; sent < kHeld && Clock::now() < until;) {
        hostile.read();
        if (hostile.isOpen() && hostile.output().empty()) {
            hostile.output().append(piece);
            sent += piece.size();
        }
        hostile.write();
    }
    ASSERT_GE(sent, kHeld);
    std::this_thread::sleep_for(300ms); // For the agent to read what the kernel holds.
    ASSERT_TRUE(isServed());

    const Value rack = below(system_, kRackId, integer(1));
    ASSERT_TRUE(operator_.create({kRack, rack}).ok());
    const Avas label = {{kLabel, graphic(std::string(kLabelOctets, 'x'))}};
    EXPECT_TRUE(operator_.create({kCard, below(rack, kCardId, integer(1)), {}, {}, label}).ok());
    EXPECT_THAT(printed(), HasSubstr("XMP: the peer at 127.0.0.1:"));
}

// Its answer could not be sent, so it must not be built: each attribute would take some octets.
TEST_F(Limits, AGetThatNamesTooManyAttributesIsRefusedBeforeItsAnswerIsBuilt) {
    constexpr int kAttributes = 550'000;
    std::vector<std::string> ids;
    for (int i = 0; i < kAttributes; ++i)
        ids.push_back(plantId("7.") + std::to_string(100'000 + i));
    const Memory before = memory();
    EXPECT_EQ(operator_.get({kSystemClass, system_}, ids).error, MP_E_COMPLEXITY_LIMITATION);
    EXPECT_LE(memory().peak - before.resident, kBudget + kMargin);
    EXPECT_TRUE(isServed());
    EXPECT_LE(residentAfterBurst(before.resident) - before.resident, kAfter);
}

// The walk of a manager waits once more than a megabyte waits for it, and it holds little more:
// a slice leaves a turn's octets at most.
class SixMegabytes : public Limits {
protected:
    SixMegabytes() : Limits({}, 6 * 1024) {}
};

// Each asks for megabytes and reads nothing; together they would hold more than the budget.
TEST_F(SixMegabytes, ManagersThatDoNotReadAreDroppedPastTheBudgetAndTheirMemoryGoesBack) {
    constexpr int kCards = 2000, kDeaf = 8;
    const Value rack = below(system_, kRackId, integer(1));
    ASSERT_TRUE(operator_.create({kRack, rack}).ok());
    const Avas label = {{kLabel, graphic(std::string(4000, 'x'))}};
    for (int i = 0; i < kCards; ++i)
        ASSERT_TRUE(
            operator_.create({kCard, below(rack, kCardId, integer(i)), {}, {}, label}).ok());
    const Memory before = memory();

    std::deque<WireManager> deaf;
    for (int i = 0; i < kDeaf; ++i) {
        WireManager& manager = deaf.emplace_back(address_);
        for (const auto until = Clock::now() + 5s; !manager.isOpen() && Clock::now() < until;) {
            manager.write();
            manager.read();
        }
        manager.send(getWholeRack(system_, 1, 1));
        manager.write();
    }
    const auto printed = [&] { return this->printed(); };
    for (const auto until = Clock::now() + 10s;
         printed().find("XMP: the peer at") == std::string::npos && Clock::now() < until;)
        std::this_thread::sleep_for(50ms);
    EXPECT_THAT(printed(), HasSubstr("XMP: the peer at 127.0.0.1:"));
    EXPECT_LE(memory().peak - before.resident, kBudget + kMargin);
    EXPECT_TRUE(isServed());

    deaf.clear();
    EXPECT_TRUE(isServed());
    EXPECT_LE(residentAfterBurst(before.resident) - before.resident, kAfter);
}

// Twenty thousand cards of two kilobytes each: a get of the rack is answered with five times the
// budget, in slices of about two megabytes.
class LongAnswers : public Limits {
protected:
    static constexpr long kSmallBudget = 8 * 1024;
    static constexpr int kCards = 20'000;

    LongAnswers() : Limits({}, kSmallBudget) {
        const Value rack = below(system_, kRackId, integer(1));
        EXPECT_TRUE(operator_.create({kRack, rack}).ok());
        for (int i = 0; i < kCards; ++i) {
            const std::string number = std::to_string(100'000 + i);
            const Avas label = {{kLabel, graphic("card " + number + std::string(2000, 'x'))}};
            EXPECT_TRUE(
                operator_.create({kCard, below(rack, kCardId, integer(i)), {}, {}, label}).ok());
        }
    }

    // A manager that has associated and sent the get of the rack.
    std::unique_ptr<WireManager> askForTheRack() {
        auto manager = std::make_unique<WireManager>(address_);
        for (const auto until = Clock::now() + 5s; !manager->isOpen() && Clock::now() < until;) {
            manager->write();
            manager->read();
        }
        manager->send(getWholeRack(system_, 1, 1));
        manager->write();
        return manager;
    }
};

// The number of the card that a linked reply names in its label.
std::optional<int> cardIn(std::string_view apdu) {
    const std::size_t found = apdu.find("card 1");
    if (found == std::string_view::npos)
        return {};
    return std::stoi(std::string(apdu.substr(found + 5, 6))) - 100'000;
}

// The agent makes its replies faster than this manager takes them, and the one that reads nothing
// would have them all: each is given a slice once the other has read the previous ones.
TEST_F(LongAnswers, OneThatReadsSlowlyIsAnsweredWholeAndOneThatReadsNothingHoldsLittle) {
    const Memory before = memory();
    const auto deaf = askForTheRack();
    const auto slow = askForTheRack();
    const int small = 64 * 1024;
    ASSERT_EQ(setsockopt(slow->socket(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
    std::vector<int> cards;
    slow->onAnswer = [&](ber::Bytes apdu) {
        if (const auto card = cardIn({reinterpret_cast<const char*>(apdu.data()), apdu.size()}))
            cards.push_back(*card);
    };
    bool othersServed = true;
    for (const auto until = Clock::now() + 60s; slow->owed() != 0 && Clock::now() < until;) {
        const std::size_t came = cards.size();
        ASSERT_NO_THROW(slow->read());
        if (came < kCards / 2 && cards.size() >= kCards / 2)
            othersServed = isServed();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(slow->owed(), 0u);
    EXPECT_EQ(slow->tally().results, 1u);
    EXPECT_TRUE(othersServed);
    std::vector<int> newestFirst(kCards);
    std::iota(newestFirst.rbegin(), newestFirst.rend(), 0);
    EXPECT_EQ(cards, newestFirst);
    EXPECT_THAT(printed(), Not(HasSubstr("XMP: the peer at")));
    EXPECT_LE(memory().peak - before.resident, kSmallBudget + kMargin);
    EXPECT_NO_THROW(deaf->read());
}

// Eight managers at once ask for the whole of a large rack with a filter of 12,000 small items,
// which the agent keeps while it walks the rack in slices between the others. Decoded, their
// filters would take more than twice the budget.
TEST_F(Limits, RequestsThatAreDecodedAtOnceStayWithinTheBudgetAndAreAllAnswered) {
    constexpr int kCards = 5000, kManagers = 8, kItems = 12'000;
    const Value rack = below(system_, kRackId, integer(1));
    ASSERT_TRUE(operator_.create({kRack, rack}).ok());
    for (int i = 0; i < kCards; ++i)
        ASSERT_TRUE(operator_.create({kCard, below(rack, kCardId, integer(i))}).ok());
    std::vector<Value> items;
    for (int i = 0; i < kItems; ++i)
        items.push_back(equality(kLabel, graphic(std::to_string(i))));
    const Value never = allOf({equality(kLabel, graphic("none")), anyOf(items)});
    const std::string apdu = invocation(MP_GET_IND, MP_T_CONFIRMED,
                                        getArgument({kRack, rack, wholeSubtree(), never}), 1);
    const Memory before = memory();

    std::deque<WireManager> managers;
    for (int i = 0; i < kManagers; ++i)
        managers.emplace_back(address_);
    const auto until = Clock::now() + 60s;
    for (WireManager& manager : managers) {
        while (!manager.isOpen() && Clock::now() < until) {
            manager.write();
            manager.read();
        }
        manager.send(apdu);
    }
    const auto owed = [&] {
        std::size_t all = 0;
        for (WireManager& manager : managers)
            all += manager.owed();
        return all;
    };
    while (owed() != 0 && Clock::now() < until) {
        for (WireManager& manager : managers) {
            ASSERT_NO_THROW(manager.write());
            ASSERT_NO_THROW(manager.read());
        }
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(owed(), 0u);
    std::size_t refused = 0;
    for (const WireManager& manager : managers) {
        EXPECT_EQ(manager.tally().results + manager.tally().errors, 1u);
        refused += manager.tally().errors;
    }
    EXPECT_GT(refused, 0u);
    EXPECT_LE(memory().peak - before.resident, kBudget + kMargin);
    EXPECT_TRUE(isServed());

    managers.clear();
    EXPECT_TRUE(isServed());
    EXPECT_LE(residentAfterBurst(before.resident) - before.resident, kAfter);
}

// What managers leave the agent holding: objects, their values, and the records of logs.
struct Hoard {
    const char* what;
    int logs;          // Each keeps a record of every creation, without a limit of its own.
    std::size_t label; // The octets of each card's label.
};

class Hoarding : public Limits, public testing::WithParamInterface<Hoard> {
protected:
    Hoarding() : Limits({}, kBudget, kBudget) {}
};

// Every create is answered, and those past the budget with processingFailure. Once the cards are
// deleted (the rack that holds them stays), the memory goes back and creates succeed again.
TEST_P(Hoarding, WhatManagersLeaveIsHeldToItsBudgetAndGoesBackWhenDeleted) {
    constexpr int kMostCreates = 200'000;
    const Hoard& hoard = GetParam();
    const Value rack = below(system_, kRackId, integer(1));
    ASSERT_TRUE(operator_.create({kRack, rack}).ok());
    for (int i = 0; i < hoard.logs; ++i)
        ASSERT_TRUE(operator_.create({kLogClass, below(system_, kLogId, integer(100 + i))}).ok());
    const Memory before = memory();

    const Avas label = {{kLabel, graphic(std::string(hoard.label, 'x'))}};
    const auto create = [&](int i) {
        return operator_.create(
            {kCard, below(rack, kCardId, integer(i)), {}, {}, hoard.label ? label : Avas{}});
    };
    int made = 0, refused = 0;
    for (int i = 0; i < kMostCreates && refused < 10; ++i) {
        const Answer answer = create(i);
        if (answer.ok()) {
            ++made;
        } else {
            ASSERT_EQ(answer.error, MP_E_PROCESSING_FAILURE) << answer;
            ++refused;
        }
    }
    EXPECT_EQ(refused, 10) << made << " were made";
    EXPECT_LE(memory().peak - before.resident, kBudget + kMargin);
    EXPECT_TRUE(isServed());

    ASSERT_TRUE(operator_.remove({kRack, rack, wholeSubtree()}).ok());
    for (int i = 0; i < hoard.logs; ++i)
        ASSERT_TRUE(operator_.remove({kLogClass, below(system_, kLogId, integer(100 + i))}).ok());
    EXPECT_LE(residentAfterBurst(before.resident) - before.resident, kAfter);
    EXPECT_TRUE(create(0).ok());
}

INSTANTIATE_TEST_SUITE_P(Stored, Hoarding,
                         testing::Values(Hoard{"objects", 0, 0}, Hoard{"values", 0, 400'000},
                                         Hoard{"records", 20, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

class StartUp : public Limits {
protected:
    StartUp()
        : Limits({{".log-Zq81xT", std::string(1000, 'x')},
                  {"log-earlier-20260101T000000Z-1.sav", std::string(1024 * 1024, 'x')}}) {}

    const Selection log_{kLogClass, below(system_, kLogId, graphic("log"))};
    const std::string kSaveLog = "1.3.6.1.4.1.32473.3.56.3.1";
};

// The agent was killed in the middle of a save, and its directory is nearly full.
TEST_F(StartUp, RemovesWhatASaveLeftAndKeepsToTheSaveLimit) {
    const std::string& directory = agent_.directory().path();
    EXPECT_FALSE(std::filesystem::exists(directory + "/.log-Zq81xT"));
    EXPECT_EQ(operator_.action(log_, kSaveLog, boolean(false)).error, MP_E_PROCESSING_FAILURE);
    EXPECT_EQ(std::filesystem::file_size(directory + "/log-earlier-20260101T000000Z-1.sav"),
              1024u * 1024u);
}

// One manager asks for saves as fast as it can; the reason of the refusals is told once a second.
TEST_F(StartUp, SavesRefusedAgainAndAgainAreToldOnceASecond) {
    constexpr int kSaves = 690;
    const std::string kRefused = "LOG: failed to save the log: ";
    WireManager manager(address_);
    for (const auto until = Clock::now() + 5s; !manager.isOpen() && Clock::now() < until;) {
        manager.write();
        manager.read();
    }
    const auto begun = Clock::now();
    for (int i = 1; i <= kSaves; ++i)
        manager.send(invocation(MP_ACTION_IND, MP_T_CONFIRMED,
                                actionArgument(log_, kSaveLog, boolean(false)), i));
    // Each line tells of the number of refusals that it stands for.
    const auto told = [&] { return test::timesOfRepeatedLine(printed(), kRefused); };
    std::vector<std::size_t> refusals;
    for (const auto until = Clock::now() + 30s;
         std::reduce(refusals.begin(), refusals.end()) < kSaves && Clock::now() < until;
         refusals = told()) {
        manager.write();
        manager.read();
        std::this_thread::sleep_for(10ms);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - begun);
    EXPECT_EQ(manager.tally().errors, static_cast<std::size_t>(kSaves));
    EXPECT_EQ(std::reduce(refusals.begin(), refusals.end()), static_cast<std::size_t>(kSaves));
    EXPECT_LE(refusals.size(), 2 + static_cast<std::size_t>(seconds.count()));
}

} // namespace
} // namespace test
