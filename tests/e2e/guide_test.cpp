// The guide of the manager's side: the code that it quotes is the code that runs, and what it shows
// is what comes of it.
#include "tests/support/agent/running_agent.h"
#include "tests/support/kit.h"
#include "tests/support/loopback.h"

#include <sstream>

namespace test {
namespace {

using testing::HasSubstr;

// The fenced blocks of a guide in one language, each with its lines and without its fences.
std::vector<std::string> blocks(const std::string& guide, const std::string& language) {
    std::vector<std::string> found;
    std::istringstream lines(guide);
    std::string line, block;
    bool inside = false, wanted = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("```")) {
            if (inside && wanted)
                found.push_back(block);
            wanted = !inside && line == "```" + language;
            inside = !inside;
            block.clear();
        } else if (inside) {
            block += line + '\n';
        }
    }
    return found;
}

std::vector<std::string> guideBlocks(const std::string& language) {
    return blocks(readFile(sourcePath("docs/managing-an-agent.md")), language);
}

// The one block that begins with the text and holds the other.
std::string blockWith(const std::vector<std::string>& all, const std::string& start,
                      const std::string& holding = "") {
    std::vector<std::string> matching;
    for (const std::string& block : all)
        if (block.starts_with(start) && block.find(holding) != std::string::npos)
            matching.push_back(block);
    if (matching.size() != 1)
        throw std::runtime_error("not one block begins with " + start);
    return matching[0];
}

std::string compiler() {
    return sanitizerFlags().empty() ? "gcc" : "gcc " + sanitizerFlags();
}

// The agent of the example model, with the alarm that the agent's guide raises in it.
std::string makeAlarmingAgent(const Scratch& scratch) {
    const auto code = blocks(readFile(sourcePath("docs/writing-an-agent.md")), "c");
    const std::string where = "/* circuitPack.c, after the includes */\n";
    const std::string function = blockWith(code, where, "reportFailure").substr(where.size());
    const std::string inRestart = "/* circuitPack.c, in circuitPack_restart */\n";
    const std::string call = blockWith(code, inRestart).substr(inRestart.size());

    const Outcome generated =
        scratch.run("mkdir agent && " + shellWord(kitPath("quaro/bin/orvac")) + " -o agent " +
                    shellWord(sourcePath("examples/shelf.gdmo")));
    if (generated.status != 0)
        throw std::runtime_error(generated.out + generated.err);
    std::string source = scratch.read("agent/circuitPack.c");
    const std::string action = "Implement the action here.\n\t*/\n";
    const std::size_t includes = source.rfind("#include");
    const std::size_t restart = source.find("OM_return_code circuitPack_restart(");
    if (includes == std::string::npos || restart == std::string::npos ||
        source.find(action, restart) == std::string::npos)
        throw std::runtime_error("circuitPack.c has not the places that the guide names");
    source.insert(source.find(action, restart) + action.size(), call);
    source.insert(source.find('\n', includes) + 1, '\n' + function);
    scratch.write("agent/circuitPack.c", source);

    const Outcome made = scratch.run("make -s -C agent CC=" + shellWord(compiler()));
    if (made.status != 0)
        throw std::runtime_error(made.out + made.err);
    return scratch.path("agent");
}

TEST(ManagingGuide, QuotesTheExampleManager) {
    const std::string source = readFile(sourcePath("examples/manager/alarms.c"));
    const std::string where = "/* alarms.c */\n";
    int quoted = 0;
    for (const std::string& block : guideBlocks("c")) {
        ASSERT_TRUE(block.starts_with(where)) << block;
        EXPECT_THAT(source, HasSubstr(block.substr(where.size())));
        ++quoted;
    }
    EXPECT_EQ(quoted, 4);
}

// Over TCP, through recorders, as the guide's tshark sees it: the agent at 10102, the manager at
// 10103.
TEST(ManagingGuide, AlarmsReachTheManagerThatAsksForThem) {
    const Scratch scratch;
    const std::string agentDirectory = makeAlarmingAgent(scratch);
    const ReservedPort agentPort, managerPort;
    Recorder operations(agentPort.number()), events(managerPort.number());
    AgentProcess agent(agentDirectory, {{"-N", agentPort.network()}, events.port().network()});
    ASSERT_TRUE(Manager({.agent = agentAddress(agentPort.network()), .own = {}}).awaitAgent());

    const Outcome outcome =
        Scratch().run(shellWord(EXAMPLE_ALARMS) + ' ' + operations.port().network() + ' ' +
                      managerPort.network());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    ASSERT_TRUE(outcome.out.starts_with('\n')) << outcome.out;
    EXPECT_EQ(outcome.out.substr(1), blockWith(guideBlocks("text"), "CREATE a discriminator"));
    expectCleanStop(agent);

    const std::string command = blockWith(guideBlocks("sh"), "tshark -i lo ");
    const std::string options = command.substr(std::string("tshark -i lo ").size());
    const std::string operationsSeen = operations.tshark(options, 10102);
    for (const std::string operation :
         {"Invoke m_Create", "Invoke m_Set_Confirmed", "Invoke m_Action_Confirmed",
          "Invoke m_Linked_Reply", "Invoke m_Delete"})
        EXPECT_THAT(operationsSeen, HasSubstr(operation));
    // The alarm comes confirmed, from the discriminator that the manager has made, and the others
    // unconfirmed, from the default one.
    const std::string eventsSeen = events.tshark(options, 10103);
    EXPECT_THAT(eventsSeen, HasSubstr("Invoke m_EventReport_Confirmed"));
    EXPECT_THAT(eventsSeen, HasSubstr("Invoke m_EventReport\n"));
    EXPECT_EQ(events.tshark("-Y cmip", 10103), "") << "tshark decodes that port without -d";
    EXPECT_EQ(operations.tshark("-V -Y _ws.malformed"), "");
    EXPECT_EQ(events.tshark("-V -Y _ws.malformed"), "");
}

// A root that is not the kit's user could still write into it: it must not have changed at all.
TEST(ManagingGuide, ExampleManagerIsBuiltFromACopyOfTheInstalledKit) {
    const Scratch scratch;
    const std::string kit = scratch.path("kit/VORWconn");
    ASSERT_EQ(scratch.run("cmake --install " + shellWord(BUILD_DIR) + " --prefix kit").status, 0);
    scratch.write("home/.profile", "");
    ASSERT_EQ(scratch.run("chmod -R a-w kit && touch installed").status, 0);
    struct Writable {
        const Scratch& scratch;
        ~Writable() { scratch.run("chmod -R u+w kit"); }
    } writable{scratch};

    const std::string environment = "export KIT=" + shellWord(kit) +
                                    " HOME=" + shellWord(scratch.path("home")) +
                                    " CC=" + shellWord(compiler()) + "\n";
    const Outcome built =
        scratch.run(environment + blockWith(guideBlocks("sh"), "cp -R \"$KIT/share/examples"));
    EXPECT_EQ(built.status, 0) << built.out << built.err;
    EXPECT_TRUE(scratch.has("home/manager/manager"));
    EXPECT_TRUE(scratch.has("home/manager/alarms"));

    const Outcome inPlace = scratch.run(environment + "make -C \"$KIT/share/examples/manager\"");
    EXPECT_NE(inPlace.status, 0);
    EXPECT_THAT(inPlace.err, HasSubstr("Build a copy of your own: cp -R " + kit +
                                       "/share/examples/manager ~/manager && make -C ~/manager "
                                       "KITDIR=" +
                                       kit));
    EXPECT_EQ(scratch.run("find kit -newer installed").out, "");
}

} // namespace
} // namespace test
