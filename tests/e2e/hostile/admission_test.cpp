// Connections that never associate, against a generated agent over TCP.
#include "platform/xmp/socket.h"
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

#include <sys/resource.h>
#include <sys/socket.h>

#include <chrono>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

xmp::Address addressOf(const Value& address) {
    return xmp::readAddress(Public(address).object()).value();
}

// Those of this process, which holds the hostile ends.
void raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

struct Crowd {
    const char* name;
    int connections;
    std::vector<std::string> launcher; // Of the agent.
};

// The sanitizers need descriptors of their own to check the agent.
const Crowd kCrowds[] = {
    {"idle and trickling", 600, {}},
#ifndef __SANITIZE_ADDRESS__
    {"beyond the agent's descriptors", 150, {"sh", "-c", "ulimit -n 64 && exec \"$0\" \"$@\""}},
#endif
};

TEST(Admission, ANewcomerIsServedWithinTwoSecondsBesideHundredsOfHostileConnections) {
    raiseDescriptorLimit();
    for (const Crowd& crowd : kCrowds) {
        SCOPED_TRACE(crowd.name);
        PrivateAddresses addresses;
        const ReservedPort port;
        const Value address = agentAddress(port.network());
        AgentProcess agent(agentDirectory("plant"),
                           {.arguments = {"-N", port.network()}, .launcher = crowd.launcher});
        Manager associated({.agent = address, .own = {}});
        ASSERT_TRUE(associated.awaitAgent());

        std::vector<xmp::FileDescriptor> hostile;
        for (int i = 0; i < crowd.connections; ++i) {
            hostile.push_back(xmp::connectTo(addressOf(address)).socket);
            if (i % 2 == 1) // The first octets of a packet.
                send(hostile.back().number(), "\3\0", 2, MSG_NOSIGNAL);
        }
        const auto begun = Clock::now();
        Manager newcomer({.agent = address, .own = {}});
        EXPECT_TRUE(newcomer.get({kSystemClass, localName({})}).ok());
        EXPECT_LT(Clock::now() - begun, 2s);
        EXPECT_TRUE(associated.get({kSystemClass, localName({})}).ok());
        hostile.clear();
        expectCleanStop(agent);
    }
}

} // namespace
} // namespace test
