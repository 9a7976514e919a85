// For GoogleTest: a generated agent at a private local address, and its default manager.
#pragma once

#include "tests/support/agent/agent_process.h"
#include "tests/support/manager/manager.h"

#include <gmock/gmock.h>

namespace test {

inline const std::string kSystemClass = "2.9.3.2.3.13";

// SIGINT must end the agent in order, and no sanitizer may have spoken. Returns what it printed.
inline std::string expectCleanStop(AgentProcess& agent) {
    const Outcome outcome = agent.stop();
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    EXPECT_EQ(outcome.err, "");
    EXPECT_THAT(outcome.out, testing::EndsWith("\nCA: RELEASE SESSION\nCA: SHUTDOWN THE API\n"));
    return outcome.out;
}

// Until the agent answers the manager; throws, with what the agent wrote to its standard error,
// when it never does.
inline void awaitAnswer(Manager& manager, AgentProcess& agent) {
    if (!manager.awaitAgent())
        throw std::runtime_error("the agent does not answer: " + agent.stop().err);
}

// The name of the agent's system object.
inline Value systemOf(Manager& manager) {
    return manager.get({kSystemClass, localName({})}).result[MP_MANAGED_OBJECT_INSTANCE];
}

// Answers once it is constructed, and must stop cleanly on destruction.
struct RunningAgent {
    explicit RunningAgent(const std::string& madeIn, const AgentProcess::Options& options = {})
        : process(madeIn, options) {
        awaitAnswer(manager, process);
    }
    ~RunningAgent() { expectCleanStop(process); }

    Value system() { return systemOf(manager); }

    PrivateAddresses addresses;
    Manager manager;
    AgentProcess process;
};

} // namespace test
