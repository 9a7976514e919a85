// Another manager's wait: an honest manager gets the system object every 10 ms, alone and beside
// managers whose requests cost the agent much, each made of requests that any manager may send.
#include "bench/benchmarks.h"
#include "bench/measure.h"
#include "bench/table.h"
#include "tests/e2e/plant_ids.h"
#include "tests/e2e/traffic/attacks.h"
#include "tests/e2e/traffic/paced_manager.h"
#include "tests/e2e/traffic/scenarios.h"
#include "tests/e2e/traffic/wire_manager.h"
#include "tests/support/agent/agent_process.h"
#include "tests/support/loopback.h"
#include "tests/support/manager/manager.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <sstream>
#include <thread>

namespace bench {

namespace {

using namespace test;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kSystemClass = "2.9.3.2.3.13";

constexpr auto kProbeInterval = 10ms;
constexpr auto kAttackTime = 1500ms;
constexpr auto kPatience = 30s;

// The targets: of the honest manager's 99th percentile, and of its worst over its worst alone.
constexpr double kMostP99 = 2e-3;
constexpr double kMostAboveAlone = 10e-3;

// The tree of the agent: racks of cards, and racks whose labels are long.
constexpr int kFirstOfCards = 100; // Past 13, which the equipment of the model refuses at times.
constexpr int kRacksOfCards = 20;
constexpr int kCardsInRack = 10'000;
constexpr int kFirstLabelled = 1'000;
constexpr int kLabelledRacks = 1'000;
constexpr std::size_t kLongLabel = 94'000; // A thousand replies of 94 MB.
constexpr int kWindow = 256;               // Requests under way while the tree is filled.

constexpr int kIdManagers = 4;
constexpr int kIdsInGet = 499'990;
constexpr std::size_t kStringSegments = 2'500'000; // Of one octet: 7.5 MB of encoding.
constexpr int kDeepGets = 64;
constexpr int kFilterDepth = 253;
constexpr int kGetsInPass = 1'024;
constexpr int kHolders = 10;
constexpr int kReportingManagers = 2;
constexpr int kSetsAtOnce = 64;
constexpr std::size_t kReadingPerSecond = 40 * 1024; // Of the manager that takes the reports.
constexpr int kReportsBudget = 16; // Megabytes: a quarter of it may wait for one destination.

// The waits of the honest manager, in seconds, and how many of its gets were refused.
struct Waits {
    std::vector<double> seconds;
    int refused = 0;

    double percentile(double part) const {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(std::ceil(part * sorted.size()));
        return sorted.at(std::max<std::size_t>(rank, 1) - 1);
    }
    double worst() const { return *std::max_element(seconds.begin(), seconds.end()); }
};

// The honest manager, in a process of its own, so that neither it nor the others wait for the
// other: it gets the system object every 10 ms, from its construction until `stop`.
class Honest {
public:
    Honest(const Value& agent, const Value& system) {
        std::fflush(stdout);
        pid_ = fork();
        require(pid_ >= 0, "no process can be made");
        if (pid_ == 0)
            run(agent, system);
        stop_.keepOnly(1);
        report_.keepOnly(0);
        char ready = 0;
        require(read(report_.ends[0], &ready, 1) == 1 && ready == kReady,
                "the honest manager was not served");
    }
    Honest(const Honest&) = delete;
    ~Honest() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    Waits stop() {
        const char stop = 's';
        (void)!write(stop_.ends[1], &stop, 1);
        Waits waits;
        std::uint32_t count = 0;
        require(readAll(&waits.refused, sizeof waits.refused) && readAll(&count, sizeof count),
                "the honest manager has failed");
        waits.seconds.resize(count);
        require(readAll(waits.seconds.data(), count * sizeof(double)) && count != 0,
                "the honest manager has failed");
        waitpid(std::exchange(pid_, 0), nullptr, 0);
        return waits;
    }

private:
    static constexpr char kReady = 'r';

