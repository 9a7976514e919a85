// Each kind of wrong ASN.1 definition, and what is said about it.
#include "tests/parser/asn1_text.h"

namespace {

// One row of a test table. The rows are written as brace lists and taken apart by position in
// expectRejected, so the order of the two fields matters: the text first, then its messages.
struct Rejected {
    // Either bare assignments or whole modules with their own headers; both forms are handed to
    // test::asModules. With a preamble it may be just the tail of a definition that the preamble
    // leaves open.
    std::string text;

    // All errors, in order, but for those that only sum up what has failed. A message is told once
    // for its place.
    std::vector<std::string> errors;
};

// Loads each row as a model of its own, so the same names can be defined again in the next row.
// The preamble is joined to the front of each text with nothing in between, so it has to end in a
// space, and it must add no messages itself, or every row would have to list them.
void expectRejected(std::initializer_list<Rejected> cases, const std::string& preamble = {}) {
    for (const auto& [text, errors] : cases) {
        // All rows share the same two expectations below, so the trace is what tells which text a
        // failure belongs to.
        SCOPED_TRACE(text);
        const test::LoadedModel model(test::asModules(preamble + text));
        std::vector<std::string> reported = test::messagesIn(model.errors(), "Error");
        // Drops the summaries by how they start, because the first kind goes on with the name of
        // the assignment. What remains keeps its order. A row therefore can't test these
        // summaries; MessagesStandAtTheAssignmentAndNameEachThatFails does.
        std::erase_if(reported, [](const std::string& message) {
            return message.starts_with("Incorrect type or value assignment") ||
                   message.starts_with("Parsing GDMO file");
        });
        // Checked apart from the messages, since an error that is reported must also make the load
        // as a whole fail.
        EXPECT_FALSE(model.ok());
        // Compares the full lists, so an additional, missing or reordered message fails the row
        // just as a changed wording does.
        EXPECT_EQ(reported, errors);
    }
}

std::string undefined(const std::string& name) {
    return "ASN.1 symbol `" + name + "' not defined.";
}

std::string circular(const std::string& name) {
    return "ASN.1 reference `" + name + "' defined with an illegal self reference.";
}

// The space after the full stop belongs to the expected message; without it the exact comparison
// fails.
std::string unresolved(const std::string& name) {
    return "Unresolved ASN.1 external reference `" + name + "'. ";
}

// Serves for named bits as well as for the fields of a CHOICE or SEQUENCE, which are reported with
// the same words.
std::string duplicate(const std::string& name) {
    return "Double declaration of identifier `" + name + "' in named element list.";
}

// The limit is 2^31 - 1. The rows go past it with 3000000000, as a named number, a tag, a mantissa
// and an object identifier arc, and expect this one wording for each.
const std::string kOverflow = "Integer overflow (greater than +/- 2147483647).";

// Unlike the tables, this test compares the raw error text, with file, line number and summaries.
// The causes come first, at the line of the faulty token, then one summary for each failed
// assignment, at the line where it starts. S is among them although its own text is correct,
// because its field t needs T.
TEST(Asn1Rejected, MessagesStandAtTheAssignmentAndNameEachThatFails) {
    const test::LoadedModel model("M DEFINITIONS ::= BEGIN\n"
                                  "S ::= SEQUENCE { t T }\n"
                                  "T ::= SET OF\n Missing\n"
                                  "v SET OF NULL ::= { NULL,\n 5 }\n"
                                  "END\n");
    const std::string file = '"' + model.directory().path("model.gdmo") + "\", line ";
    EXPECT_FALSE(model.ok());
    // The text is compared as a whole, down to the last line break, so nothing else may be written
    // to it.
    EXPECT_EQ(model.errors(), file + "4:Error: ASN.1 symbol `Missing' not defined.\n" + //
                                  file + "6:Error: NULL is expected.\n" +               //
                                  file + "2:Error: Incorrect type or value assignment `S'.\n" +
                                  file + "3:Error: Incorrect type or value assignment `T'.\n" +
                                  file + "5:Error: Incorrect type or value assignment `v'.\n");
}

// A second definition is refused even if it repeats the first word for word. Two modules with the
// same name count as one here, so T in both of them is a double definition too. A built-in name
// such as GraphicString gets one message for OCTET STRING and another for BOOLEAN.
TEST(Asn1Rejected, Names) {
    // In the row with `{ base 1 }` the value doesn't name its alternative, so the alternative has
    // to be found from the type of base. That type is undefined, so the failed search is reported
    // first and the undefined symbol after it. The module identifier `{ 3 5 }` fails because the
    // first arc can be 0, 1 or 2.
    expectRejected({
        {"T ::= INTEGER  T ::= INTEGER", {"Double definition of `T'."}},
        {"GraphicString ::= OCTET STRING", {"Double definition of `GraphicString'."}},
        {"T ::= INTEGER  T ::= BOOLEAN", {"Double definition of `T'."}},
        {"M DEFINITIONS ::= BEGIN T ::= INTEGER END  M DEFINITIONS ::= BEGIN T ::= BOOLEAN END",
         {"Double definition of `T'."}},
        {"GraphicString ::= BOOLEAN",
         {"Type inconsistency of `GraphicString'. Maybe already reserved in USEFUL mib."}},
        {"v ENUMERATED { on(1) } ::= off", {undefined("off")}},
        {"S ::= SEQUENCE { COMPONENTS OF Missing }", {undefined("Missing")}},
        {"v ANY ::= missing", {undefined("missing")}},
        {"v CHOICE { id OBJECT IDENTIFIER } ::= { base 1 }  base Missing ::= { 1 2 }",
         {"Can't find type of value in choice : either none or several type matches.",
          undefined("Missing")}},
        {"M { 3 5 } DEFINITIONS ::= BEGIN T ::= NULL END",
         {"Arc in object identifier is out of range.",
          "Module Object Identifier of `M.T' cannot be resolved."}},
    });
}

// Each failed import gives a message for the symbol and another for the external reference. T
// can't be imported if A has an empty EXPORTS list, if the identifier given for A differs from its
// own (here in the last arc, 4 against 3), or if two modules import T from each other and neither
// defines it.
TEST(Asn1Rejected, Imports) {
    expectRejected({
        {"M DEFINITIONS ::= BEGIN IMPORTS T FROM A; U ::= NULL END "
         "A DEFINITIONS ::= BEGIN EXPORTS; T ::= NULL END",
         {undefined("T"), unresolved("T")}},
        {"M DEFINITIONS ::= BEGIN IMPORTS T FROM A { 1 2 4 }; U ::= NULL END "
         "A { 1 2 3 } DEFINITIONS ::= BEGIN T ::= NULL END",
         {undefined("T"), unresolved("T"),
          "The module A is imported as `A { 1 2 4 }', but the one loaded is `A { 1 2 3 }'."}},
        {"A DEFINITIONS ::= BEGIN IMPORTS T FROM B; U ::= NULL END "
         "B DEFINITIONS ::= BEGIN IMPORTS T FROM A; U ::= NULL END",
         {circular("T"), unresolved("T")}},
    });
}

// A type that must contain itself has no finite value, and a value defined by itself has no
// result. One name is reported for the whole circle: with A ::= B and B ::= A it is A. SET OF S
// counts as a circle too, although an empty set would end it.
TEST(Asn1Rejected, Circles) {
    // A CHOICE with a way out is no circle: `F ::= CHOICE { f [0] F, n NULL }` in the
    // ValueNotation test gets no such message. The last row goes through both a type and a value:
    // v is n, and the number of n is v.
    expectRejected({
        {"S ::= SEQUENCE { x S }", {circular("S")}},
        {"S ::= SEQUENCE { k SET OF S }", {circular("S")}},
        {"S ::= SEQUENCE { x A OPTIONAL }  A ::= A", {circular("A")}},
        {"S ::= SEQUENCE { COMPONENTS OF A }  A ::= B  B ::= A", {circular("A")}},
        {"S ::= SET { COMPONENTS OF S }", {circular("S")}},
        {"A ::= CHOICE { a A }", {circular("A")}},
        {"A ::= CHOICE { a A, b A }", {"CHOICE type `A' is entirely cyclic."}},
        {"a INTEGER ::= b  b INTEGER ::= a", {circular("a")}},
        {"a OBJECT IDENTIFIER ::= { b 1 }  b OBJECT IDENTIFIER ::= { a 1 }", {circular("a")}},
        {"T ::= INTEGER { n(v) }  v T ::= n", {circular("v")}},
    });
}

TEST(Asn1Rejected, Types) {
    // Said when different names share a number, as in `a(1), b(1)`. If the name itself is
    // repeated, as in `a(1), a(2)`, the message is the one from duplicate().
    const std::string sameNumber = "Two identical values in named element list.";
    // A SET is refused as well: COMPONENTS OF inside a SEQUENCE has to refer to a SEQUENCE.
    const std::string notSequence = "COMPONENT OF does not refer to a SEQUENCE type.";
    // Fields brought in by COMPONENTS OF are checked for repeated names like written ones, so
    // including P twice doubles its field a. An unnamed field goes by a made-up name that shows up
    // in the message. It starts with two hyphens, which no identifier in ASN.1 text can do.
    expectRejected({
        {"T ::= INTEGER { a(1), b(1) }", {sameNumber}},
        {"T ::= BIT STRING { a(1), a(2) }", {duplicate("a")}},
        {"T ::= CHOICE { a NULL, a REAL }", {duplicate("a")}},
        {"P ::= SEQUENCE { a NULL }  T ::= SEQUENCE { COMPONENTS OF P, COMPONENTS OF P }",
         {duplicate("a")}},
        {"P ::= SEQUENCE { NULL }  T ::= SEQUENCE { COMPONENTS OF P, COMPONENTS OF P }",
         {duplicate("--nofield1-comp1-comp2")}},
        {"b BOOLEAN ::= TRUE  T ::= ENUMERATED { a(b) }", {"INTEGER value expected."}},
        {"big INTEGER ::= 3000000000  T ::= INTEGER { a(big) }", {kOverflow}},
        {"P ::= SET {}  T ::= SEQUENCE { COMPONENTS OF P }", {notSequence}},
        {"C ::= CHOICE { a NULL }  T ::= b < C",
         {"Identifier 'b' in SELECTION does not refer to a CHOICE alternative."}},
        {"T ::= ANY DEFINED BY k", {"ANY DEFINED BY not in a SET or SEQUENCE"}},
        {"T ::= SEQUENCE { v ANY DEFINED BY z }", {"Identifier 'z' in ANY DEFINED BY not found"}},
        {"T ::= SEQUENCE { k SET OF INTEGER, v ANY DEFINED BY k }",
         {"Identifier 'k' in ANY DEFINED BY does not refer to an INTEGER, OID or CHOICE of INTEGER "
          "or OID"}},
        {"T ::= SEQUENCE { a INTEGER DEFAULT TRUE }", {"INTEGER value expected."}},
    });
}

TEST(Asn1Rejected, Tags) {
    // The first user of an APPLICATION tag keeps it and each later one is reported, whether an
    // assignment (B) or a field (c). IMPLICIT fails on CHOICE and ANY because they have no tag of
    // their own to replace. A tag number is followed through references: n is m and m is -1, so
    // the message shows -1.
    expectRejected({
        {"A ::= [APPLICATION 3] NULL  B ::= [APPLICATION 3] NULL "
         "C ::= SET { c [APPLICATION 3] NULL }",
         {"APPLICATION tag 3 already defined.", "APPLICATION tag 3 in field `c' already defined."}},
        {"C ::= CHOICE { a NULL }  T ::= [1] IMPLICIT C  S ::= SET { a [0] IMPLICIT ANY }",
         {"Illegal IMPLICIT tag for CHOICE or ANY.",
          "Illegal IMPLICIT tag in field `a' for CHOICE or ANY."}},
        {"T ::= [n] NULL", {undefined("n"), "Unresolved tag number."}},
        {"big INTEGER ::= 3000000000  T ::= [big] NULL", {kOverflow, "Unresolved tag number."}},
        {"m INTEGER ::= -1  n INTEGER ::= m  T ::= [n] NULL",
         {"Negative Tag number `-1' in the definition of `T'."}},
    });
}

// Two tags clash where a decoder could meet either one at the same point. In a SET that holds for
// all fields, as they may come in any order; in a SEQUENCE it holds for an optional field and
// those after it, up to and including the first mandatory one. An untagged CHOICE stands for the
// tags of its alternatives.
TEST(Asn1Rejected, TagsThatADecoderCouldConfuse) {
    const std::string tag = "Double tag definition in assignment `S'. Tag ";
    // Used when the clashing tags are those the types have by themselves, not ones written in
    // brackets.
    const std::string natural =
        "Double UNIVERSAL tag (used when no tag specified) in assignment `S'. Tag ";
    // The same case with at least one side described by nested(). The word `tag` has another place
    // in this message, so the two strings can't be merged.
    const std::string naturalNested =
        "Double UNIVERSAL (used when no tag specified) tag in assignment `S'. Tag ";
    // The owner is the assignment in which the field is written, which needn't be S: a field that
    // comes through COMPONENTS OF P is reported as one of P. An unnamed field is called by its
    // position, hence field("2").
    const auto field = [](const std::string& name, const std::string& owner = "S") {
        return "in field `" + name + "' of assignment `" + owner + "'";
    };
    // Depth 1 means an alternative of the CHOICE that is the type of field `top`.
    const auto nested = [](const std::string& name, const std::string& top) {
        return "in field `" + name + "' of a type at depth 1 of field `" + top +
               "' of assignment `S'";
    };
    // Two rows below spell their message out instead, because it differs when a bracketed tag
    // comes from an assignment: one repeats `tag of`, the other has no comma.
    const std::string same = ", identical to tag ";
    // In the third row a and b may both be left out, so an INTEGER at the start could be a or c.
    // An ANY can carry any tag and so clashes with [0]. References are followed to the assignment
    // that gives the tag: A and B both lead to C, which is named on both sides. T61String and
    // TeletexString are two names for one type.
    expectRejected({
        {"S ::= CHOICE { a [0] INTEGER, [0] BOOLEAN }",
         {tag + field("a") + same + field("2") + '.'}},
        {"S ::= SEQUENCE { a ANY OPTIONAL, b [0] NULL }",
         {tag + field("a") + same + field("b") + '.'}},
        {"S ::= SEQUENCE { a INTEGER DEFAULT 1, b NULL OPTIONAL, c INTEGER }",
         {natural + field("a") + same + field("c") + '.'}},
        {"S ::= SET { a CHOICE { x [0] INTEGER, y BOOLEAN }, b [0] INTEGER }",
         {tag + field("b") + same + nested("x", "a") + '.'}},
        {"S ::= SEQUENCE { a INTEGER OPTIONAL, b CHOICE { x BOOLEAN, y INTEGER } }",
         {naturalNested + field("a") + same + nested("y", "b") + '.'}},
        {"S ::= SET { a CHOICE { x [0] NULL }, b CHOICE { y [0] NULL } }",
         {tag + nested("x", "a") + same + nested("y", "b") + '.'}},
        {"S ::= SET { a CHOICE { x NULL }, b CHOICE { y NULL } }",
         {naturalNested + nested("x", "a") + same + nested("y", "b") + '.'}},
        {"T ::= [1] NULL  U ::= [1] BOOLEAN  S ::= SET { a T, b U }",
         {"Double tag definition in assignment `S'. Tag of assignment `T', identical to tag of "
          "assignment `U'."}},
        {"T ::= [1] INTEGER  S ::= SET { a T, b [1] BOOLEAN }",
         {tag + field("b") + " identical to tag of assignment `T'."}},
        {"T ::= NULL  U ::= NULL  S ::= SET { a T, b U }",
         {natural + "of assignment `T'" + same + "of assignment `U'."}},
        {"A ::= B  B ::= C  C ::= NULL  S ::= SET { a A, b B }",
         {natural + "of assignment `C'" + same + "of assignment `C'."}},
        {"O ::= CHOICE { i INTEGER, b BOOLEAN }  S ::= SET { p i < O, q INTEGER }",
         {natural + field("p") + same + field("q") + '.'}},
        {"S ::= SET { a T61String, b TeletexString }",
         {natural + field("a") + same + field("b") + '.'}},
        {"P ::= SET { a NULL }  S ::= SET { COMPONENTS OF P, b NULL }",
         {natural + field("a", "P") + same + field("b") + '.'}},

        // S is checked on the way through C, before the later alternatives of C have had their
        // turn.
        {"C ::= CHOICE { s [0] S, t T }  S ::= SET { c C OPTIONAL, i INTEGER }  T ::= INTEGER",
         {natural + field("i") + same + "of assignment `T'."}},
        {"C ::= CHOICE { s [0] S, t [n] NULL }  S ::= SET { c C OPTIONAL, i [1] NULL } "
         "n INTEGER ::= 1",
         {tag + field("t", "C") + same + field("i") + '.'}},
    });
}

TEST(Asn1Rejected, Constraints) {
    // For a kind of constraint that the type doesn't take, such as SIZE on an INTEGER.
    const std::string illegal = "Illegal subtype in assignment `T'.";
    const std::string inconsistent = "Subtype inconsistency of `T'.";
    // Covers a component that must be there but is marked ABSENT, and an alternative of a CHOICE
    // marked OPTIONAL.
    const std::string presence =
        "Presence/Absence subtype constraint mismatch in assignment of `T'.";
    const std::string doubled = "Double declaration of named constraint `a'.";
    // With `...` the list is partial and may leave components out, but each entry must be named.
    // Without it the list is full: `{ b PRESENT }` fails because the mandatory a is not mentioned.
    // The preamble gives S no field c, so c serves as the unknown name, and b is optional, so
    // leaving it out is no error.
    expectRejected(
        {
            {"T ::= INTEGER (SIZE (1))", {illegal}},
            {"T ::= BOOLEAN (FALSE..TRUE)", {illegal}},
            {R"(T ::= IA5String (FROM ("a".."z")))", {illegal}},
            {"T ::= S (WITH COMPONENT (1))", {illegal}},
            {"T ::= REAL (0..1)", {"REAL value expected."}},
            {"T ::= OCTET STRING (SIZE (TRUE))", {"INTEGER value expected."}},
            {"T ::= INTEGER (INCLUDES S)", {inconsistent}},
            {"T ::= S (WITH COMPONENTS { ..., b (SIZE (1)) })", {inconsistent}},
            {"T ::= S (WITH COMPONENTS { ..., a (1), a (2) })", {doubled}},
            {"T ::= S (WITH COMPONENTS { ..., a ABSENT })", {presence}},
            {"T ::= C (WITH COMPONENTS { ..., x OPTIONAL })", {presence}},
            {"T ::= S (WITH COMPONENTS { ..., (1) })",
             {"Partial subtype constraint not named in assignment of `T'."}},
            {"T ::= S (WITH COMPONENTS { ..., c PRESENT })",
             {"Named type not found for subtype constraint `c'."}},
            {"T ::= S (WITH COMPONENTS { b PRESENT })",
             {"Named subtype constraint `a' not found in assignment of `T'."}},
            {"T ::= SEQUENCE { a NULL, NULL } (WITH COMPONENTS { a })",
             {"Mandatory unnamed inner subtype constraint missing in assignment of `T'."}},
            {"T ::= S (WITH COMPONENTS { a, b, c })",
             {"Named subtype constraint `c' without corresponding named type, in assignment of "
              "`T'."}},
            {"T ::= C (WITH COMPONENTS { x, (1) })",
             {"Unnamed inner subtype constraint without corresponding type, in assignment of `T'."}},
            {"T ::= C (WITH COMPONENTS { ..., x ABSENT, y ABSENT })",
             {"Subtype constraints are all ABSENT in assignment of `T'."}},
        },
        "B ::= BOOLEAN  S ::= SEQUENCE { a INTEGER, b B OPTIONAL }  C ::= CHOICE { x S, y B } ");
}

TEST(Asn1Rejected, ValueNotation) {
    // Not to be confused with `INTEGER value expected.`, which is said of a reference to a value
    // of another type. This one is about a token that is not a number.
    const std::string numberExpected = "Integer value expected.";
    const std::string noAlternative = "A value is not valid for this choice.";
    // A SEQUENCE value is read in field order: in `{ a 1, d 2, 3 }` the optional b is skipped, d
    // is the last field, and only a closing brace can follow. In a SET value a name that is
    // already used counts as unknown, so the second a fails like z does. For F the NULL would fit
    // n, but no alternative is guessed in a cyclic choice.
    expectRejected(
        {
            {"v S ::= { d 2 }", {"Mandatory value missing for SEQUENCE."}},
            {"v S ::= { }", {"Mandatory value missing for SEQUENCE."}},
            {"v S ::= { a 1, d 2, 3 }", {"'}' expected."}},
            {"v S ::= { a 1 d 2 }", {"',' or '}' expected."}},
            {"v S ::= { a 1, b 2, d 3 }", {"Boolean value expected."}},
            {"v U ::= { z 1 }", {"Unknown identifier used in SET value."}},
            {"v U ::= { a 1, a 2 }", {"Unknown identifier used in SET value."}},
            {"v U ::= { a 1 }", {"Mandatory value missing for SET."}},
            {"v U ::= { a 1, b TRUE, 3 }", {"Too many values supplied for SET."}},
            {"v U ::= { a 1, 2 }", {"No matching type can be found for value in SET."}},
            {"v SET OF C ::= { x : 5 }", {noAlternative}},
            {"v SET OF C ::= { 5 }", {noAlternative}},
            {"F ::= CHOICE { f [0] F, n NULL }  v SET OF F ::= { NULL }",
             {"Unnamed value in cyclic choice : unable to guess type of value."}},
            {"v SET OF ANY ::= { , }", {"Value expected for ANY."}},
            {"v SET OF INTEGER ::= { 12abc }", {numberExpected}},
            {"v SET OF IA5String ::= { 1 }", {"Character string expected."}},
            {"v BIT STRING { a(0) } ::= { a, x }", {"The identifier 'x' is not valid."}},
            {"v REAL ::= { 1, 3, 0 }", {"A 'base' field in a REAL value must be 2 or 10."}},
            {"v REAL ::= { 3000000000, 10, 0 }", {kOverflow}},
            {"v SET OF REAL ::= { TRUE }", {numberExpected, "A real value is expected."}},
            {"v SET OF REAL ::= { 1 }",
             {"A real number must be specified either as { mantissa, base, exponent } or 0."}},
        },
        "S ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL, d INTEGER } "
        "U ::= SET { a INTEGER, b BOOLEAN }  C ::= CHOICE { i [0] INTEGER, j [1] INTEGER } ");
}

TEST(Asn1Rejected, ValuesOfAnotherType) {
    // Listed once even where t occurs several times in a row. The messages with a position differ
    // from each other, so `{ t, 2, 3, t }` gives this one, then the 1st and the 4th value.
    const std::string integer = "INTEGER value expected.";
    // Said when the CHOICE is the type of the assignment itself. Inside a SET OF, an unknown
    // alternative gets the message noAlternative of the test above.
    const std::string choice = "CHOICE value expected.";
    // The first row refers to the BOOLEAN t from ten other types, and to s for k, which is a
    // BOOLEAN itself. A referenced value is checked against the new type by content: `on` is 1,
    // which an enumeration with only off(0) lacks, and the message names e, where the value was
    // written. An INTEGER 0 doesn't pass as a REAL by reference.
    expectRejected(
        {
            {"a NULL ::= t  b REAL ::= t  c BIT STRING ::= t  d OCTET STRING ::= t "
             "e ENUMERATED { on(1) } ::= t  f OBJECT IDENTIFIER ::= t  g SEQUENCE {} ::= t "
             "h SET {} ::= t  i SEQUENCE OF NULL ::= t  j SET OF NULL ::= t  k BOOLEAN ::= s",
             {"NULL value expected.", "REAL value expected.", "BIT STRING value expected.",
              "OCTET STRING value expected.", "ENUMERATED value expected.",
              "OBJECT IDENTIFIER value expected.", "SEQUENCE value expected.",
              "SET value expected.", "SEQUENCE OF value expected.", "SET OF value expected.",
              "BOOLEAN value expected."}},
            {"r REAL ::= zero  zero INTEGER ::= 0", {"REAL value expected."}},
            {"e ENUMERATED { on(1) } ::= on  v ENUMERATED { off(0) } ::= e",
             {"Bad enumerated value `1' in assignment `e'."}},
            {"b BIT STRING { x(0) } ::= { x }  v BIT STRING ::= b",
             {"Bad value identifier `x' in assignment `b'."}},
            {"minus INTEGER ::= -1  v BIT STRING { x(minus) } ::= { x }",
             {"Bad value identifier `x' in assignment `v'."}},
            {"v SEQUENCE { a INTEGER } ::= { a t }", {integer, "Type mismatch in field a."}},
            {"v SEQUENCE { INTEGER } ::= { t }",
             {integer, "Mandatory value missing in field 1 of a sequence."}},
            {"v SEQUENCE { z NULL, a INTEGER } ::= s",
             {"Mandatory value `z' missing in field 1 of a sequence."}},
            {"v SEQUENCE {} ::= s", {"Extra values in sequence : maybe wrong order for fields."}},
            {"u SET { a NULL } ::= { a NULL }  v SET {} ::= u  w SET { a NULL, b REAL } ::= u",
             {"Unknown field 'a'.", "Mandatory value `b' missing in set."}},
            {"u SET { NULL } ::= { NULL }  v SET { REAL } ::= u  w SET { REAL, NULL } ::= u",
             {"Type mismatch in field 1.", "Mandatory value missing in set."}},
            {"v SET OF INTEGER ::= { t, 2, 3, t }",
             {integer, "Type mismatch in 1st value of a SEQUENCE OF or a SET OF.",
              "Type mismatch in 4th value of a SEQUENCE OF or a SET OF."}},
            {"v SET { l SET OF INTEGER } ::= { l { 1, 2, t } }",
             {integer, "Type mismatch in 3rd value of SEQUENCE OF or SET OF 'l'."}},
            {"v SET { l SET OF INTEGER } ::= { l { t, t, 3, t } }",
             {integer, "Type mismatch in 1st value of SEQUENCE OF or SET OF 'l'.",
              "Type mismatch in 2nd value of SEQUENCE OF or SET OF 'l'.",
              "Type mismatch in 4th value of SEQUENCE OF or SET OF 'l'."}},
            {"v SEQUENCE OF INTEGER ::= { 1, t, t }",
             {integer, "Type mismatch in 2nd value of a SEQUENCE OF or a SET OF.",
              "Type mismatch in 3rd value of a SEQUENCE OF or a SET OF."}},
            {"v C ::= i : TRUE", {integer, "Type mismatch in field 2."}},
            {"v C ::= x : 1", {choice}},
            {"v C ::= TRUE", {choice}},
            {"v C ::= t",
             {"Can't find type of value in choice : either none or several type matches.", choice}},
        },
        "t BOOLEAN ::= TRUE  s SEQUENCE { a INTEGER } ::= { a 1 } "
        "C ::= CHOICE { n NULL, i INTEGER } ");
}

TEST(Asn1Rejected, ObjectIdentifiers) {
    // The preamble ends in an open assignment to v that each row completes. Written elements are
    // counted, so `{ base }` is one element although base stands for 1.2, and after the first
    // place a reference must be an INTEGER. The overflow of big is reported where it is used, so
    // the other rows don't list it.
    expectRejected(
        {
            {"{ }", {"Empty Object Identifiers are not allowed."}},
            {"{ base }", {"An object identifier value must have at least two elements."}},
            {"{ 3 5 }", {"Arc in object identifier is out of range."}},
            {"{ 1 base }", {"Type mismatch in object identifier element `base'."}},
            {"{ 1 minus }", {"Negative number `-3' in Object Identifier of `v'."}},
            {"{ 1 2 big }", {kOverflow}},
            {"{ 1 2 3000000000 }", {kOverflow}},
            {"{ 1 a() }", {"Integer or value reference expected for a named form."}},
            {"{ 1, 2 }",
             {"Integer value expected.",
              "Integer or identifier expected in an OBJECT IDENTIFIER."}},
        },
        "base OBJECT IDENTIFIER ::= { 1 2 }  minus INTEGER ::= -3  big INTEGER ::= 3000000000 "
        "v OBJECT IDENTIFIER ::= ");
}

TEST(Asn1Rejected, AnyDefinedByValues) {
    // The key selects a template by its registered identifier, and the syntax of that template is
    // the type the value must have. 1.0.1 leads to flags and so to SET OF NULL: `1` is not a set,
    // and `{ 1 }` is one with a wrong element. 1.0.2 is a package, which has no syntax, and 1.0.9
    // isn't registered. The preamble leaves module M open, so each row has to supply END.
    expectRejected(
        {
            {"{ value 1 } END",
             {"Value of 'key' field is absent, ANY DEFINED BY 'key' value can't be checked."}},
            {"{ key local : 9, value 1 } END",
             {"Template corresponding to INTEGER `9' not found."}},
            {"{ key { 1 0 9 }, value 1 } END",
             {"Template corresponding to OBJECT IDENTIFIER `1.0.9' not found."}},
            {"{ key { 1 0 2 }, value 1 } END",
             {"Template corresponding to OBJECT IDENTIFIER `1.0.2' has no info syntax."}},
            {"{ key { 1 0 1 }, value 1 } END", {"SET OF value expected."}},
            {"{ key { 1 0 1 }, value { 1 } } END", {"NULL is expected."}},
        },
        R"(flags ATTRIBUTE WITH ATTRIBUTE SYNTAX M.Flags; REGISTERED AS { 1 0 1 };
           group PACKAGE ATTRIBUTES flags GET; REGISTERED AS { 1 0 2 };
           M DEFINITIONS ::= BEGIN
           Flags ::= SET OF NULL
           Key ::= CHOICE { global OBJECT IDENTIFIER, local INTEGER }
           v SEQUENCE { key Key OPTIONAL, value ANY DEFINED BY key } ::= )");
}

} // namespace
