/*
 * Checks how the command line is read, how a fatal signal ends the run and how the program finds
 * its own directory. The first test starts orvac as a process and looks at its exit status and the
 * beginning of its output. The others call Options, RvGdmoParserC and Packaging directly. Options
 * is static, so each parse has to start again from the defaults.
 */
#include "backend/options.h"
#include "backend/packaging.h"
#include "parser/load_pipeline.h"
#include "tests/support/orvac.h"

#include <csignal>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

TEST(CommandLine, IsRefusedOrAnsweredBeforeAnyFileIsRead) {
    constexpr const char* kUsage = "Error: Invalid command line syntax\n";
    // Options end at the first file name, so the -f after a.gdmo is taken as a file. A missing
    // output directory is an error even when just the version is wanted, while a missing -I
    // directory is a warning and the run still ends with 0.
    const struct {
        const char* arguments;
        int status;
        const char* start;
    } cases[] = {
        {"", 1, kUsage},
        {"-d x a.gdmo", 1, kUsage},
        {"-q a.gdmo", 1, kUsage},
        {"-n -I", 1, kUsage},
        {"-f", 0, "    Frontend Version: "},
        {"-f -o missing", 1, "Error: Can't access the directory `missing'.\n"},
        {"-t x -o missing a.gdmo", 1, "Error: Can't access the directory `missing'.\n"},
        {"-n a.gdmo -f", 1, "Error: Cannot open `-f' (No such file or directory).\n"},
        {"-n -I missing a.gdmo", 0, "Warning: `missing' does not exist.\n"},
    };
    const test::Scratch directory;
    directory.write("a.gdmo", "");
    for (const auto& each : cases) {
        const test::Outcome outcome = test::runOrvac(directory, each.arguments);
        EXPECT_EQ(outcome.status, each.status) << each.arguments;
        EXPECT_THAT(outcome.err + outcome.out, testing::StartsWith(each.start));
    }
}

// Takes the words by value because argv needs writable characters. They are gone after the return,
// so the checks that follow rely on Options having its own copies.
void parse(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    Options::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, SteersGeneration) {
    // -n occurs twice and neither counts: one directly follows -m, the other comes after the file
    // name. Of the two -e options the later wins, and its value may be attached or a word of its
    // own.
    parse({"orvac", "-Ab", "-e", "first", "-m", "-n", "-eall", "-o", "/", "file", "-n"});
    EXPECT_TRUE(Options::GenerateAsn1Only);
    EXPECT_FALSE(Options::BackupRequired);
    EXPECT_FALSE(Options::CheckSyntaxOnly);
    EXPECT_EQ(Options::ClassFileName, "all");
    EXPECT_EQ(Options::OutputDir(), "/");

    // Must undo the settings of the first call, down to the output directory.
    parse({"orvac", "-n"});
    EXPECT_TRUE(Options::CheckSyntaxOnly && Options::BackupRequired && !Options::GenerateAsn1Only);
    EXPECT_EQ(Options::OutputDir(), ".");
}

TEST(FatalSignalDeathTest, EndsTheRunWithThreeLines) {
    // EXPECT_EXIT runs the statement in a child process, so handlers and signal leave the test
    // program alone. The pattern is anchored at both ends and thus allows no further output.
    for (const int fatal : {SIGILL, SIGFPE, SIGBUS, SIGSEGV, SIGABRT})
        EXPECT_EXIT((RvGdmoParserC::AvoidCore(), std::raise(fatal)), testing::ExitedWithCode(1),
                    "^Unexpected signal received!\nDo you have enough memory\\?\nExiting...\n$");
}

TEST(Packaging, FindsAProgramAsAShellWould) {
    const test::Scratch directory;
    for (const char* file : {"real/tool", "data/link"})
        directory.write(file, "");
    // Only real/tool becomes executable, so the search must pass over data/link. bin/link leads to
    // the tool through a relative link.
    directory.run("chmod u+x real/tool && mkdir bin && ln -s ../real/tool bin/link");
    // The physical path, without its newline, since the results are compared as text.
    const std::string root = directory.run("pwd -P | tr -d '\\n'").out;
    ASSERT_EQ(chdir((root + "/real").c_str()), 0);
    const auto found = [](const std::string& command, const std::string& searchPath) {
        const auto program = Packaging::find_run_directory(command, searchPath);
        // On failure errno is read at once, before another call can change it.
        return program ? program->directory + ' ' + program->baseName : std::to_string(errno);
    };

    // The link is followed one step and its relative target is joined to bin, hence the
    // /bin/../real that stays in the result. Commands with a slash, below, ignore the search path,
    // and an empty search path means the current directory.
    EXPECT_EQ(found("link", "../data:" + root + "/bin"), root + "/bin/../real tool");
    EXPECT_EQ(found(root + "/real/tool", "ignored"), root + "/real tool");
    EXPECT_EQ(found("./tool", "ignored"), root + "/real tool");
    EXPECT_EQ(found("tool", ""), root + "/real tool");
    EXPECT_EQ(found("real", root), std::to_string(EACCES));
    EXPECT_EQ(found("", root), std::to_string(EINVAL));
    EXPECT_EQ(found(std::string(1024, 'x'), root), std::to_string(ENAMETOOLONG));
    ASSERT_EQ(chdir("/"), 0);
}

} // namespace