    [[noreturn]] void run(const Value& agent, const Value& system) {
        stop_.keepOnly(0);
        report_.keepOnly(1);
        int refused = 0;
        std::vector<double> seconds;
        try {
            Manager manager({.agent = agent, .own = {}});
            const Selection object{kSystemClass, system};
            require(manager.get(object).ok(), "the system does not answer");
            require(write(report_.ends[1], &kReady, 1) == 1, "no report can be made");
            pollfd stopped = {stop_.ends[0], POLLIN, 0};
            for (Clock::time_point next = Clock::now(); poll(&stopped, 1, 0) == 0;) {
                std::this_thread::sleep_until(next);
                const Clock::time_point began = Clock::now();
                refused += !manager.get(object).ok();
                seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
                next = std::max(began + kProbeInterval, Clock::now());
            }
        } catch (const std::exception&) {
            _exit(1);
        }
        const auto count = static_cast<std::uint32_t>(seconds.size());
        (void)!write(report_.ends[1], &refused, sizeof refused);
        (void)!write(report_.ends[1], &count, sizeof count);
        for (std::size_t sent = 0; sent < count;) {
            const ssize_t size =
                write(report_.ends[1], seconds.data() + sent, (count - sent) * sizeof(double));
            if (size <= 0)
                break;
            sent += static_cast<std::size_t>(size) / sizeof(double);
        }
        _exit(0);
    }

    bool readAll(void* into, std::size_t size) {
        auto* bytes = static_cast<char*>(into);
        for (std::size_t taken = 0; taken < size;) {
            const ssize_t got = read(report_.ends[0], bytes + taken, size - taken);
            if (got <= 0)
                return false;
            taken += static_cast<std::size_t>(got);
        }
        return true;
    }

    Pipe stop_;
    Pipe report_;
    pid_t pid_;
};

// A manager below XMP that has associated with the agent.
std::unique_ptr<WireManager> associated(const Value& agent) {
    auto manager = std::make_unique<WireManager>(agent);
    for (const auto until = Clock::now() + kPatience; !manager->isOpen();) {
        require(Clock::now() < until, "the agent does not associate");
        manager->write();
        manager->read();
    }
    return manager;
}

using Managers = std::vector<std::unique_ptr<WireManager>>;

Managers associated(const Value& agent, int count) {
    Managers managers;
    for (int i = 0; i < count; ++i)
        managers.push_back(associated(agent));
    return managers;
}

// Each manager sends its requests again whenever all of them have been answered, until the time is
// over; then all are answered.
void repeat(const Managers& managers, const std::vector<std::vector<std::string>>& requests,
            Clock::duration time) {
    const Clock::time_point end = Clock::now() + time;
    for (bool more = true;;) {
        more = more && Clock::now() < end;
        bool owed = false;
        for (std::size_t i = 0; i < managers.size(); ++i) {
            WireManager& manager = *managers[i];
            if (more && manager.owed() == 0)
                for (const std::string& apdu : requests[i % requests.size()])
                    manager.send(apdu);
            manager.write();
            manager.read();
            owed = owed || manager.owed() != 0;
        }
        if (!more && !owed)
            return;
        require(Clock::now() < end + kPatience, "the agent does not answer the attack");
        std::vector<pollfd> sockets;
        for (const auto& manager : managers)
            sockets.push_back(
                {manager->socket(),
                 static_cast<short>(POLLIN | (manager->output().empty() ? 0 : POLLOUT)), 0});
        poll(sockets.data(), sockets.size(), 1);
    }
}

// Sends all, so many at a time, and waits for every answer.
void pipeline(WireManager& manager, const std::vector<std::string>& apdus) {
    std::size_t sent = 0;
    for (const auto until = Clock::now() + 10 * kPatience;
         sent < apdus.size() || manager.owed() != 0;) {
        require(Clock::now() < until, "the agent does not fill");
        for (; sent < apdus.size() && manager.owed() < kWindow; ++sent)
            manager.send(apdus[sent]);
        manager.write();
        manager.read();
    }
    require(manager.tally().errors == 0 && manager.tally().rejects == 0,
            "the agent refused to fill");
}

// A generated agent of the tests' plant, in a process of its own.
class Plant {
public:
    // `managerNetwork` is where the agent sends its reports; `megabytes` its budget of memory.
    explicit Plant(const std::string& managerNetwork, int megabytes = 256)
        : process_(agentDirectory("plant"),
                   {.arguments = {"-N", port_.network(), "-m", std::to_string(megabytes)},
                    .managerNetwork = managerNetwork}),
          operator_({.agent = address(), .own = {}}) {
        require(operator_.awaitAgent(), "the agent does not answer");
        system_ = operator_.get({kSystemClass, localName({})}).result[MP_MANAGED_OBJECT_INSTANCE];
    }

