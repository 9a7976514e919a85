// Which files a run writes, and what becomes of their earlier versions.
#include "tests/backend/generation.h"
#include "tests/support/kit.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// In the order of LC_ALL=C and with single blanks, because it is compared with what list()
// returns.
constexpr const char* kAllFiles =
    "Makefile Makefile.vars agent.c asn1.c asn1.h box.c box.h config.ns dmi_config.c dmi_config.h "
    "ident.c ident.h init.c init.h metadata.c metadata.h system.c system.h";

class Commit : public Generation {
protected:
    // Every test starts with this one-class model in m.gdmo; some overwrite it.
    Commit() { writeModel("m.gdmo", boundClass("box")); }

    // Marks every file as the user's, and keeps a copy in "mine".
    void editAll() { dir.run("for f in out/*; do echo mine >>$f; done; cp -r out mine"); }
};

// With -n nothing is written, with -A just the two ASN.1 files, and without either the whole
// agent. The directory is emptied in between, so that the last list owes nothing to the run
// before.
TEST_F(Commit, WritesWhatTheOptionsAskFor) {
    EXPECT_THAT(generate("-n -A m.gdmo"), Not(HasSubstr("Generating")));
    EXPECT_EQ(list(), "");

    EXPECT_THAT(generate("-t ignored -A m.gdmo"),
                HasSubstr("Note: Generating ASN.1 encoder/decoder...\n"));
    EXPECT_EQ(list(), "asn1.c asn1.h");

    dir.run("rm out/*");
    EXPECT_THAT(generate("m.gdmo"), HasSubstr("Note: Generating agent skeleton...\n"));
    EXPECT_EQ(list(), kAllFiles);
}

// Three states are kept apart: `first` is the untouched output, `mine` the edited one, and out/old
// what the second run put aside.
TEST_F(Commit, KeepsTheEarlierVersionsUnlessToldNotTo) {
    generate("m.gdmo");
    dir.run("cp -r out first");
    editAll();

    generate("m.gdmo");
    EXPECT_EQ(dir.run("diff -r mine out/old").status, 0);
    // The directory `old` is left out of the comparison, as `first` has none.
    EXPECT_EQ(dir.run("diff -r -x old first out").out, "") << "two runs must write the same bytes";
    EXPECT_EQ(dir.run("stat -c %a out/old").out, "700\n");

    // After a run with -b no earlier versions are left in `old`.
    generate("-b m.gdmo");
    EXPECT_EQ(list("old"), "");
}

// Each obstacle stops the run at another point, and afterwards the directory must equal `mine`
// again, edits included.
TEST_F(Commit, RestoresEveryFileAfterAFailure) {
    generate("m.gdmo");
    editAll();
    // On Linux, error 21 is EISDIR, from a directory that sits where a file has to go, and 28 is
    // ENOSPC, which /dev/full returns for each write.
    const std::pair<const char*, const char*> failures[] = {
        {"mkdir out/,Makefile", "Cannot write to file `out/,Makefile' (error code 21)."},
        {"ln -s /dev/full out/,box.c", "Cannot write to file `out/,box.c' (error code 28)."},
        {"mkdir -p out/old/init.c", "Cannot write to file `out/init.c' (error code 21)."}};
    for (const auto& [obstacle, error] : failures) {
        dir.run(obstacle);
        const test::Outcome outcome = run("-b m.gdmo");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "Error: " + std::string(error) + "\n");
        EXPECT_THAT(outcome.out, HasSubstr("File `out/box.h' was modified. It is now restored."));
        // One command clears up after all three cases, so some of its rmdir calls fail and its
        // status is not looked at. The link out/,box.c is not removed here: the run itself must
        // have done that, or diff would report it.
        dir.run("rmdir out/,Makefile out/old/init.c; rmdir out/old");
        EXPECT_EQ(dir.run("diff -r mine out").out, "") << obstacle;
    }
}

// The text of `bare` ends in ";;" and has no "@", so it gets no REGISTERED AS clause.
TEST_F(Commit, WritesNothingForAnAttributeWithoutRegistration) {
    const std::string bare =
        "bare ATTRIBUTE WITH ATTRIBUTE SYNTAX Attribute-ASN1Module.SimpleNameType;;";
    // The class reaches the attribute directly, and then through a group.
    for (const char* contents : {"ATTRIBUTES bare GET;", "ATTRIBUTE GROUPS group;"}) {
        writeModel("m.gdmo", managedClass("box", contents) + bare +
                                 "group ATTRIBUTE GROUP GROUP ELEMENTS bare; FIXED; @");
        const test::Outcome outcome = run("m.gdmo");
        EXPECT_EQ(outcome.status, 1) << contents;
        EXPECT_THAT(outcome.err, HasSubstr("Attribute `bare'")) << contents;
        EXPECT_EQ(list(), "");
    }
}

// An error that leaves its step to go on, in the model's files or in an earlier file.
TEST_F(Commit, WritesNothingAfterAnyError) {
    // N defines T but not BMPString, so the second import cannot be resolved.
    writeModel("m.gdmo", boundClass("box") +
                             "M DEFINITIONS ::= BEGIN IMPORTS T, BMPString FROM N; U ::= T END "
                             "N DEFINITIONS ::= BEGIN T ::= INTEGER END");
    // The error has to count under -n too, where no file would be written anyway.
    for (const char* arguments : {"m.gdmo", "-A m.gdmo", "-n m.gdmo"}) {
        const test::Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.err, HasSubstr("Error: Type inconsistency of `BMPString'"));
        EXPECT_EQ(list(), "") << arguments;
    }
}

// A script in the place of trelvix echoes its arguments and then the sorted names in the list,
// which is its $2 after -l. The line "stale" must not show up among them.
TEST_F(Commit, MergesWithAFreshListOfItsOwn) {
    generate("m.gdmo");
    dir.write("out/mergelist", "stale\n");
    dir.write("bin/trelvix", "#!/bin/sh\necho \"$@\"; echo $(LC_ALL=C sort $2)\n");
    const test::Outcome merged =
        dir.run("chmod +x bin/*; PATH=$PWD/bin:$PATH; cd out; make -s merge");
    EXPECT_EQ(merged.out, "-l ./mergelist ./old ./new .\n" + list("new") + "\n");
    EXPECT_EQ(list(), "Makefile Makefile.vars config.ns new");
}

// The directory's name is full of characters that the shell or make would act on. If either did,
// `touch` would leave a file called bad.
TEST_F(Commit, BuildsAgainstAKitUnderAnyPrefix) {
    const std::string base = test::shellWord("a b,#$(touch bad)`touch bad`'\";\\#*");
    ASSERT_EQ(
        dir.run("mkdir " + base + " && cp -r " + test::shellWord(test::kitPath("")) + ' ' + base)
            .status,
        0);
    EXPECT_EQ(test::runOrvacAs(base + "/VORWconn/quaro/bin/orvac", dir, "-o out m.gdmo").status, 0);

    const test::Outcome made =
        dir.run("make -j4 -C out LDFLAGS=" + test::shellWord(test::sanitizerFlags()));
    EXPECT_EQ(made.err, "");
    EXPECT_FALSE(dir.has("out/bad"));
    // An invalid argument is enough to show that the linked agent starts, and it makes the program
    // end by itself.
    const test::Outcome started = dir.run("cd out && ./agent -P 0x7g");
    EXPECT_EQ(started.status, 1);
    EXPECT_EQ(started.err, "0x7g is invalid\n");
}

} // namespace
