// The generated main program: its options, its start and its end.
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

#include <sys/socket.h>

namespace test {
namespace {

using testing::HasSubstr;

TEST(Program, OptionsGiveTheAddressAndTheTrace) {
    const ReservedPort port;
    AgentProcess agent(agentDirectory("plant"),
                       {{"-N", port.network(), "-P", "0x6f4B7", "-S", "Prs", "-T", "0x434d4950",
                         "-x", "65535", "-m", "64", "-d", "10"}});
    Manager manager({.agent = address("oK", port.network()), .own = {}});
    ASSERT_TRUE(manager.awaitAgent());
    EXPECT_EQ(manager.get({kSystemClass, localName({}), firstLevelOnly()}).linked.size(), 2u);

    const std::string trace = expectCleanStop(agent);
    for (const std::string& line : std::vector<std::string>{
             "CA: SESSION TO USE:\n", "CA: listening at " + port.network() + '\n',
             "CA: context.session = {\n", "INIT SYSTEM OBJECT: DONE\n", "END OF GENERAL INIT\n"})
        EXPECT_THAT(trace, HasSubstr(line));
}

// Into a file, a line is there as soon as it is printed, not only when the agent ends.
TEST(Program, WritesItsOutputALineAtATime) {
    const ReservedPort port;
    AgentProcess agent(agentDirectory("plant"), {{"-N", port.network(), "-x", "1"}});
    ASSERT_TRUE(Manager({.agent = agentAddress(port.network()), .own = {}}).awaitAgent());
    EXPECT_THAT(agent.directory().read("stdout"),
                HasSubstr("CA: listening at " + port.network() + '\n'));
    expectCleanStop(agent);
}

TEST(Program, FailedStartSaysWhyAndEndsWithStatusOne) {
    RunningAgent running(agentDirectory("standalone"));
    const ReservedPort taken;
    listen(taken.socket(), 1);
    const std::string network = taken.network(), selector(65, 'p');
    const std::pair<std::string, std::string> cases[] = {
        {"-q", "agent [-N nsap] [-T tsel] [-S ssel] [-P psel] [-x trace-level] [-m megabytes] "
               "[-s megabytes] [-d megabytes]\n"},
        {"-P 0x7g", "0x7g is invalid\n"},
        {"-m 0", "0 is invalid\n"},
        {"-s 1.5", "1.5 is invalid\n"},
        {"-d 12x", "12x is invalid\n"},
        {"-m -5", "-5 is invalid\n"},
        {"", // The selectors are those of the agent that runs.
         "/rfc1-Prs-CMIP: Address already in use)\nca_init() returned 2\n"},
        {"-N " + network, "CA: can not bind the session: another application is already listening "
                          "at this address (" +
                              network + ": Address already in use)\nca_init() returned 2\n"},
        {"-N 127.0.0.1",
         "(the network address \"127.0.0.1\" is not host:port)\nca_init() returned 2\n"},
        {"-P " + selector,
         "(the presentation selector has 65 octets, more than 64)\nca_init() returned 2\n"},
        {"-P free", "general_init: call to ns_init failed\n"}, // No config.ns is here.
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome =
            Scratch().run(shellWord(agentDirectory("plant") + "/agent") + ' ' + arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.out + outcome.err, HasSubstr(message));
        EXPECT_THAT(outcome.err, testing::Not(HasSubstr("Sanitizer")));
    }
}

TEST(Program, InterruptAmidRequestsEndsItInOrder) {
    RunningAgent agent(agentDirectory("plant"));
    const Value everything = getArgument({kSystemClass, agent.system(), wholeSubtree()});
    for (int i = 0; i < 500; ++i)
        agent.manager.send(everything);
}

} // namespace
} // namespace test
