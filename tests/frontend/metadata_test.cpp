// The driver of a metadata compiler, and the export.
#include "gdmomd/front_end_messages.h"
#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

namespace {

using Driver = KdCbGdmoParserC;
using testing::HasSubstr;

// The test framework builds a new `model` for each test, but the Driver is reached through static
// calls, and what is set there belongs to no fixture object.
class Metadata : public testing::Test {
protected:
    // Makes a.gdmo the whole list of GDMO input files and returns the verdict of Drive. Whatever
    // else the run needs, such as KDPATH or the document file, has to be set before this call.
    bool drive(const std::string& text) const {
        Driver::SetGdmoInputFile({model.directory().write("a.gdmo", text)});
        return Driver::Drive();
    }

    test::LoadedModel model;
};

TEST_F(Metadata, IsExportedWithTheDirectivesApplied) {
    const test::Scratch& directory = model.directory();
    // box.gdmo is named without a directory in the master file, so it is found through KDPATH. The
    // 1 replaces a value already set, and the setting stays in the process environment after the
    // test.
    setenv("KDPATH", directory.path().c_str(), 1);
    directory.write("master", "\"Box\": DOCUMENT DEFINED BY box.gdmo; NICKNAME box;;");
    // The attribute takes its syntax from module M, which arrives from the other input, a.gdmo.
    // The directive on the second line ties the local number 9 to `id`.
    directory.write("box.gdmo", "id ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; REGISTERED AS { 1 2 };\n"
                                "--< QUIRVELOD.LocalId \"Box\": id 9 >--\n");
    Driver::SetDocFileName("master");
    ASSERT_TRUE(drive("M DEFINITIONS ::= BEGIN T ::= INTEGER (1..5)  t T ::= 5 END"))
        << model.errors();
    // Finding the attribute under 9 shows that Drive applied the directive itself, since the test
    // makes no call for it.
    EXPECT_EQ(model.repository().findTemplate(9), model.find<KdGdmoMdAttC>("id"));
    EXPECT_TRUE(Driver::ResolveTemplOids());

    // This is the name in force as long as none has been set.
    EXPECT_EQ(Driver::MetaDataFileName(), "gdmometadata.md");
    Driver::SetMetaDataFileName(directory.path("out.md"));
    ASSERT_TRUE(Driver::Generate());
    for (const char* className : {"KdGdmoMdDocumentC", "KdGdmoMdAttC", "KdAsn1MdIntTypeC"})
        EXPECT_THAT(directory.read("out.md"), HasSubstr(className));
    EXPECT_EQ(model.errors(), "");
}

TEST_F(Metadata, ThatCannotBeWrittenIsAFailure) {
    // The two paths fail at different moments. The first cannot be opened because its directory
    // does not exist, whereas /dev/full opens and then refuses the data with "No space left on
    // device", so a check of the opening alone would miss it.
    for (const char* path : {"/nonexistent/out.md", "/dev/full"}) {
        Driver::SetMetaDataFileName(path);
        EXPECT_FALSE(Driver::Generate());
    }
    EXPECT_EQ(model.errors(),
              "Error: Cannot open file \"/nonexistent/out.md\". No such file or directory.\n"
              "Error: Cannot open file \"/dev/full\". No space left on device.\n");
}

TEST_F(Metadata, NeedsValuesAndDefaultsWithinTheirConstraints) {
    EXPECT_FALSE(drive("M DEFINITIONS ::= BEGIN T ::= INTEGER (1..5)\n"
                       "sound T ::= 5\n"
                       "wrong T ::= 6\n"
                       "S ::= SET OF SEQUENCE { more S OPTIONAL, t T DEFAULT 7 } END"));
    EXPECT_THAT(model.errors(), testing::Not(HasSubstr("line 2:")));
    EXPECT_THAT(model.errors(), HasSubstr("line 3:Error"));
    EXPECT_THAT(model.errors(), HasSubstr("line 4:Error"));
}

TEST_F(Metadata, IsNotLoadedAfterAFaultInAnyFile) {
    const test::Scratch& directory = model.directory();
    setenv("KDPATH", directory.path().c_str(), 1);
    // The missing file is listed first on purpose: `p` from the second file is still found below,
    // so reading goes on after the fault although Drive reports failure.
    directory.write("master", "\"Box\": DOCUMENT DEFINED BY missing, sound; NICKNAME box;;");
    directory.write("sound", "p PACKAGE;");
    Driver::SetDocFileName("master");
    EXPECT_FALSE(Driver::Drive());
    EXPECT_THAT(model.errors(), HasSubstr("Cannot find file \"missing\"."));
    EXPECT_TRUE(model.find<KdGdmoMdPkgC>("p"));
}

TEST_F(Metadata, SumsUpTheQueuedMessages) {
    // With automatic printing off, messages wait in the queue until PrintStatus.
    kdMsg().setAutoPrint(false);
    kdMsg().warningLevel = 1;
    Driver::PrintStatus();
    // An empty queue prints nothing, not even a line of zeros.
    EXPECT_EQ(model.errors() + model.output(), "");

    kdMsg().wrn(cbmsg::kOidResolutionFailed);
    Driver::PrintStatus();
    EXPECT_THAT(model.output(), testing::EndsWith(" 0 error(s), 1 warning(s).\n"));

    // The summary now says 0 warnings although one was raised above, so a call counts just what
    // came in since the last one. With an error among the messages it goes to the error stream
    // instead of the output.
    kdMsg().err(cbmsg::kOidResolutionFailed);
    Driver::PrintStatus();
    EXPECT_THAT(model.errors(), testing::EndsWith("Error: 1 error(s), 0 warning(s).\n"));
}

TEST_F(Metadata, CountsFilesFromOneAndMayBeTerminatedTwice) {
    ASSERT_TRUE(drive("p PACKAGE;"));
    std::string name;
    EXPECT_TRUE(Driver::GdmoInputFile(1, name) && name == model.directory().path("a.gdmo"));
    // `name` still holds the path from the call before, so this also proves that a number out of
    // range clears it.
    for (const int outside : {0, 2})
        EXPECT_TRUE(!Driver::GdmoInputFile(outside, name) && name.empty());

    Driver::Terminate();
    // The second call meets a driver that is already shut down and must do no harm.
    Driver::Terminate();
    EXPECT_TRUE(model.repository().documents().empty());
}

TEST(PredefinedTypes, AreSoughtAlongKdpathWithoutADirectory) {
    const test::ModelScope scope;
    setenv("KDPATH", "/nonexistent", 1);
    // nullopt stands for no directory given, which leaves KDPATH as the place to look.
    EXPECT_FALSE(Driver::Initialise(std::nullopt));
    EXPECT_THAT(scope.errors(), HasSubstr("Cannot find file \"USEFUL.mib\"."));

    // Clears the model arena, so that the second attempt does not build on what the failed one
    // left.
    KdModelArena::reset();
    setenv("KDPATH", test::sourcePath("gdmo").c_str(), 1);
    EXPECT_TRUE(Driver::Initialise(std::nullopt));
}

} // namespace
