// The event reports that an agent owes the manager of its configuration, beside another manager
// that would take them away: with discriminators of its own, or with input that it never finishes.
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <sstream>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr auto kPatience = 120s;

class Owed : public testing::Test {
protected:
    Owed() : agent_(agentDirectory("plant"), {.arguments = {"-N", port_.network(), "-m", "16"}}) {
        if (!configured_.awaitAgent())
            throw std::runtime_error("the agent does not answer: " + agent_.stop().err);
        system_ = configured_.get({kSystemClass, localName({})}).result[MP_MANAGED_OBJECT_INSTANCE];
    }
    ~Owed() override { expectCleanStop(agent_); }

    // A manager below XMP, which has associated.
    std::unique_ptr<WireManager> associated() {
        auto manager = std::make_unique<WireManager>(address_);
        for (const auto until = Clock::now() + 5s; !manager->isOpen() && Clock::now() < until;) {
            manager->write();
            manager->read();
        }
        return manager;
    }

    // Discriminators that send every report to the configured manager, too.
    std::vector<std::string> discriminators(int count) const {
        std::vector<std::string> apdus;
        for (int i = 1; i <= count; ++i) {
            const Creation efd{kDiscriminatorClass,
                               below(system_, kDiscriminatorId, integer(i)),
                               {},
                               {},
                               {{kDestination, oid(kDefaultManager)}}};
            apdus.push_back(invocation(MP_CREATE_IND, MP_T_CONFIRMED, createArgument(efd), i));
        }
        return apdus;
    }

    // Numbered past 13, which the equipment of the model refuses at times.
    std::vector<std::string> racks(int count) const {
        std::vector<std::string> apdus;
        for (int i = 0; i < count; ++i) {
            const Creation rack{kRack, below(system_, kRackId, integer(100 + i))};
            apdus.push_back(
                invocation(MP_CREATE_IND, MP_T_CONFIRMED, createArgument(rack), 100'000 + i));
        }
        return apdus;
    }

    // Sends the requests at once, and goes on until all are answered and no report is left on
    // the way, while the configured manager takes its reports: all that have come, or so many at
    // a time.
    struct Pace {
        std::function<void()> meanwhile = [] {};
        std::size_t reportsAtOnce = SIZE_MAX;
    };
    void sendAll(WireManager& manager, const std::vector<std::string>& apdus, const Pace& pace) {
        for (const std::string& apdu : apdus)
            manager.send(apdu);
        const auto deadline = Clock::now() + kPatience;
        for (Clock::time_point quietSince = Clock::now(); Clock::now() - quietSince < 1s;) {
            ASSERT_LT(Clock::now(), deadline) << manager.owed() << " answers are missing";
            manager.write();
            manager.read();
            pace.meanwhile();
            if (takeReports(pace.reportsAtOnce) || manager.owed() != 0)
                quietSince = Clock::now();
        }
    }
    void sendAll(WireManager& manager, const std::vector<std::string>& apdus) {
        sendAll(manager, apdus, Pace());
    }

    // Reads and confirms them; counts the creations of racks by their numbers.
    bool takeReports(std::size_t most) {
        bool came = false;
        for (std::size_t taken = 0; taken < most; ++taken) {
            const auto event = configured_.station().receive(0);
            if (!event)
                break;
            came = true;
            if (event->mode == MP_T_CONFIRMED)
                configured_.station().respond(*event);
            if (idOf(event->object[MP_EVENT_TYPE]) == kCreation &&
                idOf(event->object[MP_MANAGED_OBJECT_CLASS]) == kRack)
                ++rackReports_
                    [stepsOf(event->object[MP_MANAGED_OBJECT_INSTANCE]).back().second.number];
        }
        return came;
    }

    // Each rack was reported once by each discriminator.
    void expectEveryRackReported(int racks, int discriminators) {
        EXPECT_EQ(rackReports_.size(), static_cast<std::size_t>(racks));
        for (const auto& [rack, reports] : rackReports_)
            EXPECT_EQ(reports, discriminators) << "rack " << rack;
        EXPECT_THAT(printed(), Not(HasSubstr("is lost")));
    }

    std::string printed() const { return agent_.directory().read("stdout"); }

    PrivateAddresses addresses_;
    ReservedPort port_;
    const Value address_ = agentAddress(port_.network());
    Manager configured_{{.agent = address_}}; // Listens at the address of the default manager.
    AgentProcess agent_;
    Value system_;
    std::map<OM_integer, int> rackReports_;
};

// Each creation makes the agent send two hundred reports: more than the configured manager can take
// as they come, and past the budget of the agent's memory.
TEST_F(Owed, TheConfiguredManagerGetsEveryReportBesideTheDiscriminatorsOfAnother) {
    constexpr int kDiscriminators = 200, kRacks = 1000;
    const auto hostile = associated();
    ASSERT_NO_FATAL_FAILURE(sendAll(*hostile, discriminators(kDiscriminators)));
    ASSERT_EQ(hostile->tally().results, static_cast<std::size_t>(kDiscriminators));
    ASSERT_NO_FATAL_FAILURE(sendAll(*hostile, racks(kRacks)));
    EXPECT_EQ(hostile->tally().results, static_cast<std::size_t>(kDiscriminators + kRacks));
    expectEveryRackReported(kRacks, kDiscriminators + 1);
}

// Those that never finish a unit hold less each than the reports that wait for the configured
// manager, which reads slowly, but more together; the budget takes them, and not the association on
// which the agent sends what it owes.
TEST_F(Owed, TheBudgetTakesThoseWhoSendUnfinishedUnitsAndNotTheConfiguredManager) {
    constexpr int kDiscriminators = 50, kRacks = 1000, kUnfinished = 16, kReportsAtOnce = 20;
    constexpr std::size_t kUnit = 1024 * 1024;
    const auto hostile = associated();
    ASSERT_NO_FATAL_FAILURE(sendAll(*hostile, discriminators(kDiscriminators)));
    std::deque<std::unique_ptr<WireManager>> unfinished;
    for (int i = 0; i < kUnfinished; ++i)
        unfinished.push_back(associated());
    std::vector<std::size_t> sent(kUnfinished);
    const std::string piece = unfinishedSegment(60'000);
    // A unit grows by a piece, here and there, while the reports flow.
    const auto sendPieces = [&] {
        for (int i = 0; i < kUnfinished; ++i) {
            auto& manager = unfinished[i];
            if (!manager || sent[i] >= kUnit)
                continue;
            try {
                manager->read();
                if (manager->output().empty()) {
                    manager->output().append(piece);
                    sent[i] += piece.size();
                }
                manager->write();
            } catch (const std::runtime_error&) {
                manager.reset();
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(sendAll(*hostile, racks(kRacks), {sendPieces, kReportsAtOnce}));
    EXPECT_EQ(hostile->tally().results, static_cast<std::size_t>(kDiscriminators + kRacks));
    expectEveryRackReported(kRacks, kDiscriminators + 1);
    std::istringstream lines(printed());
    int droppedLines = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("XMP: the peer at ")) {
            ++droppedLines;
            EXPECT_THAT(line, HasSubstr("the peer at 127.0.0.1:"));
        }
    }
    EXPECT_GT(droppedLines, 0);
}

} // namespace
} // namespace test
