// Which files a run reads, in which order and into which documents.
#include "tests/support/kit.h"
#include "tests/support/loaded_model.h"
#include "tests/support/orvac.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kTop = "top MANAGED OBJECT CLASS REGISTERED AS { 2 9 3 2 3 14 };\n";

// The superclass goes in as written, so a caller can pass a plain label, one with a document
// before it, such as "B2":top, or a label that does not exist. The result is one line, and text
// added after it starts on the next.
std::string boxBelow(const std::string& superclass) {
    return "box MANAGED OBJECT CLASS DERIVED FROM " + superclass + "; REGISTERED AS { 1 1 };\n";
}

// GoogleTest builds a new fixture object for each test, so files written to dir by one test are
// not seen by the next.
class Loading : public testing::Test {
protected:
    test::Outcome run(const std::string& arguments) const {
        // With -z and no -I a run reads no INDEX file, so a test decides by itself which
        // definitions can be found. Tests that need the kit's own definitions call runOrvac or
        // runOrvacAs without -z instead.
        return test::runOrvac(dir, "-n -z " + arguments);
    }

    // The notes of a run that must succeed.
    std::string loads(const std::string& arguments) const {
        const test::Outcome outcome = run(arguments);
        // These checks are not fatal, so the output is returned even after a failure and the
        // caller's comparison is reported too.
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        return outcome.out;
    }

    // The errors of a run that must fail.
    std::string refuses(const std::string& arguments) const {
        const test::Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 1);
        // Holds the errors alone. A test that also needs the notes of a failing run calls run()
        // and looks at both streams.
        return outcome.err;
    }

    test::Scratch dir;
};

TEST_F(Loading, TakesTheCommandLinesFilesOnceEachAndWritesNothing) {
    dir.write("b.gdmo", boxBelow("top") + "M DEFINITIONS ::= BEGIN T ::= GraphicString END");
    dir.write("a.gdmo", kTop);
    dir.write("empty.gdmo", "");
    // b.gdmo comes before a.gdmo although box derives from top, so a reference may point to a file
    // that is read later. ./b.gdmo is the same file as b.gdmo under another spelling and gets no
    // second note, and an empty file is no error.
    EXPECT_EQ(loads("b.gdmo empty.gdmo a.gdmo ./b.gdmo"), "Note: Loading `b.gdmo'.\n"
                                                          "Note: Loading `empty.gdmo'.\n"
                                                          "Note: Loading `a.gdmo'.\n");
    // The exact listing shows that a run with -n leaves no file behind.
    EXPECT_EQ(dir.run("ls").out, "a.gdmo\nb.gdmo\nempty.gdmo\n");

    const std::string verbose = loads("-v a.gdmo b.gdmo");
    for (const char* note : {"Template `box' recognised.", "ASN.1 module recognised.",
                             "line 2:Note: Assignment `T' checked.", "Assignment `box' checked."})
        EXPECT_THAT(verbose, HasSubstr(note));
    EXPECT_EQ(refuses("a.gdmo missing.gdmo"),
              "Error: Cannot open `missing.gdmo' (No such file or directory).\n");
}

TEST_F(Loading, FindsDocumentsAndModulesThroughTheIndex) {
    // "B1" and "B2" share base.gdmo and so name one document, and "B1" also has more.gdmo, which
    // therefore loads as part of base though its own entry gives no such name. Nothing refers to
    // Unused, so its entry must not lead to a load; unused.asn is not even written here.
    dir.write("lib/INDEX", "\"B1\" base.gdmo base\n\"B2\" base.gdmo\n\"B1\" more.gdmo\n"
                           "M m.asn\nN n.asn\nUnused unused.asn\n");
    dir.write("lib/base.gdmo",
              std::string("MODULE \"B1\"\n") + kTop + "id ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T;;");
    // id has no document name before it and is defined in base.gdmo, so it resolves only if both
    // files belong to the same document.
    dir.write("lib/more.gdmo", "other ATTRIBUTE DERIVED FROM id;;");
    // The import is the one reference to N, so n.asn is found by way of m.asn and not from a
    // template.
    dir.write("lib/m.asn", "M DEFINITIONS ::= BEGIN IMPORTS U FROM N; T ::= U END");
    dir.write("lib/n.asn", "N DEFINITIONS ::= BEGIN U ::= INTEGER END");
    dir.write("box.gdmo", boxBelow("\"B2\":top") + "x ATTRIBUTE DERIVED FROM \"B1\":other;;");

    // Printed after each of the two files of the document, hence used twice below.
    const std::string names = "Note:    Name:  \"B1\"\nNote:    Alias: \"B2\"\n";
    EXPECT_EQ(loads("-I lib box.gdmo"), "Note: Loading `box.gdmo'.\n"
                                        "Note: Loading `lib/base.gdmo' as `base'.\n" +
                                            names + "Note: Loading `lib/more.gdmo' as `base'.\n" +
                                            names +
                                            "Note: Loading `lib/m.asn'.\n"
                                            "Note: Loading `lib/n.asn'.\n");
    // The same input without -I lib: the INDEX is what makes the document known.
    EXPECT_THAT(refuses("box.gdmo"), HasSubstr("Unresolved reference to GDMO template `top'."));
}

