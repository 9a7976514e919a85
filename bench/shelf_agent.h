// The agent that orvac writes for examples/shelf.gdmo, unedited, in a process of its own, and a
// manager that reaches it over TCP. Its discriminator forwards every notification to that manager,
// and its log keeps them all, wrapping when it is full.
#pragma once

#include "bench/client.h"
#include "tests/support/agent/agent_process.h"
#include "tests/support/loopback.h"
#include "tests/support/manager/manager.h"

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace bench {

// The timing functions return seconds for each request, and throw when one fails.
class ShelfAgent {
public:
    // The three shelves hold these parts of the instances.
    enum Shelf { Hundredth, Tenth, Remainder };

    // The circuit packs on each shelf.
    using Packs = std::array<int, 3>;

    // Creates that many instances, by requests.
    explicit ShelfAgent(int instances);

    // With these packs, and with a program that runs the agent, such as valgrind and its options.
    ShelfAgent(const Packs& packs, const std::vector<std::string>& launcher);

    // All attributes of a circuit pack that is drawn at random each time.
    double timeGets(int count);
    // Its pack type alone.
    double timeGetsOfOne(int count);

    // Where managers of the caller's own reach the agent, and the argument of a get of all
    // attributes of a circuit pack drawn at random, for them.
    test::Value address() const { return test::agentAddress(agentPort_.network()); }
    test::Value randomPackGet();

    // The ports in service of circuit packs, each changed once, until both the result and the
    // report of the change have come.
    double timeSets(int count);

    // Until both the result and the event report have come. The packs are deleted afterwards.
    double timeCreates(int count);

    // Free slots on the remainder shelf, for the two calls below.
    std::vector<int> freeSlots(int count);
    double timeCreates(const std::vector<int>& slots);
    void removePacks(const std::vector<int>& slots);

    // Returns the objects that answered. Only the packs in the first `kept` slots pass the
    // filter, when `kept` is not negative: see scan.
    int subtreeGet(Shelf shelf, int kept = -1);
    double timeSubtreeGet(Shelf shelf);

    // A wholeSubtree get of the system and all that it holds, which only the packs in the first
    // `kept` slots of each shelf pass, or all objects when `kept` is negative. Returns the objects
    // that answered.
    int scan(int kept = -1);
    double timeScan(int kept);

    // The longest that another manager waits for a get of one pack, one get after another, while
    // `work` runs.
    double worstWaitDuring(const std::function<void()>& work);

    // A request that the agent refuses, and that it handles through a path of its own: it marks
    // a point in the agent's work for a tool that watches it.
    void mark();

    pid_t pid() const { return process_.pid(); }
    const test::Scratch& directory() const { return process_.directory(); }

    // What the process grew by while it was filled, less the generated class's own data.
    double runtimeBytesPerInstance() const { return runtimeBytesPerInstance_; }

private:
    class PackRequest;

    test::Selection shelf(int number) const;
    static test::Value keeping(int kept);
    void change(const test::Selection& object, const std::string& id, const test::Value& value);
    void fill(Shelf shelf);
    void awaitResultAndReport(const test::Value& eventType);
    int drawPack(Shelf shelf);
    double residentBytes() const;

    test::ReservedPort agentPort_;
    test::ReservedPort managerPort_;
    test::AgentProcess process_;
    test::Manager manager_;
    Client client_;
    test::Value system_;
    Packs packs_;      // On each shelf. They are in the even slots.
    int setPacks_ = 0; // Those that have been changed, from the first.
    std::mt19937 random_;
    double runtimeBytesPerInstance_;
};

} // namespace bench
