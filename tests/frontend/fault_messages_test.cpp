// Faults that a newcomer makes, each a few lines long, and what the message about each must say:
// what is wrong, where it stands, and how it is written instead.
#include "tests/support/orvac.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// One row of the table: the input, the texts that must be found in what the run prints, and those
// that must not. The test looks for each text by itself, so their order within a row has no
// effect.
struct Case {
    const char* name;
    std::string text; // The file m.gdmo.
    std::vector<std::string> said;
    // Empty by default, so a row may leave it out. It holds advice or follow-on errors that would
    // mislead: the row with REGISTER AS must not be told that the clause is missing, since a
    // misspelt one is there.
    std::vector<std::string> notSaid = {};
};

// Ends with the colon, so a label can be appended directly: kX721 + "top" gives "Recommendation
// X.721:1992":top. It must stay above kCases, which uses it while the objects of this file are
// initialised in order.
const std::string kX721 = "\"Recommendation X.721:1992\":";

// The class k, with the attributes of its own package.
std::string classWith(const std::string& superclass, const std::string& attributes) {
    return "k MANAGED OBJECT CLASS DERIVED FROM " + superclass +
           ";\n  CHARACTERIZED BY p PACKAGE ATTRIBUTES " + attributes +
           ";;;\n  REGISTERED AS {1 2 3};\n";
}

// Defines the x and M.T that the rows refer to, so that these add no unresolved references of
// their own. Where it follows an unfinished template, the label x stands just where the missing
// clause was due.
constexpr const char* kFollowing = "x ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; REGISTERED AS {1 2 4};\n"
                                   "M DEFINITIONS ::= BEGIN T ::= INTEGER END\n";