TEST_F(Loading, NamesTheDocumentOrModuleThatNothingGives) {
    // Lists a document that no case asks for. The runs with -I lib therefore read an INDEX and
    // still find nothing, and the note must name the directory searched.
    dir.write("lib/INDEX", "\"Other\" other.gdmo\n");
    dir.write("box.gdmo", boxBelow("\"Nowhere\":top"));
    dir.write("a.gdmo", "a ATTRIBUTE WITH ATTRIBUTE SYNTAX Elsewhere.T; REGISTERED AS { 1 2 };");
    const struct {
        const char *file, *options, *note, *error;
    } cases[] = {
        {"box.gdmo", "",
         "Note: No input file gives the document \"Nowhere\", and no INDEX file was read.\n",
         "Unresolved reference to GDMO template `top'."},
        {"box.gdmo", "-I lib",
         "Note: No input file and no INDEX file gives the document \"Nowhere\"; searched: lib.\n",
         "Unresolved reference to GDMO template `top'."},
        {"a.gdmo", "",
         "Note: No input file gives the ASN.1 module Elsewhere, and no INDEX file was read.\n",
         "ASN.1 symbol `T' not defined."},
        {"a.gdmo", "-I lib",
         "Note: No input file and no INDEX file gives the ASN.1 module Elsewhere; searched: lib.\n",
         "ASN.1 symbol `T' not defined."},
    };
    for (const auto& each : cases) {
        // Uses run() since the note about the missing source and the error about the symbol arrive
        // on different streams.
        const test::Outcome outcome = run(std::string(each.options) + ' ' + each.file);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.out, HasSubstr(each.note));
        EXPECT_THAT(outcome.err, HasSubstr(each.error));
    }

    // The variable must be unset in the environment of the test. The name reaches the program
    // unexpanded, because it stands in the file and not on the command line.
    dir.write("box.gdmo", boxBelow("\"$KIT_UNSET_DOCUMENT\":top"));
    EXPECT_THAT(
        run("box.gdmo").out,
        HasSubstr("line 1:Warning: The environment variable $KIT_UNSET_DOCUMENT is not set: "
                  "the document name is empty.\n"));
}

TEST_F(Loading, JoinsTwoNamesOfADocumentOnlyForOneKind) {
    dir.write("lib/INDEX", "\"B1\" base.gdmo\n\"B2\" base.gdmo\n");
    // p is in the same document as top but is a package, so it cannot serve as a superclass.
    dir.write("lib/base.gdmo", std::string(kTop) + "p PACKAGE;");
    dir.write("master", "\"B1\": DOCUMENT DEFINED BY lib/base.gdmo; NICKNAME base;;");
    dir.write("sound.gdmo", boxBelow("\"B2\":top"));
    dir.write("wrong.gdmo", boxBelow("\"B2\":p"));

    // The master file knows the document as "B1", and the INDEX adds "B2" for the same file. This
    // run shows that "B2" leads to the document, so the failure below comes from the kind of p
    // alone. The checks are inside loads(), and its result is not needed.
    loads("-I lib -m master sound.gdmo");
    EXPECT_EQ(refuses("-I lib -m master wrong.gdmo"),
              "\"wrong.gdmo\", line 1:Error: Unresolved reference to GDMO template `p'.\n");
}