    Value address() const { return agentAddress(port_.network()); }
    const Value& system() const { return system_; }
    Value rack(int number) const { return below(system_, kRackId, integer(number)); }
    // Of the racks of cards, from 0.
    Value card(int rack, int number) const {
        return below(this->rack(kFirstOfCards + rack), kCardId, integer(number));
    }

    void change(const Selection& object, const std::string& id, const Value& value) {
        require(operator_.set(object, {replace(id, value)}).ok(), "the agent refused a setting");
    }

    // The reports of each discriminator and the records of the log: none, or all.
    void lockReports(bool locked) {
        const Selection efd{kDiscriminatorClass, below(system_, kDiscriminatorId, graphic("efd"))};
        const Selection log{kLogClass, below(system_, kLogId, graphic("log"))};
        for (const Selection& each : {efd, log})
            change(each, kAdministrativeState, enumerated(locked ? 0 : 1));
    }

    Manager& manager() { return operator_; }
    std::string printed() const { return process_.directory().read("stdout"); }

private:
    ReservedPort port_;
    AgentProcess process_;
    Manager operator_;
    Value system_;
};

std::string request(OM_sint primitive, const Value& argument, int invokeId) {
    return invocation(primitive, MP_T_CONFIRMED, argument, invokeId);
}

void fill(const Plant& agent) {
    const auto manager = associated(agent.address());
    std::vector<std::string> apdus;
    int id = 0;
    for (int rack = 0; rack < kRacksOfCards; ++rack)
        apdus.push_back(request(MP_CREATE_IND,
                                createArgument({kRack, agent.rack(kFirstOfCards + rack)}), ++id));
    for (int number = kFirstLabelled; number < kFirstLabelled + kLabelledRacks; ++number) {
        const Creation rack{
            kRack, agent.rack(number), {}, {}, {{kLabel, graphic(std::string(kLongLabel, 'x'))}}};
        apdus.push_back(request(MP_CREATE_IND, createArgument(rack), ++id));
    }
    pipeline(*manager, apdus);
    apdus.clear();
    for (int rack = 0; rack < kRacksOfCards; ++rack)
        for (int card = 0; card < kCardsInRack; ++card)
            apdus.push_back(
                request(MP_CREATE_IND, createArgument({kCard, agent.card(rack, card)}), ++id));
    pipeline(*manager, apdus);
}

// The reports that the agent has said it lost.
std::size_t lostReports(const std::string& printed) {
    std::size_t lost = 0;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" is lost") == std::string::npos)
            continue;
        const std::size_t open = line.rfind(" (");
        lost += open != std::string::npos && line.ends_with(" times)")
                    ? std::stoul(line.substr(open + 2))
                    : 1;
    }
    return lost;
}

struct Beside {
    std::string name;
    Waits waits;
};

void printWaits(const Waits& alone, const Beside& beside) {
    printRow({"  beside " + beside.name + ": p99", beside.waits.percentile(0.99)}, kMilliseconds,
             kMostP99);
    printRowWithin({"    worst", beside.waits.worst()}, {"worst alone", alone.worst()},
                   kMilliseconds, kMostAboveAlone);
}

template <class Attack>
Waits waitsBeside(const Plant& agent, Attack attack) {
    Honest honest(agent.address(), agent.system());
    attack();
    return honest.stop();
}

