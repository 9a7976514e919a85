// The INTEGER ranges that an agent cannot hold in 32 bits are said when it is generated, and the
// checks of every kind of constraint compile.
#include "tests/backend/generation.h"

#include <sstream>

namespace {

using Ranges = Generation;

// Fits has exactly the limits of a signed 32-bit integer and must not be warned about. Sized has
// the same upper bound as Wide, but on a length and not on a value, so it stays silent too.
// Record.count puts the excess in a member, and Deep has an open lower end.
constexpr const char* kSyntaxes = R"(
M DEFINITIONS IMPLICIT TAGS ::= BEGIN
    Wide ::= INTEGER (0..4294967295)
    Deep ::= INTEGER (-4294967296<..0)
    Fits ::= INTEGER (-2147483648..2147483647)
    Record ::= SEQUENCE { count INTEGER (0..4294967296), name GraphicString (SIZE (1..4)) OPTIONAL }
        (WITH COMPONENTS { ..., name ABSENT })
    Sized ::= OCTET STRING (SIZE (0..4294967295))
    Choice ::= CHOICE { a [0] INTEGER (1 | 2), b [1] BIT STRING (SIZE (1..8)) }
        (WITH COMPONENTS { a })
    List ::= SEQUENCE SIZE (1..3) OF GraphicString (FROM ("ab"))
    Ints ::= SET OF INTEGER
    Inner ::= Ints (WITH COMPONENT (0..9))
    Real ::= REAL (0..{5, 10, 0})
    Choices ::= ENUMERATED { on(1), off(2) }
    OneChoice ::= Choices (on)
    Id ::= OBJECT IDENTIFIER ({ 1 2 3 } | { 2 5 })
    Flag ::= BOOLEAN (TRUE)
    Nested ::= SEQUENCE { tags SET OF INTEGER DEFAULT { 1 },
                          pick CHOICE { a [0] BOOLEAN, b [1] OCTET STRING } }
        ({ tags { 1 }, pick b : '0A'H } | { pick a : TRUE })
END
)";

// The lines of the warning about ranges, each cut after the range.
std::string warnedRanges(const std::string& output) {
    std::istringstream lines(output);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        // Lines without both texts are passed over, so other warnings of the run do not disturb
        // the result.
        const std::size_t at = line.find("Warning: `");
        if (at == std::string::npos ||
            line.find("the agent holds an INTEGER in 32 bits") == std::string::npos)
            continue;
        EXPECT_NE(line.find(", -2147483648..2147483647: a manager's value outside"),
                  std::string::npos)
            << line;
        // The 9 skips "Warning: " and keeps the backquote, so a line gives "`Wide' has the range
        // 0..4294967295".
        found += line.substr(at + 9, line.find(", but") - at - 9) + '\n';
    }
    return found;
}

TEST_F(Ranges, PastThirtyTwoBitsAreSaidAndEveryConstraintCompiles) {
    std::string model = kSyntaxes;
    std::string attributes;
    for (const char* type : {"Wide", "Deep", "Fits", "Record", "Sized", "Choice", "List", "Inner",
                             "Real", "OneChoice", "Id", "Flag", "Nested"}) {
        // Every type becomes the syntax of an attribute, Wide of aWide, and GET-REPLACE lets a
        // manager both read and supply its values. The leading comma continues the list that
        // begins with boxId below.
        const std::string label = std::string("a") + type;
        model += attribute(label, std::string("M.") + type);
        attributes += ", " + label + " GET-REPLACE";
    }
    writeModel("m.gdmo", model + managedClass("box", "ATTRIBUTES boxId GET" + attributes + ";") +
                             attribute("boxId") +
                             binding("box-system", "box", "DMI:system", "boxId"));
    // The warnings are expected in the order of the types, and the exact comparison also proves
    // that no other type is warned about.
    EXPECT_EQ(warnedRanges(generate("m.gdmo")), "`Wide' has the range 0..4294967295\n"
                                                "`Deep' has the range -4294967296<..0\n"
                                                "`Record.count' has the range 0..4294967296\n");
    build();
}

} // namespace