const Case kCases[] = {
    {"a standard label without its document",
     classWith(kX721 + "top", "administrativeState GET"),
     {"\"m.gdmo\", line 2:Error: Unresolved reference to GDMO template `administrativeState'.",
      "\"m.gdmo\", line 2:Note: `administrativeState' is defined by the document \"Rec. X.721 | "
      "ISO/IEC 10165-2 : 1992\": write \"Rec. X.721 | ISO/IEC 10165-2 : "
      "1992\":administrativeState."},
     {"default_document"}},
    {"a standard class that nothing loads",
     classWith("top", "x GET") + kFollowing,
     {"\"m.gdmo\", line 1:Error: Unresolved reference to GDMO template `top'.",
      "line 1:Note: `top' is defined by the document \"Rec. X.721 | ISO/IEC 10165-2 : 1992\": "
      "write \"Rec. X.721 | ISO/IEC 10165-2 : 1992\":top."},
     {"default_document"}},
    {"a label that no document defines",
     classWith(kX721 + "top", "nowhere GET"),
     {"line 2:Error: Unresolved reference to GDMO template `nowhere'."},
     {"defined by the document", "default_document"}},

    {"a class without REGISTERED AS",
     "k MANAGED OBJECT CLASS DERIVED FROM top;\n  CHARACTERIZED BY p;\n"
     "p PACKAGE ATTRIBUTES x GET;;\n" +
         std::string(kFollowing),
     {"\"m.gdmo\", line 1:Error: MANAGED OBJECT CLASS `k' has no REGISTERED AS clause."},
     {"upper-case", "lowercase"}},
    {"a class without REGISTERED AS at the end of the file",
     "k MANAGED OBJECT CLASS DERIVED FROM top;\n",
     {"line 1:Error: MANAGED OBJECT CLASS `k' has no REGISTERED AS clause."}},
    {"a class with a wrong word in place of REGISTERED AS",
     "k MANAGED OBJECT CLASS DERIVED FROM top;\n  REGISTER AS {1 2};\n",
     {"Error: Invalid construct in MOC template."},
     {"has no REGISTERED AS"}},
    {"an action without REGISTERED AS",
     "a ACTION\n  MODE CONFIRMED;\n" + std::string(kFollowing),
     {"\"m.gdmo\", line 1:Error: ACTION `a' has no REGISTERED AS clause."},
     {"upper-case"}},
    {"a notification without REGISTERED AS",
     "n NOTIFICATION\n  WITH INFORMATION SYNTAX M.T;\n" + std::string(kFollowing),
     {"\"m.gdmo\", line 1:Error: NOTIFICATION `n' has no REGISTERED AS clause."}},
    {"a name binding without REGISTERED AS",
     "b NAME BINDING\n  SUBORDINATE OBJECT CLASS top;\n  NAMED BY SUPERIOR OBJECT CLASS top;\n"
     "  WITH ATTRIBUTE x;\n  CREATE;\n" +
         std::string(kFollowing),
     {"\"m.gdmo\", line 1:Error: NAME BINDING `b' has no REGISTERED AS clause."}},
    {"an attribute group without REGISTERED AS",
     "g ATTRIBUTE GROUP\n  GROUP ELEMENTS x;\n" + std::string(kFollowing),
     {"\"m.gdmo\", line 1:Error: ATTRIBUTE GROUP `g' has no REGISTERED AS clause."}},

    {"a behaviour without DEFINED AS",
     "b BEHAVIOUR\n" + std::string(kFollowing),
     {"\"m.gdmo\", line 1:Error: BEHAVIOUR `b' has no DEFINED AS clause."},
     {"upper-case"}},

    {"an import from a module of another identifier",
     "M DEFINITIONS ::= BEGIN\n  IMPORTS T FROM N { 1 2 3 };\n  U ::= T\nEND\n"
     "N { 1 2 4 } DEFINITIONS ::= BEGIN T ::= INTEGER END\n",
     {"line 2:Error: The module N is imported as `N { 1 2 3 }', but the one loaded is "
      "`N { 1 2 4 }'."}},

    {"an information object class",
     "M DEFINITIONS ::= BEGIN\n  T ::= INTEGER\n"
     "  OPERATION ::= CLASS { &code INTEGER UNIQUE }\n  WITH SYNTAX { CODE &code }\nEND\n",
     {"\"m.gdmo\", line 3:Error: X.680 notation (information object classes) is not read."},
     {"Syntax error"}},
    {"a field of an information object class",
     "M DEFINITIONS ::= BEGIN\n  T ::= SEQUENCE {\n    code OPERATION.&code }\nEND\n",
     {"\"m.gdmo\", line 3:Error: X.680 notation (information object classes) is not read."},
     {"Value reference expected"}},

    {"an import that no module gives, as a named number through a value",
     "M DEFINITIONS ::= BEGIN\n  IMPORTS low FROM N;\n  T ::= INTEGER { a(v) }\n"
     "  v INTEGER ::= low\nEND\n",
     {"\"m.gdmo\", line 2:Error: Unresolved ASN.1 external reference `low'.",
      "line 3:Error: Incorrect type or value assignment `T'."},
     {"signal"}},
};

TEST(FaultMessages, NameTheFaultWhereItIs) {
    // The rows share this directory, and each one overwrites m.gdmo, so a run sees the text of its
    // own row.
    const test::Scratch directory;
    for (const Case& each : kCases) {
        // Adds the row's name to a failure, which would otherwise give just the line of the check
        // in this loop.
        SCOPED_TRACE(each.name);
        directory.write("m.gdmo", each.text);
        const test::Outcome outcome = test::runOrvac(directory, "-n -w m.gdmo");
        // Notes go to the standard output and errors to the error output. A row may expect both,
        // as the first one does, so the two are searched as one text.
        const std::string said = outcome.out + outcome.err;
        // Each row holds a fault, so a run that prints the right words but ends with 0 still fails
        // the test. The check is not fatal, and the texts are compared in any case.
        EXPECT_EQ(outcome.status, 1);
        for (const std::string& words : each.said)
            EXPECT_THAT(said, HasSubstr(words));
        for (const std::string& words : each.notSaid)
            EXPECT_THAT(said, Not(HasSubstr(words)));
    }
}

} // namespace