TEST_F(Loading, ChecksTheTemplatesInAModulesFile) {
    const std::string types = "M DEFINITIONS ::= BEGIN T ::= INTEGER END\n";
    dir.write("lib/INDEX", "M m.asn\nN n.asn\n\"B\" base.gdmo\n");
    dir.write("lib/base.gdmo", kTop);
    dir.write("lib/n.asn", "N DEFINITIONS ::= BEGIN U ::= INTEGER END");
    // The reference to M.T is what brings in lib/m.asn, and with it the templates written after
    // the module there.
    dir.write("a.gdmo", "a ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; REGISTERED AS { 1 2 };");

    // N.U is named only by template b, so the load of n.asn proves that references in the
    // templates of a module's file are followed as well.
    dir.write("lib/m.asn",
              types + boxBelow("\"B\":top") + "b ATTRIBUTE WITH ATTRIBUTE SYNTAX N.U;;");
    EXPECT_THAT(loads("-I lib a.gdmo"), HasSubstr("Loading `lib/n.asn'"));

    dir.write("lib/m.asn", types + boxBelow("nope"));
    EXPECT_THAT(refuses("-I lib a.gdmo"),
                HasSubstr("Unresolved reference to GDMO template `nope'"));

    // a in a.gdmo and b in lib/m.asn are both registered as 1.2, so the search for duplicates has
    // to span both files.
    dir.write("lib/m.asn", types + "b ATTRIBUTE DERIVED FROM a; REGISTERED AS { 1 2 };");
    EXPECT_THAT(refuses("-I lib a.gdmo"), HasSubstr("`1.2' of template `b' already used"));
}

TEST_F(Loading, ReadsTheMasterFileAlongKdpathAndItsFilesAsWritten) {
    // The master file is in masters, but box.gdmo is in the directory of the run: the path in the
    // entry is taken as written and not relative to the master file.
    dir.write("masters/master", "\"Box\": DOCUMENT DEFINED BY box.gdmo; NICKNAME box; ;");
    dir.write("box.gdmo", kTop + boxBelow("top"));
    // The assignment stays outside the quoted word so that the shell sets it for this command. The
    // first entry, nowhere, does not exist, and the search must go on to masters.
    const test::Outcome outcome = test::runOrvacAs(
        "KDPATH=nowhere:masters " + test::shellWord(test::kitPath("quaro/bin/orvac")), dir,
        "-n -m master box.gdmo");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err + outcome.out,
              "Note: Loading `box.gdmo' as `box'.\nNote:    Name:  \"Box\"\n");

    EXPECT_THAT(refuses("-m master"), HasSubstr("Cannot find file \"master\"."));
    // masters is found by name but is a directory, so it fails at a later step than the name in
    // the check above. Both messages must come from one run.
    EXPECT_THAT(refuses("-m masters"), testing::AllOf(HasSubstr("Cannot open file \"masters\"."),
                                                      HasSubstr("No masterfile information")));
}

TEST_F(Loading, RefusesAFaultyMasterFile) {
    const auto document = [](const std::string& name, const std::string& nickname) {
        return '"' + name + "\": DOCUMENT DEFINED BY empty; " + nickname + ";\n";
    };
    // In the last two rows only one thing collides: first the nickname N under the names A and B,
    // then the name A with the nicknames M and N.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Error: No masterfile information in file \"master\"."},
        {document("A", ""), "line 1:Error: Document `\"A\":' has no nickname."},
        {document("A", "NICKNAME N;") + document("B", "NICKNAME N;"),
         "line 2:Error: Nick name `N' is already used in document `\"A\":'."},
        {document("A", "NICKNAME M;") + document("A", "NICKNAME N;"),
         "line 2:Error: Document name `\"A\":' is already used for document in file `master' at line `1'."},
    };
    // The entries name this file, so it exists, and the faults expected are those of the master
    // file alone.
    dir.write("empty", "");
    for (const auto& [text, message] : cases) {
        dir.write("master", text);
        EXPECT_THAT(refuses("-m master"), HasSubstr(message));
    }
}

TEST_F(Loading, ReadsAMasterFileOnceThoughItHoldsADocument) {
    dir.write("master", std::string("MODULE \"D\"\n") + kTop);
    dir.write("box.gdmo", boxBelow("\"D\":top"));
    // master is both the master file and an input. Its template top is available to box, and the
    // exact output shows that it is not loaded a second time.
    EXPECT_EQ(loads("-m master box.gdmo master"), "Note: Loading `box.gdmo'.\n");
}

// Texts from standards and vendors often end their lines so.
std::string withCrLf(const std::string& text) {
    // Expects plain newlines: a text that already has a carriage return before them would get a
    // second one.
    std::string converted;
    for (const char c : text)
        converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return converted;
}

