// C names: whatever the labels, files and documents are called, the agent builds.
#include "backend/agent/ber_value.h"
#include "kordelix/oid.h"
#include "tests/backend/generation.h"
#include "tests/support/kit.h"

#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

// Turns the renaming warnings of a generator run into one string, so that a test can compare every
// renaming and its order at once.
class Names : public Generation {
protected:
    // "label>name" for each renaming of a run, in order.
    std::string renamings(const std::string& arguments) const {
        std::istringstream lines(generate(arguments));
        const auto lastWord = [&lines] {
            std::string line;
            std::getline(lines, line);
            // In a line without a space rfind gives npos, and npos + 1 wraps to 0, so the whole
            // line is the word.
            return line.substr(line.rfind(' ') + 1);
        };
        std::string found;
        for (std::string line; std::getline(lines, line);) {
            if (!line.ends_with("Warning: Renaming template label"))
                continue;
            // Each declarator consumes one line, from left to right, so their order must follow
            // the three lines after the warning. The second is read only to move past its line.
            const std::string label = lastWord(), as = lastWord(), name = lastWord();
            // Drops the first character of the name and its last two, so a word of 8 characters
            // keeps the 5 in between.
            found += label + '>' + name.substr(1, name.size() - 3) + ' ';
        }
        return found;
    }
};

TEST_F(Names, OfHomonymsHaveTheirDocumentsNickname) {
    // DocA and DocC have a nickname as third entry. DocB has none, so its part comes from the file
    // name: my-doc.rev2.gdmo gives mydoc.
    dir.write("lib/INDEX", "\"DocA\" a.gdmo A\n\"DocB\" my-doc.rev2.gdmo\n\"DocC\" c.gdmo C\n");
    // Takes x_y_C, the name that x-y of DocC would get from its nickname, which forces that one on
    // to x_y_C2.
    std::string model = managedClass("x-y-C");
    for (const char* file : {"a", "my-doc.rev2", "c"})
        writeModel("lib/" + std::string(file) + ".gdmo", managedClass("x-y"));
    for (const std::string document : {"A", "B", "C"})
        model += managedClass("from" + document, "", "\"Doc" + document + "\":x-y");
    writeModel("m.gdmo", model);

    const std::string renamed = "\"DocA\":x-y>x_y_A \"DocB\":x-y>x_y_mydoc \"DocC\":x-y>x_y_C2 ";
    EXPECT_EQ(renamings("-I lib -e all m.gdmo"), renamed);
    EXPECT_EQ(list("x*.c"), "x_y_A.c x_y_C.c x_y_C2.c x_y_mydoc.c");
    build();

    // Only one of the homonyms is selected now, yet the same renamings are expected: a name must
    // not depend on which classes are generated.
    dir.run("rm -r out/*");
    dir.write("classes", "\"DocA\":x-y async\n");
    EXPECT_EQ(renamings("-I lib -e classes m.gdmo"), renamed);
    EXPECT_EQ(list("x*"), "x_y_A.c x_y_A.h");
    EXPECT_NE(record("x_y_A__access"), "missing");
}

TEST_F(Names, OfX721KeepTheirMeaningAmongHomonyms) {
    writeModel(
        "m.gdmo",
        managedClass("system", "ATTRIBUTES objectClass GET, systemId GET, nameBinding GET;") +
            attribute("objectClass") + attribute("systemId") + attribute("nameBinding") +
            binding("system-root", "system", "DMI:system", "systemId"));
    generate("m.gdmo");
    EXPECT_THAT(dir.read("out/init.c"), HasSubstr("&system_dmi__def"));
    EXPECT_THAT(record("system_DFLT_objectClass_dmi__def"),
                testing::EndsWith("_get,NULL,NULL,NULL"));
    // The attribute defined here shares its label with the X.721 one but has a set function, while
    // the X.721 one above ends in three NULL entries after its get.
    EXPECT_THAT(record("system_DFLT_objectClass_DFLT__def"), HasSubstr("_set,"));
    build();
}

