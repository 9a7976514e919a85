// Runs the probe program: exit paths, the NLS catalogue and the trace file.

#include "kordelix/strings.h"
#include "tests/support/scratch.h"

#include <csignal>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// A shell reports a command killed by a signal as 128 plus the signal's number, so where SIGABRT
// is 6 an abort appears here as 134.
constexpr int kAborted = 128 + SIGABRT;

// GoogleTest builds a new fixture for each test. Runs within one test share its scratch files, so
// a later run meets the trace and backup that an earlier one left.
class Application : public testing::Test {
protected:
    // In the background, so that the shell adds no report of a signal to the program's output.
    test::Outcome run(const std::string& action, const std::string& settings = "") const {
        // `env` applies its assignments from left to right. The `settings` come last, so LC_ALL or
        // KD_TRACE_FILE given there replaces the default, while an inherited KD_TRACE is removed
        // first. `settings` and `action` enter the command unquoted, so a value with blanks needs
        // shellWord(). Only the shell's own error output is discarded, and the status of `wait`
        // becomes the status of the whole command.
        return scratch.run("ulimit -c 0; env -u KD_TRACE LC_ALL=C KD_TRACE_FILE=trace "
                           "KD_TRACE_FILE_BAK=backup " +
                           settings + " " + test::shellWord(PROBE) + " " + action +
                           " & wait $! 2>/dev/null");
    }

    // The texts of the entries, without their stamps and without the lines that name a file.
    Lines entries(const std::string& name = "trace") const {
        const std::string contents = scratch.read(name);
        Lines texts;
        // The sample stamp has 22 characters, and `sizeof` adds its terminating null. The 23 thus
        // also skips the blank after the colon. A shorter line would make substr() throw.
        for (const std::string_view line : kdSplit(contents, "\n"))
            if (!line.empty() && line[0] != '[')
                texts.emplace_back(line.substr(sizeof "12:34:56:123456 12345:"));
        return texts;
    }

    test::Scratch scratch;
};

TEST_F(Application, EndsThroughEachExitPath) {
    // The action exit0 ends with status 0 like ok, yet is expected in the trace as unsuccessful,
    // so only the trace tells the two apart. The aborting actions leave no entry. The memory
    // failure is reported on standard output, the fatal ones on standard error.
    const struct {
        const char* action;
        int status;
        const char* out;
        const char* err;
        Lines trace;
    } cases[] = {
        {"ok", 0, "", "", {"successful program exit"}}, // Its queued error is discarded.
        {"fail", 1, "", "", {"unsuccessful program exit"}},
        {"exit0", 0, "", "", {"unsuccessful program exit: status 0"}},
        {"exit7", 7, "", "", {"unsuccessful program exit: status 7"}},
        {"assert", kAborted, "", "", {}},
        {"softErr", kAborted, "", "", {}},
        {"memory", kAborted, "framework_probe:  Memory allocation failure.\n", "", {}},
        {"set256",
         1,
         "",
         "An invalid message catalogue set number `256' has been used.\n"
         "  This program cannot initialise - Abort.\n",
         {}},
        {"set2",
         1,
         "",
         "A duplicate message catalogue set `2' has been detected.\n"
         "  This program cannot initialise - Abort.\n",
         {}},
        {"fatal", 1, "", "Parameter `LC_ALL' has invalid syntax `C'.\n  Program will abort.\n", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.action);
        // A traced run starts the file anew, so entries() holds this run's entries alone: assert
        // expects none although exit7 has just left one.
        const test::Outcome outcome = run(each.action, "KD_TRACE=cae:LEV1");
        EXPECT_EQ(outcome.status, each.status);
        EXPECT_EQ(outcome.out, each.out);
        EXPECT_EQ(outcome.err, each.err);
        EXPECT_EQ(entries(), each.trace);
    }
}

TEST_F(Application, RefusesASecondObject) {
    const test::Outcome outcome = run("twice");
    EXPECT_EQ(outcome.status, kAborted);
    // Only the text of the failed condition is compared, as the rest of an assertion's report
    // depends on the build.
    EXPECT_THAT(outcome.err, HasSubstr("!instantiatedYet"));
}

TEST_F(Application, WarnsOfAnUnknownLocaleAndGoesOn) {
    // This LC_ALL follows the LC_ALL=C of run() and therefore wins.
    const test::Outcome outcome = run("ok", "LC_ALL=no_SUCH");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.err, StartsWith("warning: Failed to set the locale"));
}

TEST_F(Application, PrintsDefaultTextsWithoutACatalogue) {
    const test::Outcome outcome = run("messages");
    // Errors go to standard error, the other classes to standard output. The second line of a
    // located message repeats the location, so each line can be read alone.
    EXPECT_EQ(
        outcome.err,
        "framework_probe: \"a.mib\", line 12:Error: A duplicate message catalogue set `7' has been detected.\n"
        "framework_probe: \"a.mib\", line 12:    This program cannot initialise - Abort.\n");
    EXPECT_EQ(outcome.out, "framework_probe: Warning: Parameter `depth' has invalid syntax `12x'.\n"
                           "framework_probe: Note: *** Program `p' starting.\n"
                           "framework_probe:  *** Program terminating.\n");
}

TEST_F(Application, KeepsAndDropsMessagesAtSyncPoints) {
    const test::Outcome outcome = run("sync");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // D comes before B and C, the order that results when B and C are detached from the queue and
    // attached again behind D. The final count covers the five lines above it.
    EXPECT_EQ(outcome.out, "framework_probe:  *** Program `A' starting.\n"
                           "framework_probe:  *** Program `D' starting.\n"
                           "framework_probe:  *** Program `B' starting.\n"
                           "framework_probe:  *** Program `C' starting.\n"
                           "framework_probe:  *** Program `E' starting.\n"
                           "printed 5, errors 0\n");
}