TEST_F(Loading, TakesCrLfAsTheEndOfALine) {
    const std::string standard = test::kitPath("gdmo/standard");
    const std::string model = test::readFile(test::sourcePath("examples/shelf.gdmo"));
    // A second directory with the same relative names, so that both runs can write to agent and
    // the results can be compared file by file.
    const test::Scratch crlf;
    // The converted run uses -z and -I standard, so the standard definitions that the model needs
    // must be among these copies, or that run fails.
    for (const char* name : {"INDEX", "dmi.gdmo", "attribute.asn", "notification.asn",
                             "parameter.asn", "acse.asn", "directory.asn", "cmip.asn"})
        crlf.write(std::string("standard/") + name,
                   withCrLf(test::readFile(standard + '/' + name)));
    crlf.write("shelf.gdmo", withCrLf(model));
    dir.write("shelf.gdmo", model);
    dir.run("mkdir agent");
    crlf.run("mkdir agent");
    // Without -n, since the files written are what is compared. This run takes the kit's standard
    // definitions unchanged.
    const test::Outcome plain = test::runOrvac(dir, "-o agent shelf.gdmo");
    const test::Outcome converted = test::runOrvac(crlf, "-z -I standard -o agent shelf.gdmo");
    // Fatal, because the comparisons below need the output of a finished run.
    ASSERT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.err, "");
    // The loading notes before this word name different paths in the two runs, so the comparison
    // begins after them.
    EXPECT_EQ(plain.out.substr(plain.out.find("Generating")),
              converted.out.substr(converted.out.find("Generating")));
    // Apart from the paths of the files in their banners.
    EXPECT_EQ(dir.run("diff -r -I '^\\*\\* *[/]' agent " + test::shellWord(crlf.path("agent"))).out,
              "");

    dir.write("master", withCrLf("\"Box\": DOCUMENT DEFINED BY box.gdmo;\n    NICKNAME box; ;\n"));
    dir.write("box.gdmo", withCrLf(kTop + boxBelow("top")));
    EXPECT_EQ(loads("-m master box.gdmo"), "Note: Loading `box.gdmo' as `box'.\n"
                                           "Note:    Name:  \"Box\"\n");

    // A carriage return alone is no white space.
    dir.write("a.gdmo",
              std::string("top MANAGED OBJECT CLASS\r REGISTERED AS { 2 9 3 2 3 14 };\n"));
    // "top MANAGED OBJECT CLASS" has 24 characters, which puts the carriage return in column 25.
    EXPECT_THAT(refuses("a.gdmo"), HasSubstr("Character U+000D at column 25 may stand only"));
}

TEST_F(Loading, RefusesAFileWhoseRestIsLost) {
    dir.write("a.gdmo", std::string("\n--< QUIRVELOD.LocalId\n") + kTop);
    EXPECT_THAT(refuses("a.gdmo"), HasSubstr("line 2:Error: Badly formed directive"));
    // The quotation mark opens a string that is not closed on its line.
    dir.write("a.gdmo", std::string("\n#pragma \"KD_LOCAL_ID 3\n") + kTop);
    EXPECT_THAT(refuses("a.gdmo"), HasSubstr("line 2:Error: Badly formed #pragma"));

    // A regular file that opens, and fails at the first read.
    EXPECT_THAT(refuses("/proc/self/mem"), HasSubstr("Input/output error."));
}

TEST_F(Loading, FindsTheKitsDefinitionsUnderAnyPrefix) {
    // The quoted path and the text appended to it, such as quaro, join into one word in the shell,
    // so nothing may come between them. The copy has a space in its path and is started through a
    // link, so the definitions must be found from where the link leads.
    const std::string kit = test::shellWord(test::kitPath(""));
    ASSERT_EQ(dir.run("mkdir -p 'my base/VORWconn' && cp -r " + kit + "quaro " + kit +
                      "gdmo 'my base/VORWconn' && ln -s 'my base/VORWconn/quaro/bin/orvac' link")
                  .status,
              0);
    dir.write("shelf.gdmo", test::readFile(test::sourcePath("fuzz/seeds/front_end/derived.gdmo")));

    test::Outcome outcome = test::runOrvacAs("./link", dir, "-n shelf.gdmo");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_THAT(outcome.out, Not(HasSubstr("Warning")));
    EXPECT_THAT(outcome.out, HasSubstr("`my base/VORWconn/gdmo/standard/dmi.gdmo' as `dmi'."));

    // Removes the file from the copy, not from the kit. The error then proves that the program
    // looks in the directory it was started from and does not fall back on another.
    dir.run("rm 'my base/VORWconn/quaro/lib/gdmo/USEFUL.mib'");
    outcome = test::runOrvacAs("./link", dir, "-n shelf.gdmo");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("Cannot open file \"my base/VORWconn/quaro/lib/gdmo/"
                                       "USEFUL.mib\". No such file or directory."));
}