TEST_F(Names, ThatWouldClashAreChanged) {
    std::string model;
    // Some labels match generated files, such as agent.c and init.c. Others collide in pairs: x/y
    // and x-y both give x_y, and the first keeps it. The class box-lid owns box_lid_init, which
    // the action lid-init of box would also produce.
    for (const char* label : {"agent", "init", "dmi-config", "all", "general", "actualClass", "aB",
                              "ab", "timer", "x/y", "x-y", "box-lid"})
        model += managedClass(label);
    // The action open-get of door would give door_open_get, the getter of its attribute open.
    // openPresent and statChngLst would repeat members of the instance structure, compare valve_t.
    model += boundClass("box", "ACTIONS create, lid-init, usageState, open-get;") +
             managedClass("door", "ATTRIBUTES open GET, openPresent GET, statChngLst GET;"
                                  "ACTIONS open-get; NOTIFICATIONS DMI:stateChange;");
    for (const char* label : {"open", "openPresent", "statChngLst"})
        model += attribute(label);
    for (const std::string label : {"create", "lid-init", "usageState", "open-get"})
        model += label + " ACTION @\n";
    writeModel("m.gdmo", model + binding("systemId", "box", "door", "boxId"));

    EXPECT_EQ(
        renamings("m.gdmo"),
        "agent>agent_DFLT init>init_DFLT dmi-config>dmi_config_DFLT all>all_DFLT "
        "general>general_DFLT actualClass>actualClass_DFLT ab>ab_DFLT x-y>x_y_DFLT "
        "openPresent>openPresent_DFLT statChngLst>statChngLst_DFLT create>create_DFLT "
        "lid-init>lid_init_DFLT usageState>usageState_DFLT open-get>open_get_DFLT systemId>systemId_DFLT ");
    build();
}

// Fails when a header gains a name that the generator does not yet avoid.
TEST_F(Names, OfTheHeadersAreAvoided) {
    writeModel("m.gdmo", boundClass("box"));
    generate("m.gdmo");
    const std::string compile = "gcc -std=c99 -I" + test::shellWord(test::kitPath("include"));
    // Collects the words that stand before suffixes such as _t or _init in the preprocessed
    // headers and turns them into labels: ca_context_t gives ca-context, and a class of that label
    // would define the same type again.
    std::istringstream labels(
        dir.run(
               compile +
               " -E -P out/init.c out/system.c | grep -oP "
               "'\\b[a-z][a-zA-Z0-9_]*[a-z0-9](?=_(t|init|create|delete|check|read|write|free|gdmo)\\b)'"
               " | sort -u | tr _ -")
            .out);
    std::string model;
    int count = 0;
    for (std::string label; labels >> label; ++count)
        model += boundClass(label);
    // Without this, a pattern that matches nothing would leave an empty model and the test would
    // pass idly.
    ASSERT_GT(count, 50);

    writeModel("m.gdmo", model);
    generate("m.gdmo");
    EXPECT_EQ(dir.run(compile + " -fsyntax-only out/init.c out/metadata.c").err, "");
}

TEST_F(Names, FromOutsideStayInTheirPlace) {
    // The document name would end a C comment and start a directive; the nickname holds characters
    // that no C name may have.
    dir.write("a*/*b/INDEX", "\"Doc */ #error\" d.gdmo ../$(x)\"y\n");
    writeModel("a*/*b/d.gdmo", managedClass("box"));
    writeModel("two\nlines*\\\n/m.gdmo", managedClass("box", "", "\"Doc */ #error\":box"));
    // The quotes keep the shell from expanding the first path, while two* must expand to reach the
    // directory with a line break in its name.
    generate("-I 'a*/*b' -e all two*/m.gdmo");
    // Each of the nine nickname characters other than x and y becomes an underscore: five, x, two,
    // y. With the joining one, six underscores follow box.
    EXPECT_EQ(list("box*.c"), "box_DFLT.c box______x__y.c");
    EXPECT_THAT(dir.read("out/box______x__y.c"), HasSubstr("**           \"Doc * / #error\"\n"));
    EXPECT_THAT(dir.read("out/box_DFLT.c"), Not(HasSubstr("GDMO document")));
    build();
}

TEST(BerValue, HasTheOctetsOfX690) {
    // The first two arcs share an octet, 2 * 40 + 9 = 89 = 0x59. With the four arcs after them
    // that makes the length 5.
    EXPECT_EQ(
        BkBerObjectClassNameC(KdOsiOidC("2.9.3.2.3.13", KD_OSIOID_DOT_NOTATION)).AsciiString(),
        R"(\x80\x05\x59\x03\x02\x03\x0d)");
    // This is the form of a length: up to 127 the value is its own octet. Above that the first
    // octet is 0x80 plus the number of octets that follow, so 128 needs one and 256 needs two.
    EXPECT_EQ(BkBerIntC(127).AsciiString(), R"(\x7f)");
    EXPECT_EQ(BkBerIntC(128).AsciiString(), R"(\x81\x80)");
    EXPECT_EQ(BkBerIntC(256).AsciiString(), R"(\x82\x01\x00)");
}

} // namespace
