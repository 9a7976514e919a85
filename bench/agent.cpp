// Requests to generated agents, from the manager's call to its receipt of the answer.
#include "bench/benchmarks.h"
#include "bench/echo.h"
#include "bench/measure.h"
#include "bench/shelf_agent.h"
#include "bench/table.h"
#include "tests/e2e/traffic/scenarios.h"

#include <sched.h>

#include <string>

namespace bench {

namespace {

constexpr int kRounds = 101;
constexpr int kGets = 500;
constexpr int kCreates = 100; // Few, so that the small tree stays small.
constexpr int kSubtreeRounds = 11;
constexpr double kSubtreeObjects = 100'000;
constexpr int kScanRounds = 3;
constexpr int kKeptOfEachShelf = 3'334; // Of about a million objects: 1%.

// Managers that keep gets outstanding send each of these in turn, with invoke identifiers of its
// place, and the octets of the replies stay the same.
constexpr int kDistinctGets = 16;
constexpr int kOutstanding = 8;
constexpr int kMostManagers = 64;
constexpr int kLoadRounds = 7;
constexpr std::chrono::milliseconds kLoadTime{200};
// Of the echo's rate.
constexpr double kLeastShareOfEcho = 0.35;

// A round trip within one core costs less than one between two, so the get, which adds its own
// work to a round trip, may then take a greater share.
double getTarget() {
    cpu_set_t allowed;
    const bool pinned =
        sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) == 1;
    return pinned ? 1.6 : 1.3;
}

void measureGets(ShelfAgent& small, ShelfAgent& large) {
    const Echo echo;
    const auto times = medians(
        kRounds, {[&] { return secondsEach(kGets, [&] { echo.roundTrip(); }); },
                  [&] { return small.timeGets(kGets); }, [&] { return large.timeGets(kGets); }});
    printRow({"get of one object, TCP on loopback", times[1]}, {"128-byte round trip", times[0]},
             kMicroseconds, getTarget());
    printRow({"the same among 1,000,000 instances", times[2]}, {"among 1,000", times[1]},
             kMicroseconds, 1.5);
}

// The time of each get while managers keep gets outstanding, against that of a server that does
// nothing but send the same octets.
void measureThroughput(ShelfAgent& agent) {
    std::vector<std::string> gets;
    for (int invokeId = 1; invokeId <= kDistinctGets; ++invokeId)
        gets.push_back(
            test::invocation(MP_GET_IND, MP_T_CONFIRMED, agent.randomPackGet(), invokeId));
    std::deque<test::WireManager> managers = associate(agent.address(), kMostManagers);
    const Exchanges exchanges = record(managers.front(), gets);
    ReplyEcho echo(exchanges);
    for (const int count : {1, 16, kMostManagers}) {
        std::vector<int> toAgent;
        std::vector<int> toEcho;
        for (int i = 0; i < count; ++i) {
            toAgent.push_back(managers[i].socket());
            toEcho.push_back(echo.connect());
        }
        Load ofAgent(toAgent, exchanges, kOutstanding);
        Load ofEcho(toEcho, exchanges, kOutstanding);
        const auto times =
            medians(kLoadRounds, {[&] { return 1 / ofEcho.repliesPerSecond(kLoadTime); },
                                  [&] { return 1 / ofAgent.repliesPerSecond(kLoadTime); }});
        const std::string outstanding = std::to_string(kOutstanding) + " outstanding";
        const std::string name = count == 1 ? "each get of 1 manager, " + outstanding
                                            : "each get of " + std::to_string(count) +
                                                  " managers, " + outstanding + " each";
        printRow({name, times[1]}, {"echo of the octets", times[0]}, kMicroseconds,
                 1 / kLeastShareOfEcho);
    }
}

void measureCreates(ShelfAgent& small, ShelfAgent& large) {
    const auto times = medians(kRounds, {[&] { return large.timeCreates(kCreates); },
                                         [&] { return small.timeCreates(kCreates); }});
    printRow({"create with its notification, among 1,000,000", times[0]}, {"among 1,000", times[1]},
             kMicroseconds, 1.5);
}

void measureSubtrees(ShelfAgent& large) {
    const auto times =
        medians(kSubtreeRounds, {[&] { return large.timeSubtreeGet(ShelfAgent::Tenth); },
                                 [&] { return large.timeSubtreeGet(ShelfAgent::Hundredth); }});
    printRow({"wholeSubtree get of 100,000 objects", times[0]}, {"of 10,000", times[1]},
             kMilliseconds, 11);
    printRow({"the same, for each object", times[0] / kSubtreeObjects}, kMicroseconds, 5e-6);
}

// A scan of every object, which only one in a hundred passes; and another manager meanwhile.
void measureScans(ShelfAgent& large) {
    const double filtered =
        median({large.timeScan(kKeptOfEachShelf), large.timeScan(kKeptOfEachShelf),
                large.timeScan(kKeptOfEachShelf)});
    printRow({"a filter that 1% of 1,000,000 objects pass", filtered}, kMilliseconds, 0.2);
    std::vector<double> waits;
    for (int round = 0; round < kScanRounds; ++round)
        waits.push_back(large.worstWaitDuring([&] { large.scan(); }));
    printRow({"another manager's longest get meanwhile", median(waits)}, kMilliseconds, 5e-3);
}

} // namespace

void measureAgent() {
    ShelfAgent small(1'000);
    ShelfAgent large(1'000'000);
    measureGets(small, large);
    measureThroughput(small);
    measureCreates(small, large);
    measureSubtrees(large);
    measureScans(large);
    printRow({"the runtime's memory for each instance", large.runtimeBytesPerInstance()}, kBytes,
             400);
}

} // namespace bench
