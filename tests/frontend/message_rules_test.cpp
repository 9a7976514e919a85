// One fault, one message: what `orvac` says about a model, and what it keeps to itself.
#include "kordelix/strings.h"
#include "tests/support/orvac.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kX721 = "\"Rec. X.721 | ISO/IEC 10165-2 : 1992\"";

// A class below the X.721 top.
const std::string kThing = std::string("MODULE \"Things\"\n") +
                           "thing MANAGED OBJECT CLASS DERIVED FROM " + kX721 +
                           ":top; REGISTERED AS { 1 3 6 1 4 1 99 1 };\n";

const std::string kParseFailed = "Error: Parsing GDMO file `m.gdmo' failed.";

struct Case {
    const char* name;
    std::string text; // Of m.gdmo.
    // Passed to runOrvac as one string, so a case chooses its options and input files here. The
    // last case names no m.gdmo at all and reaches it through the master file.
    std::string arguments;
    int status;
    std::vector<std::string> messages; // All but the notes, in order.
    // Null leaves the check out. Only the two cases that run without -n name a file, system.c and
    // thing.c.
    const char* written = nullptr;     // A file that the run must write.
};

// The views from the split are copied into strings, since the argument is a temporary at the call
// and the result must outlive it. A line is dropped when it is empty or holds "Note:" anywhere,
// not just at its start.
std::vector<std::string> messagesIn(const std::string& printed) {
    std::vector<std::string> messages;
    for (std::string_view line : kdSplit(printed, "\n"))
        if (!line.empty() && line.find("Note:") == std::string_view::npos)
            messages.emplace_back(line);
    return messages;
}

// The messages are compared whole, with their line and column, so any change of wording in orvac
// has to be made here too. Warnings alone leave the status at 0, while each case that lists an
// error expects 1.
TEST(MessageRules, EachFaultIsToldOnceAndByWhatItIs) {
    const Case cases[] = {
        {"a value of no module, twice at one place",
         "M DEFINITIONS ::= BEGIN v OBJECT IDENTIFIER ::= { nowhere 1 }  "
         "w OBJECT IDENTIFIER ::= { nowhere 1 } END\n",
         "-n m.gdmo",
         1,
         {"\"m.gdmo\", line 1:Error: ASN.1 symbol `nowhere' not defined.",
          "\"m.gdmo\", line 1:Error: Incorrect type or value assignment `v'.",
          "\"m.gdmo\", line 1:Error: Incorrect type or value assignment `w'."}},
        {"modules on one line that import from each other",
         "A DEFINITIONS ::= BEGIN IMPORTS T FROM B; U ::= NULL END "
         "B DEFINITIONS ::= BEGIN IMPORTS T FROM A; U ::= NULL END\n",
         "-n m.gdmo",
         1,
         {"\"m.gdmo\", line 1:Error: ASN.1 reference `T' defined with an illegal self reference.",
          "\"m.gdmo\", line 1:Error: Unresolved ASN.1 external reference `T'. "}},
        {"an en dash in an ASN.1 name",
         "M DEFINITIONS ::= BEGIN\nT ::= INTEGER { e5\u2013565M(1), e6(2) }\nEND\n",
         "-n m.gdmo",
         1,
         {"\"m.gdmo\", line 2:Error: Character U+2013 '\u2013' at column 19 may stand only in a "
          "comment or a string.",
          kParseFailed}},
        {"en dashes in GDMO labels",
         std::string("MODULE \"Things\"\nthing\u2013x MANAGED OBJECT CLASS DERIVED FROM ") + kX721 +
             ":top; REGISTERED AS { 1 3 6 1 4 1 99 1 };\nb\u2013c BEHAVIOUR DEFINED AS \"x\";\n",
         "-n m.gdmo",
         1,
         {"\"m.gdmo\", line 2:Error: Character U+2013 '\u2013' at column 6 may stand only in a "
          "comment or a string.",
          "\"m.gdmo\", line 3:Error: Character U+2013 '\u2013' at column 2 may stand only in a "
          "comment or a string."}},
        {"a character beyond the basic plane in a value",
         "M DEFINITIONS ::= BEGIN S ::= SEQUENCE OF INTEGER\ns S ::= { 1, \U0001D7CF }\nEND\n",
         "-n m.gdmo",
         1,
         {"\"m.gdmo\", line 2:Error: Character U+1D7CF '\U0001D7CF' at column 14 may stand "
          "only in a comment or a string.",
          kParseFailed}},
        {"bytes that are no UTF-8, and a control character",
         "M DEFINITIONS ::= BEGIN\nT ::= INTEGER { a\xE2\x80(1) }\nEND\n\x01",
         "-n m.gdmo",
         1,
         {"\"m.gdmo\", line 2:Error: Malformed UTF-8 sequence 0xE2 0x80 at column 18 may stand "
          "only in a comment or a string.",
          "\"m.gdmo\", line 4:Error: Character U+0001 at column 1 may stand only in a comment "
          "or a string.",
          kParseFailed}},
        {"no more than that in comments and strings",
         "-- \u2013 \xE2\x80\nM DEFINITIONS ::= BEGIN s IA5String ::= \"\u2013\" END\n",
         "-n m.gdmo",
         0,
         {}},
        {"all warnings, but of the model alone",
         kThing,
         "-n -w m.gdmo",
         0,
         {"\"m.gdmo\", line 2:Warning: MOC 'thing' has no Name Binding."}},
        {"a class of X.721 chosen by another name of its document",
         kThing,
         "-e chosen -o . m.gdmo",
         0,
         {},
         "system.c"},
        {"a class chosen by another name that an INDEX gives its file",
         kThing,
         "-I . -e chosen-too -o . -m master",
         0,
         {},
         "thing.c"},
    };
    const test::Scratch directory;
    // The model in m.gdmo derives from X.721 under the name "Rec. X.721 | ISO/IEC 10165-2 : 1992".
    // This selection uses a different name for the same document, so system.c is written only if
    // both names lead to one document.
    directory.write("chosen", "\"Recommendation X.721:1992\":system\n");
    directory.write("chosen-too", "\"Things, also\":thing\n");
    // Two lines give m.gdmo two document names. The master file below knows just "Things", so
    // "Things, also" in chosen-too can be matched only through this index.
    directory.write("INDEX", "\"Things\" m.gdmo things\n\"Things, also\" m.gdmo\n");
    directory.write("master", "\"Things\": DOCUMENT DEFINED BY m.gdmo; NICKNAME things; ;\n");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case overwrites the same file, which is also the one that INDEX and master point
        // to. The other files stay as written before the loop.
        directory.write("m.gdmo", each.text);
        const test::Outcome outcome = test::runOrvac(directory, each.arguments);
        EXPECT_EQ(outcome.status, each.status);
        // Standard error comes before standard output in the joined text, which fixes the order
        // expected of a case. ElementsAreArray compares count and order as well, so a message too
        // many fails like one missing.
        EXPECT_THAT(messagesIn(outcome.err + outcome.out),
                    testing::ElementsAreArray(each.messages));
        if (each.written) {
            // The directory is not emptied between cases, so a new case needs a file name that no
            // earlier one could have left behind.
            EXPECT_TRUE(directory.has(each.written));
        }
    }
}

} // namespace
