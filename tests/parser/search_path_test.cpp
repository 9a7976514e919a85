/*
 * Writes small INDEX files and checks what RvGdmoAsnIndexC answers from them, then how the base
 * directory of an installation is found. An INDEX line gives a name, a file and perhaps a
 * nickname; a delimited name means a GDMO document and a bare one an ASN.1 module. Tests add
 * directories in the order in which they are to be searched and then query path. Most complaints
 * arrive in scope.output(), but those about the number of fields go to stderr.
 */
#include "parser/search_path.h"

#include "parser/file_names.h"
#include "parser/install_base.h"
#include "parser/load_pipeline.h"
#include "tests/support/model_scope.h"
#include "tests/support/scratch.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class SearchPath : public testing::Test {
protected:
    SearchPath() { kdMsg().warningLevel = 1; }

    void add(const std::string& directory, std::string_view index) {
        // The INDEX has to exist before AddPath, which otherwise leaves the directory out with a
        // message.
        scratch.write(directory + "/INDEX", index);
        path.AddPath(scratch.path(directory));
    }

    std::string real(const std::string& name) const {
        // Answers have their links resolved, so the scratch directory, which may itself lie behind
        // one, is resolved here too. The name is appended as it is.
        return realPathOf(scratch.path()) + "/" + name;
    }

    // Declared first, so the model exists before path is made and until after it is destroyed.
    test::ModelScope scope;
    test::Scratch scratch;
    RvGdmoAsnIndexC path;
};

TEST_F(SearchPath, AnswersInTheOrderOfDirectoriesAndLines) {
    add("a", "\"Doc one\" one.gdmo first ignored\n\"Alias\"\tone.gdmo\r\nM m.asn\nM later.asn");
    add("b",
        "!Doc one! /elsewhere/x721-ext.1.gdmo\n\"Ext\" dmi/x721-ext.1.gdmo\nM other.asn\nN-1 n.asn\n");

    // A call with a name starts a search, and a call without one gives the next answer until none
    // is left. The calls alternate here to show that the search for files and the search for
    // documents each keep their own place. !Doc one! and "Doc one" are the same name, so the line
    // in b gives the second file.
    EXPECT_EQ(path.GetGdmoFile("\"Doc one\":"), real("a/one.gdmo"));
    EXPECT_EQ(path.GetGdmoDoc(real("a/one.gdmo")), "\"Doc one\":");
    EXPECT_EQ(path.GetGdmoFile(), "/elsewhere/x721-ext.1.gdmo");
    EXPECT_EQ(path.GetGdmoDoc(), "\"Alias\":");
    EXPECT_EQ(path.GetGdmoFile(), std::nullopt);
    EXPECT_EQ(path.GetGdmoDoc(), std::nullopt);

    // M has three lines, and the first line of the first directory wins.
    EXPECT_EQ(path.GetAsn1File("M"), real("a/m.asn"));
    EXPECT_EQ(path.GetAsn1File("N-1"), real("b/n.asn"));
    EXPECT_EQ(path.GetAsn1File("N"), std::nullopt);
    EXPECT_EQ(path.GetNickName("\"Doc one\":"), "first");
    EXPECT_EQ(path.GetNickName("\"Alias\":"), "one");
    // With no nickname in the INDEX, it comes from the file name: x721-ext.1.gdmo loses its hyphen
    // and what follows the first dot.
    EXPECT_EQ(path.GetNickName("\"Ext\":"), "x721ext");
    EXPECT_EQ(scope.output(), "");
}

TEST_F(SearchPath, ResolvesLinks) {
    scratch.write("shared/base.gdmo", "");
    ASSERT_EQ(scratch.run("mkdir a && ln -s ../shared/base.gdmo a/link.gdmo").status, 0);
    // The file is listed under its link but must be found, in both directions, under the path the
    // link leads to.
    add("a", "\"B\" link.gdmo");
    EXPECT_EQ(path.GetGdmoFile("\"B\""), real("shared/base.gdmo"));
    EXPECT_EQ(path.GetGdmoDoc(real("shared/base.gdmo")), "\"B\":");
}

TEST_F(SearchPath, MatchesDocumentNamesUpToABar) {
    add("a", "\"X.721 | ISO\" dmi.gdmo");
    // Two names match if they are equal or if one goes on with a bar where the other ends. "X.721
    // " matches with its space before the bar; "X.721" without the space does not.
    for (const char* name :
         {"\"X.721 | ISO\"", "!X.721 | ISO!:", "\"X.721 \":", "\"X.721 | ISO| 2\""})
        EXPECT_TRUE(path.GetGdmoFile(name)) << name;
    for (const char* name : {"\"X.721\":", "\"X.721 | ISO 2\":", "\"\":", ":", ""})
        EXPECT_FALSE(path.GetGdmoFile(name)) << name;
}