TEST(Binding, LeavesTemplatesWithAssignmentsAndResolvedIdentifiers) {
    const test::LoadedModel model(
        test::readFile(test::sourcePath("fuzz/seeds/front_end/templates.gdmo")));
    // Fatal, since the checks below dereference what find() returns.
    ASSERT_TRUE(model.ok()) << model.errors();
    // Prints the symbol as the template wrote it, with its module, as in M.Id. The names expected
    // below come from templates.gdmo, so a change there has to be matched here.
    const auto nameOf = [](const KdAsn1MdSymbC* bound) {
        std::string name;
        bound->original()->externalPrint(name);
        return name;
    };

    EXPECT_EQ(nameOf(model.find<KdGdmoMdAttC>("size")->actualAsn1Type()), "M.Id");
    EXPECT_EQ(nameOf(model.find<KdGdmoMdActC>("empty")->infoSyntax()), "M.Pair");
    EXPECT_EQ(nameOf(model.find<KdGdmoMdActC>("empty")->replySyntax()), "M.Id");
    EXPECT_EQ(nameOf(model.find<KdGdmoMdNtfC>("emptied")->infoSyntax()), "M.Pair");
    EXPECT_EQ(nameOf(model.find<KdGdmoMdParC>("fault")->syntax()), "M.Id");
    EXPECT_EQ(nameOf(model.find<KdGdmoMdParC>("detail")->contextKey()->type()), "M.Pair");
    const KdGdmoMdPkgAttC& items = *model.find<KdGdmoMdPkgC>("main")->attributes().back();
    EXPECT_EQ(nameOf(items.defaultValue()->value()), "M.none");
    EXPECT_EQ(nameOf(items.permittedValues()), "M.Few");
    EXPECT_EQ(nameOf(items.requiredValues()), "M.Items");
    EXPECT_TRUE(items.requiredValues()->typeObj());

    EXPECT_EQ(model.find<KdGdmoMdMocC>("box")->osiOid()->dotNotationForm(), "1.2.3.2");
    EXPECT_EQ(model.repository().findTemplate(7), model.find<KdGdmoMdAttC>("id"));
    EXPECT_EQ(model.repository().findTemplate(9), nullptr) << "directives are not applied";
}

// Two classes to a level, each derived from both of the level above.
std::string ladderBelow(const std::string& first) {
    // 80 classes hold the ladder, but the ways up from c40-1 to the first level double at each
    // step: 2 to the power of 39, about 550 billion.
    constexpr int kLevels = 40;
    std::string text = kTop;
    // Both classes of level 1 derive from first alone. From level 2 on, each class derives from
    // the pair stored here by the round before.
    std::string above = first;
    for (int level = 1; level <= kLevels; ++level) {
        const std::string n = std::to_string(level);
        // The side and the level together keep the identifiers apart: c3-1 gets { 2 1 3 } and c3-2
        // gets { 2 2 3 }.
        for (const std::string side : {"1", "2"})
            text += "c" + n + "-" + side + " MANAGED OBJECT CLASS DERIVED FROM " + above +
                    "; REGISTERED AS { 2 " + side + " " + n + " };\n";
        above = "c" + n + "-1, c" + n + "-2";
    }
    return text;
}

TEST(Inheritance, IsCheckedWithoutWalkingEveryPath) {
    // Ends in reasonable time only if a class already checked is not walked again for every path
    // that leads to it.
    EXPECT_TRUE(test::LoadedModel(ladderBelow("top")).ok());
    // Level 1 now derives from a class of level 40, which closes a loop through all the levels. It
    // must be reported, not followed without end.
    EXPECT_THAT(test::LoadedModel(ladderBelow("c40-1")).errors(),
                HasSubstr("inherits from itself"));
}

} // namespace
