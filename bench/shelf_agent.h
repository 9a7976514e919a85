// The agent that orvac writes for examples/shelf.gdmo, unedited, in a process of its own, and a
// manager that reaches it over TCP. Its discriminator forwards every notification to that manager,
// and its log keeps them all, wrapping when it is full.
#pragma once

#include "bench/client.h"
#include "tests/support/agent/agent_process.h"
#include "tests/support/loopback.h"
#include "tests/support/manager/manager.h"

#include <array>
#include <random>

namespace bench {

// The timing functions return seconds for each request, and throw when one fails.
class ShelfAgent {
public:
    // The three shelves hold these parts of the instances.
    enum Shelf { Hundredth, Tenth, Remainder };

    // Creates that many instances, by requests.
    explicit ShelfAgent(int instances);

    // All attributes of a circuit pack that is drawn at random each time.
    double timeGets(int count);

    // Until both the result and the event report have come. The packs are deleted afterwards.
    double timeCreates(int count);

    double timeSubtreeGet(Shelf shelf);

    // What the process grew by while it was filled, less the generated class's own data.
    double runtimeBytesPerInstance() const { return runtimeBytesPerInstance_; }

private:
    class PackRequest;

    test::Selection shelf(int number) const;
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
    std::array<int, 3> packs_; // On each shelf. They are in the even slots.
    std::mt19937 random_;
    double runtimeBytesPerInstance_;
};

} // namespace bench
