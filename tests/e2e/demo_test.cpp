// The example, the way in which a newcomer meets it.
#include "tests/support/agent/running_agent.h"
#include "tests/support/kit.h"
#include "tests/support/loopback.h"

namespace test {
namespace {

using testing::HasSubstr;

std::string dialogue() {
    return readFile(sourcePath("examples/dialogue.txt"));
}

struct InstalledDemo : testing::TestWithParam<std::string> {};

TEST_P(InstalledDemo, RunsFromAMovedPrefix) {
    const Scratch scratch;
    // The libraries' sanitizers are gcc's, whose run time a program of clang must be given.
    std::string compiler = GetParam();
    if (!sanitizerFlags().empty())
        compiler += GetParam() == "gcc" ? ' ' + sanitizerFlags()
                                        : " -Qunused-arguments -Wl,--no-as-needed -lasan -lubsan";
    const Outcome outcome = scratch.run(
        "cmake --install " + shellWord(BUILD_DIR) + " --prefix first && mv first 'then moved' && " +
        "CC=" + shellWord(compiler) + ' ' + shellWord(sourcePath("scripts/run-demo")) +
        " 'then moved/VORWconn' demo");

    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_THAT(outcome.out, HasSubstr(dialogue()));
    EXPECT_THAT(outcome.out, HasSubstr("CA: SHUTDOWN THE API\n"));
    EXPECT_THAT(outcome.out, HasSubstr("source is in " + scratch.path("demo/agent\n")));
    EXPECT_THAT(scratch.run("ldd demo/agent/agent").out,
                HasSubstr(scratch.path("then moved/VORWconn/lib/libquaro.so")));
}

INSTANTIATE_TEST_SUITE_P(Compilers, InstalledDemo, testing::Values("gcc", "clang"),
                         [](const auto& each) { return each.param; });

TEST(Demo, TsharkFindsNoMalformedFrame) {
    const ReservedPort agentPort, managerPort;
    Recorder operations(agentPort.number()), events(managerPort.number());
    AgentProcess agent(agentDirectory("shelf"),
                       {{"-N", agentPort.network()}, events.port().network()});
    ASSERT_TRUE(Manager({.agent = agentAddress(agentPort.network()), .own = {}}).awaitAgent());

    const Outcome outcome =
        Scratch().run(shellWord(EXAMPLE_MANAGER) + ' ' + operations.port().network() + ' ' +
                      managerPort.network());
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.out, testing::EndsWith(dialogue()));
    expectCleanStop(agent);

    const std::string count = "-T fields -e _ws.col.Info | grep -o 'Invoke m_[A-Za-z_]*' | "
                              "LC_ALL=C sort | uniq -c | xargs";
    EXPECT_EQ(operations.tshark(count),
              "1 Invoke m_Action_Confirmed 3 Invoke m_Create 2 Invoke m_Delete 4 Invoke m_Get "
              "7 Invoke m_Linked_Reply 2 Invoke m_Set_Confirmed\n");
    EXPECT_EQ(events.tshark(count), "9 Invoke m_EventReport\n");
    EXPECT_EQ(operations.tshark("-V -Y _ws.malformed"), "");
    EXPECT_EQ(events.tshark("-V -Y _ws.malformed"), "");
}

} // namespace
} // namespace test
