// The event reports that an agent owes the manager of its configuration, beside another manager
// that would take them away: with discriminators of its own, or with input that it never finishes.
// And the service of the others, beside a manager of the configuration that reads a trickle, or
// that reads at its pace while others' sets cause more reports than it takes.
#include "tests/e2e/hostile/memory.h"
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/attacks.h"
#include "tests/e2e/traffic/paced_manager.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

constexpr auto kPatience = 120s;

std::unique_ptr<WireManager> associatedWith(const Value& agent) {
    auto manager = std::make_unique<WireManager>(agent);
    for (const auto until = Clock::now() + 5s; !manager->isOpen() && Clock::now() < until;) {
        manager->write();
        manager->read();
    }
    return manager;
}

class Owed : public testing::Test {
protected:
    // The manager of the configuration is the one below, at its local address, unless it is given.
    explicit Owed(const std::string& managerNetwork = {})
        : agent_(agentDirectory("plant"), {.arguments = {"-N", port_.network(), "-m", "16"},
                                           .managerNetwork = managerNetwork}) {
        awaitAnswer(configured_, agent_);
        system_ = systemOf(configured_);
    }
    ~Owed() override { expectCleanStop(agent_); }

    // A manager below XMP, which has associated.
    std::unique_ptr<WireManager> associated() { return associatedWith(address_); }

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

// A manager of the configuration on TCP that answers the agent's call, and then takes four
// kilobytes each half second: with a small buffer, enough for the agent to see its socket take
// more.
class Trickle {
public:
    Trickle() : thread_([this](std::stop_token stop) { run(stop); }) {}

    std::string network() const { return port_.network(); }
    bool hasAssociated() const { return associated_; }

private:
    void run(const std::stop_token& stop);