TEST_F(SearchPath, WarnsOfBadLinesAndReadsOn) {
    testing::internal::CaptureStderr();
    add("a", "#Comment# no.gdmo\n"
             " #Hash# hash.gdmo\n"
             "\n"
             "Alone\n"
             "lower file\n"
             "A a.asn three four five\n"
             "B b.asn # it's unclosed\n"
             "\"Unclosed c.gdmo\n"
             "Last last.asn\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning : missing fields on line 4\n"
                                                      "Warning : ignoring field 4 online 6\n"
                                                      "Warning : ignoring field 5 online 6\n"
                                                      "Warning : ignoring field 4 online 7\n"
                                                      "Warning : missing fields on line 8\n");
    EXPECT_THAT(scope.output(), testing::ContainsRegex("a/INDEX.*5.*First field must be"));
    EXPECT_FALSE(path.GetGdmoFile("\"Comment\""));
    EXPECT_TRUE(path.GetGdmoFile("\"Hash\""));
    for (const char* name : {"A", "B", "Last"})
        EXPECT_TRUE(path.GetAsn1File(name)) << name;
}

TEST_F(SearchPath, SaysWhyADirectoryIsLeftOut) {
    // Four ways to fail: no INDEX, a file in place of a directory, an INDEX that is itself a
    // directory, and a link to itself that cannot be followed.
    ASSERT_EQ(scratch.run("mkdir -p empty odd/INDEX && touch file && ln -s loop loop").status, 0);
    for (const char* directory : {"empty", "file", "odd", "loop"})
        path.AddPath(real(directory));
    EXPECT_THAT(scope.output(),
                HasSubstr("`" + real("empty") + "' does not contain an INDEX file."));
    EXPECT_THAT(scope.output(), HasSubstr("`" + real("file") + "' is invalid."));
    EXPECT_THAT(scope.output(),
                HasSubstr("Cannot open `" + real("odd/INDEX") + "' (Is a directory)."));
    EXPECT_THAT(scope.output(), HasSubstr("Error 40 while accessing `" + real("loop") + "'."));
}

TEST(InstallBase, ComesFromThePackageFileOrTheProgram) {
    const test::Scratch scratch;
    EXPECT_EQ(
        baseInPackageInfo(scratch.write(
            "pkginfo", "PKG=x\n BASEDIR=/no\nBASEDIR=\nBASEDIR=/usr/kit more\nBASEDIR=/late\n")),
        "/usr/kit");
    EXPECT_EQ(baseInPackageInfo(scratch.write("bare", "PKG=x\n")), std::nullopt);
    EXPECT_EQ(baseInPackageInfo(scratch.path("missing")), std::nullopt);

    scratch.write("base/VORWconn/quaro/bin/orvac", "");
    ASSERT_EQ(scratch.run("ln -s base/VORWconn/quaro/bin/orvac link").status, 0);
    // The link is resolved first; the base is then what stands before VORWconn/quaro/bin/orvac. A
    // program without that tail, like bin/orvac below, gives none.
    EXPECT_EQ(baseOfProgram(scratch.path("link")), realPathOf(scratch.path("base")));
    EXPECT_EQ(baseOfProgram(scratch.write("bin/orvac", "")), std::nullopt);
}

// The test programs lie outside an installed kit, and Linux has no package database, so only a kit
// installed below /opt changes what is said.
TEST(InstallBase, IsOptWithAWarningWhenNeitherThePackageNorTheProgramGivesIt) {
    const test::ModelScope scope;
    kdMsg().warningLevel = 2;
    RvGdmoParserC::AddDefaultPathToIndex();
    std::string expected = "Warning: VORWgdmod package is not installed.\n";
    // The second warning depends on the machine: one if the directory is absent, another if it has
    // no INDEX, and none if both exist.
    if (!std::filesystem::exists("/opt/VORWconn/gdmo/standard"))
        expected += "Warning: `/opt/VORWconn/gdmo/standard' does not exist.\n";
    else if (!std::filesystem::exists("/opt/VORWconn/gdmo/standard/INDEX"))
        expected += "Warning: `/opt/VORWconn/gdmo/standard' does not contain an INDEX file.\n";
    EXPECT_EQ(scope.output(), expected);
}

} // namespace