std::vector<Beside> attacksOn(Plant& agent) {
    std::vector<Beside> measured;
    const Value& system = agent.system();
    const Value address = agent.address();

    // Before any other request looks for the cards.
    measured.push_back({"a first search of a class", waitsBeside(agent, [&] {
                            const auto manager = associated(address);
                            std::this_thread::sleep_for(kAttackTime / 2);
                            pipeline(*manager, {createFuseAnywhere(1, 1)});
                            std::this_thread::sleep_for(kAttackTime / 2);
                        })});

    const std::string manyIds = getNamingIds(system, kIdsInGet, 1);
    measured.push_back({"gets of 499,990 attribute ids", waitsBeside(agent, [&] {
                            repeat(associated(address, kIdManagers), {{manyIds}}, kAttackTime);
                        })});

    const std::string longReplies = getLabelsOfRacks(system, 1);
    measured.push_back({"a slice of replies of 94 MB", waitsBeside(agent, [&] {
                            repeat(associated(address, 1), {{longReplies}}, kAttackTime);
                        })});

    const std::string longString =
        setLabelInSegments(agent.rack(kFirstOfCards), kStringSegments, 1);
    measured.push_back({"1-octet segments of 7.5 MB", waitsBeside(agent, [&] {
                            repeat(associated(address, 1), {{longString}}, kAttackTime);
                        })});

    const std::vector<std::string> deep = deeplyFilteredGets(system, kDeepGets, kFilterDepth);
    measured.push_back({"64 gets nesting 253 deep", waitsBeside(agent, [&] {
                            repeat(associated(address, 1), {deep}, kAttackTime);
                        })});

    std::vector<std::string> pass;
    for (int id = 1; id <= kGetsInPass; ++id)
        pass.push_back(
            request(MP_GET_IND, getArgument({kCard, agent.card(id % kRacksOfCards, id)}), id));
    measured.push_back({"passes of 1,024 gets", waitsBeside(agent, [&] {
                            repeat(associated(address, 1), {pass}, kAttackTime);
                        })});

    // They read nothing, and so hold their gets open.
    measured.push_back({"10 scoped gets held open", waitsBeside(agent, [&] {
                            Managers holders = associated(address, kHolders);
                            for (const auto& holder : holders) {
                                holder->send(longReplies);
                                holder->write();
                            }
                            std::this_thread::sleep_for(kAttackTime);
                        })});
    return measured;
}

// Two managers' sets each make the agent send a report to the manager of its configuration, which
// takes them at 40 KB/s.
Beside besideReports(std::size_t& lost) {
    PacedManager reader(managerAddress("127.0.0.1:0"), kReadingPerSecond);
    Plant agent(reader.network(), kReportsBudget);
    std::vector<std::vector<std::string>> sets(kReportingManagers);
    for (int manager = 0; manager < kReportingManagers; ++manager) {
        const Value rack = agent.rack(kFirstOfCards + manager);
        require(agent.manager().create({kRack, rack}).ok(), "no rack was created");
        for (int id = 1; id <= kSetsAtOnce; ++id)
            sets[manager].push_back(setLabel(rack, id % 2 ? "odd" : "even", id));
    }
    agent.change({kLogClass, below(agent.system(), kLogId, graphic("log"))}, kAdministrativeState,
                 enumerated(0));
    const Waits waits = waitsBeside(agent, [&] {
        reader.start();
        repeat(associated(agent.address(), kReportingManagers), sets, kAttackTime);
    });
    // A line that stands for many is printed once its second is over. The reader goes on, or the
    // reports that wait for it would be lost.
    std::this_thread::sleep_for(1100ms);
    agent.manager().get({kSystemClass, agent.system()});
    lost = lostReports(agent.printed());
    require(reader.reports() != 0, "the manager of the configuration had no report");

    return {"sets reported at 40 KB/s", waits};
}

} // namespace

void measureWaits() {
    std::size_t lost = 0;
    Beside reports = besideReports(lost);

    ReservedPort nobody; // Where no manager listens: the agent's reports are locked.
    Plant agent(nobody.network());
    agent.lockReports(true);
    fill(agent);
    const Waits alone = waitsBeside(agent, [] { std::this_thread::sleep_for(kAttackTime); });
    std::vector<Beside> measured = attacksOn(agent);

    printRow({"another manager's get, alone: p99", alone.percentile(0.99)}, kMilliseconds,
             kMostP99);
    printWaits(alone, reports);
    printRow({"    reports lost", static_cast<double>(lost)}, kCount, 0);
    for (const Beside& beside : measured)
        printWaits(alone, beside);
    printRow({"    gets refused", static_cast<double>(measured.back().waits.refused)}, kCount, 0);
}

} // namespace bench