    ReservedPort port_;
    std::atomic<bool> associated_ = false;
    std::jthread thread_;
};

void Trickle::run(const std::stop_token& stop) {
    constexpr std::size_t kTaken = 4096;
    const int small = kTaken;
    setsockopt(port_.socket(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    listen(port_.socket(), 1);
    pollfd listening{.fd = port_.socket(), .events = POLLIN, .revents = 0};
    while (!stop.stop_requested() && poll(&listening, 1, 10) == 0) {
    }
    if (stop.stop_requested())
        return;
    const xmp::FileDescriptor socket(
        accept4(port_.socket(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    // Those of the default manager in config.ns.
    xmp::Association association({.presentation = "mgr", .session = "Prs", .transport = "CMIP"});
    while (!stop.stop_requested() && !association.isClosed() &&
           !(association.isOpen() && association.output().empty())) {
        if (!xmp::readInto(socket, association.input()))
            return;
        while (association.nextApdu()) {
        }
        xmp::writeFrom(socket, association.output());
        std::this_thread::sleep_for(1ms);
    }
    associated_ = association.isOpen();
    for (auto next = Clock::now(); !stop.stop_requested(); std::this_thread::sleep_for(10ms)) {
        if (Clock::now() < next)
            continue;
        char taken[kTaken];
        recv(socket.number(), taken, sizeof taken, 0);
        next += 500ms;
    }
}

struct WithTrickle {
    Trickle trickle;
};

class Trickled : protected WithTrickle, public Owed {
protected:
    Trickled() : Owed(trickle.network()) {}
};

// Each creation makes the agent send two hundred reports to a manager that reads hardly anything:
// the agent waits for it no longer than for one that has stopped reading, and serves the others.
TEST_F(Trickled, AnotherManagerIsServedBesideADestinationThatTakesATrickle) {
    constexpr int kDiscriminators = 200, kRacks = 300;
    constexpr long kBudget = 16 * 1024; // In kilobytes.
    const Memory before = memoryOf(agent_.pid());
    const auto hostile = associated();
    ASSERT_NO_FATAL_FAILURE(sendAll(*hostile, discriminators(kDiscriminators)));
    Manager other{{.agent = address_, .own = {}}};
    Clock::duration longest{};
    int answered = 0;
    const auto timedGet = [&] {
        const auto began = Clock::now();
        answered += other.get({kSystemClass, system_}).ok();
        longest = std::max(longest, Clock::now() - began);
    };
    ASSERT_NO_FATAL_FAILURE(sendAll(*hostile, racks(kRacks), {timedGet}));
    EXPECT_EQ(hostile->tally().results, static_cast<std::size_t>(kDiscriminators + kRacks));
    EXPECT_TRUE(trickle.hasAssociated());
    EXPECT_GT(answered, 0);
    EXPECT_LT(longest, 5s); // Without the bound the agent serves the trickle alone, for minutes.
    const std::string lost = "XMP: an event report for " + trickle.network() + " is lost";
    for (const auto until = Clock::now() + 5s;
         printed().find(lost + " (") == std::string::npos && Clock::now() < until;)
        std::this_thread::sleep_for(50ms);
    EXPECT_THAT(printed(), ContainsRegex(lost + " \\([0-9]+ times\\)"));
    EXPECT_LE(memoryOf(agent_.pid()).peak - before.resident, kBudget + kMargin);
}

// The manager of the configuration, at its local address, takes its reports at 40 KB/s: above the
// pace of one that reads. The agent's budget is a megabyte, of which a quarter may wait for one
// destination; the socket holds a few hundred kilobytes more.
class Paced : public testing::Test {
protected:
    Paced() : agent_(agentDirectory("plant"), {.arguments = {"-N", port_.network(), "-m", "1"}}) {
        paced_.start();
        awaitAnswer(operator_, agent_);
        system_ = systemOf(operator_);
    }
    ~Paced() override { expectCleanStop(agent_); }

    PrivateAddresses addresses_;
    PacedManager paced_{managerAddress(), 40 * 1024};
    ReservedPort port_;
    const Value address_ = agentAddress(port_.network());
    Manager operator_{{.agent = address_, .own = {}}};
    AgentProcess agent_;
    Value system_;
};

// Their sets cause far more reports than the configured manager takes meanwhile: the managers who
// send them wait for their reports, and another manager is served all along.
TEST_F(Paced, ThoseWhoseRequestsCauseReportsWaitForThemAndNoReportIsLost) {
    constexpr int kSetsEach = 36;
    constexpr std::size_t kLabelSize = 4000; // Each report holds the old label and the new.
    std::vector<std::unique_ptr<WireManager>> reporting;
    for (int i = 0; i < 2; ++i) {
        const Value rack = below(system_, kRackId, integer(100 + i));
        ASSERT_TRUE(operator_.create({kRack, rack}).ok());
        reporting.push_back(associatedWith(address_));
        for (int id = 1; id <= kSetsEach; ++id)
            reporting.back()->send(setLabel(rack, std::string(kLabelSize, id % 2 ? 'a' : 'b'), id));
    }
    Manager other{{.agent = address_, .own = {}}};
    int answeredMeanwhile = 0;
    const auto deadline = Clock::now() + kPatience;
    for (bool owed = true; owed;) {
        ASSERT_LT(Clock::now(), deadline) << "the sets are not answered";
        owed = false;
        for (const auto& manager : reporting) {
            manager->write();
            manager->read();
            owed = owed || manager->owed() != 0;
        }
        if (owed)
            answeredMeanwhile += other.get({kSystemClass, system_}).ok();
    }
    for (const auto& manager : reporting)
        EXPECT_EQ(manager->tally().results, static_cast<std::size_t>(kSetsEach));
    // Each rack's creation and each set is reported, besides what the log adds.
    const std::size_t reports = 2 + 2 * kSetsEach;
    for (const auto until = Clock::now() + kPatience;
         paced_.reports() < reports && Clock::now() < until;)
        std::this_thread::sleep_for(50ms);
    EXPECT_GE(paced_.reports(), reports);
    EXPECT_THAT(agent_.directory().read("stdout"), Not(HasSubstr("is lost")));
    // Most of the reports wait for the configured manager while the sets do: far longer than a get.
    EXPECT_GE(answeredMeanwhile, kSetsEach);
}

} // namespace
} // namespace test
