// The generated main program: its options, its start and its end.
#include "tests/support/agent/running_agent.h"
#include "tests/support/loopback.h"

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
    for (const char* line : {"CA: SESSION TO USE:\n", "CA: context.session = {\n",
                             "INIT SYSTEM OBJECT: DONE\n", "END OF GENERAL INIT\n"})
        EXPECT_THAT(trace, HasSubstr(line));
}

TEST(Program, FailedStartSaysWhyAndEndsWithStatusOne) {
    RunningAgent running(agentDirectory("standalone"));
    const std::pair<const char*, const char*> cases[] = {
        {"-q", "agent [-N nsap] [-T tsel] [-S ssel] [-P psel] [-x trace-level] [-m megabytes] "
               "[-d megabytes]\n"},
        {"-P 0x7g", "0x7g is invalid\n"},
        {"-m 0", "0 is invalid\n"},
        {"-d 12x", "12x is invalid\n"},
        {"-m -5", "-5 is invalid\n"},
        {"", "ca_init() returned "},                           // The address is taken.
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