TEST_F(Application, UsesOnlyTranslationsThatKeepTheConversions) {
    // Entries 103 and 300 are the usable ones. Entry 410 has %d where the default text takes a
    // string, and 411 has a %s although its default takes no argument. Formatting with such a text
    // would read arguments of the wrong type or none at all, and the %n in 210 would even write
    // through one.
    scratch.write("source", "$set 2\n"
                            "103 Satz %d ist zu 100%% doppelt.\n"
                            "210 %s %s %n\n"
                            "300 Fehler:\n"
                            "410 Programm %d beginnt.\n"
                            "411 Ende %s\n");
    ASSERT_EQ(scratch.run("LC_ALL=C gencat kordelix.cat source").status, 0);
    // The %N stands for the catalogue's name, so the file just generated is found in the working
    // directory.
    const test::Outcome outcome = run("messages", "NLSPATH=./%N.cat");
    EXPECT_EQ(outcome.err,
              "framework_probe: \"a.mib\", line 12:Fehler: Satz 7 ist zu 100% doppelt.\n");
    // Standard output must equal that of a run without NLSPATH: the refused translations fall back
    // to the default texts one by one, without giving up the whole catalogue.
    EXPECT_EQ(outcome.out, run("messages").out);
}

TEST_F(Application, TouchesTheTraceFilesOnlyWhenTracing) {
    scratch.write("trace", "old");
    scratch.write("backup", "old");
    run("traces");
    // The first run has no KD_TRACE at all and leaves both files alone. In the second it is set
    // but empty, which already empties the trace and removes the backup.
    EXPECT_EQ(scratch.read("trace") + scratch.read("backup"), "oldold");
    run("traces", "KD_TRACE=");
    EXPECT_EQ(scratch.read("trace"), "");
    EXPECT_FALSE(scratch.has("backup"));
}

TEST_F(Application, TracesWhatIsSelected) {
    // More than a hundred tokens, and an entry of more than a thousand characters.
    std::string manyTokens;
    for (int token = 0; token < 150; ++token)
        manyTokens += "none ";
    // Tokens are separated by blanks or tabs, and either side of the colon may be left out or be
    // `*`. Names must match in full: `ca` does not select `cae`, nor does LEV33 select LEV3. In
    // the last case 150 tokens select nothing and the 151st must still be honoured.
    const struct {
        std::string selection;
        Lines trace;
    } cases[] = {
        {"cae",
         {"construct KdAppCmdLineC", "successful program exit", "destroy KdAppCmdLineC",
          "destroy KdParamC", "destroy KdAppBaseC"}},
        {":LEV1", {"KdOsiOidC: dotNotationForm", "oid 1.2", "successful program exit"}},
        {"*:ERROR", {"failure"}},
        {" osiutil:*\tprobe:ERR,LEV1 ",
         {"KdOsiOidC: Constructor taking uint array", "KdOsiOidC: dotNotationForm", "oid 1.2",
          "failure"}},
        {"ca probe:LEV33", {}},
        {manyTokens + "probe:LEV2", {std::string(1500, 'x')}},
    };
    for (const auto& each : cases) {
        // The selections contain blanks, a tab and `*`, which the shell would split or expand
        // without the quoting.
        run("traces", "KD_TRACE=" + test::shellWord(each.selection));
        EXPECT_EQ(entries(), each.trace) << each.selection;
    }
}

TEST_F(Application, RotatesAfterTheEntryThatReachesTheLimit) {
    // The heading takes 12 characters and each entry 81. Two entries make 174, still below 200;
    // the third makes 255, so the file is moved to the backup and entry 4 opens a new one, without
    // a heading of its own.
    run("traces", "KD_TRACE=probe:LEV3 KD_TRACE_FILE_SIZE=200");
    EXPECT_THAT(
        scratch.read("backup"),
        MatchesRegex("\\[probe.cpp]\n([0-9:]{9}[ 0-9]{6} [ 0-9]{5}: entry [123]\\.{50}\n){3}"));
    EXPECT_THAT(entries(), ElementsAre(StartsWith("entry 4")));
    EXPECT_THAT(scratch.read("trace"), Not(HasSubstr("[")));

    // A negative size sets no limit, so all four entries stay together. Four, not five, also shows
    // that the entry left by the first run is gone.
    run("traces", "KD_TRACE=probe:LEV3 KD_TRACE_FILE_SIZE=-5");
    EXPECT_EQ(entries().size(), 4U);
}

TEST_F(Application, ReportsOnlyTheFirstFailureOfTheTraceFile) {
    // Several entries are due, but the failed open is reported once and the program still ends
    // normally.
    test::Outcome outcome = run("traces", "KD_TRACE=probe KD_TRACE_FILE=missing/trace");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err,
              "Kd error: No such file or directory (2) on trace/log file during open\n");

    outcome =
        run("traces", "KD_TRACE=probe:LEV3 KD_TRACE_FILE_SIZE=200 KD_TRACE_FILE_BAK=missing/b");
    EXPECT_EQ(outcome.err,
              "Kd error: No such file or directory (2) on trace/log file during rename\n");
    // The trace starts over even when the rename fails, so entries 1 to 3 are lost and the file
    // keeps to its limit.
    EXPECT_THAT(entries(), ElementsAre(StartsWith("entry 4")));
}

} // namespace
