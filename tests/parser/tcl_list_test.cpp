/*
 * Checks how values are printed as Tcl lists and read back, using a small module M that each test
 * extends with its own assignments. Three tests are tables: the first column becomes the types T0,
 * T1 and so on, and a loop finds each type again by the index of its row. Printing goes from a
 * bound value to text, reading from text to a value whose names may still need bind. Problems
 * arrive as messages, which are compared by number or by text.
 */
#include "asn1md/notation/tcl_scanner.h"
#include "asn1md/resolve/value_comparison.h"
#include "asn1md/resolve/value_relook.h"
#include "tests/parser/queued_messages.h"
#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

namespace {

using test::messagesOf;
using test::Numbers;

// The standard document has a logId too.
const std::string kDefinitions = R"(
speed ATTRIBUTE WITH ATTRIBUTE SYNTAX M.Pair; REGISTERED AS { M.root 1 };
logId ATTRIBUTE DERIVED FROM "Recommendation X.721:1992":logId; REGISTERED AS { M.root 2 };
draft ATTRIBUTE WITH ATTRIBUTE SYNTAX M.Pair;;
M DEFINITIONS ::= BEGIN
root OBJECT IDENTIFIER ::= { 1 3 99 }
Level ::= INTEGER { two(2) }
Colour ::= ENUMERATED { red(0), blue(-1) }
Flags ::= BIT STRING { zero(0), one(1), two(2) }
Pair ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL }
Bag ::= SET { a INTEGER, b Flags }
Either ::= CHOICE { x INTEGER, p Pair, t OCTET STRING }
Tree ::= SEQUENCE { k SEQUENCE OF Tree OPTIONAL }
Assertion ::= SEQUENCE { id OBJECT IDENTIFIER, value ANY DEFINED BY id }
)";

// kDefinitions leaves module M open: the assignments of a test land inside it, and the constructor
// closes it with END. Text that does not load fails right here, with the loader's messages.
class Model : public test::LoadedModel {
public:
    explicit Model(const std::string& assignments)
        : LoadedModel(kDefinitions + assignments + "\nEND") {
        EXPECT_TRUE(ok()) << errors();
    }

    KdAsn1MdTypeC* typeOf(const std::string& name) const { return type("M", name)->typeObj(); }

    // Resolves the names in a freshly read value in the scope of the type called typeName. The
    // caller goes on with the returned pointer instead of read and tests it for null.
    KdAsn1MdValueC* bind(KdAsn1MdValueC* read, const std::string& typeName) const {
        asn1::Relook relook;
        return asn1::reLook({.scope = {relook, *type("M", typeName)}, .ownType = true}, read,
                            typeOf(typeName));
    }
};

// input is ASN.1 notation in the first table and Tcl text in the second. outcome is the printed
// text, in the second table followed by a bar and whatever was left unread.
struct Row {
    const char* type;
    const char* input;
    const char* outcome;
};

// T0, T1 and so on, for the first column of a table.
std::string typesOf(const auto& rows) {
    std::string text;
    int index = 0;
    for (const auto& row : rows)
        text += "T" + std::to_string(index++) + " ::= " + row.type + '\n';
    return text;
}

TEST(TclList, PrintsEveryKindAndReadsItBackEqual) {
    const Row rows[] = {
        {"NULL", "NULL", "null"},
        {"BOOLEAN", "FALSE", "false"},
        {"SEQUENCE OF Level", "{ 2, -3, -99999999999 }", "two -3 -99999999999"},
        {"Colour", "blue", "blue"},
        {"REAL", "{ -15, 10, -1 }", "-1.5"},
        {"REAL", "MINUS-INFINITY", "-infinity"},
        {"SET OF REAL", "{ { 3, 2, 0 }, { 2, 10, 0 }, { 1, 10, 30 }, PLUS-INFINITY }",
         "3 2 1e+30 +infinity"},
        {"Flags", "{ two, zero }", "0b101"},
        {"BIT STRING", "''B", ""},
        {"SEQUENCE OF BIT STRING", "{ 'A1F'H, '01'B, {} }", "{0xA1F} {0b01} {}"},
        {"OCTET STRING", R"("a ""b"" {$[\]}")", R"(a \"b\" \{\$\[\\\]\})"},
        {"OCTET STRING", R"("0x41")", R"(\0x41)"},
        {"OCTET STRING", R"("#1")", R"(\#1)"},
        {"OCTET STRING", R"(" ")", R"(\ )"},
        {"OCTET STRING", "''H", ""},
        {"SEQUENCE OF OCTET STRING", R"({ '00FF'H, '1'B, ''H, "", "0b1", " 0x1", "#" })",
         R"(0x00FF 0b1 {} "" "\0b1" "\ 0x1" "\#")"},
        {"SEQUENCE OF OBJECT IDENTIFIER", "{ { root 7 }, { root 1 }, { root 2 }, { 2 9 3 2 7 2 } }",
         "1.3.99.7 speed logId.DFLT logId.dmi"},
        {"Pair", "{ a 1, b TRUE }", "{a 1} {b true}"},
        {"SEQUENCE { s Pair, e SET {} }", "{ s { a 1, b TRUE }, e {} }",
         "{s {{a 1} {b true}}} {e {}}"},
        {"SEQUENCE { o Level OPTIONAL, BOOLEAN }", "{ TRUE }", "{--nofield1 true}"},
        {"Bag", "{ b { one }, a 1 }", "{b {0b010}} {a 1}"},
        {"Either", "x : 5", "{x 5}"},
        {"SET OF Either", R"({ p : { a 1 }, t : "" })", R"({{p {{a 1}}}} {{t ""}})"},
        {"SEQUENCE { s p < Either, l SET OF t < Either }", R"({ s { a 1 }, l { "a b", "c" } })",
         R"({s {{a 1}}} {l {"a b" "c"}})"},
        {"Tree", "{ k { {}, { k {} } } }", "{k {{} {{k {}}}}}"},
        {"Assertion", "{ id { root 1 }, value { a 4 } }", "{id speed} {value {{a 4}}}"},
    };
    std::string values;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        values += kdFormat("v%zu T%zu ::= %s\n", i, i, rows[i].input);
    const Model model(typesOf(rows) + values);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].input);
        const std::string index = std::to_string(i);
        const KdAsn1MdValueC& written = *model.value("M", 'v' + index)->boundValue();
        EXPECT_EQ(written.tclStreamOutToStr(), rows[i].outcome);

        // Reading back takes two steps: TclStreamIn makes a value from the text, then bind
        // resolves its names. The comparison with the value written in ASN.1 has to come after
        // both.
        std::istringstream input(rows[i].outcome);
        KdAsn1MdValueC* read = nullptr;
        ASSERT_TRUE(KdAsn1MdTypeC::TclStreamIn(read, model.typeOf('T' + index), input))
            << model.errors();
        read = model.bind(read, 'T' + index);
        EXPECT_TRUE(read && *read == written) << model.errors();
    }
    EXPECT_EQ(model.errors(), "");
}

TEST(TclList, ReadsTheOtherSpellingsAndStopsWhereTheValueEnds) {
    // A value ends where the next word no longer fits. As a REAL, 5 2 3 4 takes three numbers, 5
    // times 2 to the power 3 is 40, and leaves the 4, while 5 2 is no triple and gives just 5. A
    // list that stops at an unfit word has already passed the blank before it, so yes is left
    // without one. Braces around an inner list may be missing, as in {l 1 2}.
    const Row rows[] = {
        {"SEQUENCE OF NULL", "{null} \"NULL\" # more", "null null|"},
        {"SEQUENCE OF BOOLEAN", "1 0 TRUE yes", "true false true|yes"},
        {"SEQUENCE OF Level", "+2 {-7} +99999999999 x", "two -7 99999999999|x"},
        {"Colour", "-1", "blue|"},
        {"REAL", "5 2 3 4", "40| 4"},
        {"REAL", "5 2", "5| 2"},
        {"SET OF REAL", "{5 10 -1} \"2.5\" {-INFINITY} 1e-999", "0.5 2.5 -infinity 0|"},
        {"OBJECT IDENTIFIER", "{speed} 1", "speed| 1"},
        {"SEQUENCE { l SET OF INTEGER }", "{l 1 2}", "{l {1 2}}|"},
        {"SEQUENCE OF OCTET STRING", "word {a {b}} \"0x41\"", R"("word" "a \{b\}" 0x41|)"},
        {"Pair", "{a $_n_} {c 1}", "{a $_n_}| {c 1}"},
        {"ANY", "{x y {z}} 1", "{x y {z}}| 1"},
        {"ANY", " ", "|"},
        {"SEQUENCE OF BIT STRING", "0b1 foo", "{0b1}|foo"},
        {"SET OF ANY", "a /", "a|/"},
        {"SET OF SET OF INTEGER", "1 2 x", "{1 2}|x"},
    };
    const Model model(typesOf(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        std::istringstream input(rows[i].input);
        const auto* read = model.typeOf('T' + std::to_string(i))->tclStreamIn(input, nullptr);
        ASSERT_TRUE(read) << rows[i].input << '\n' << model.errors();
        // istreambuf_iterator skips no white space, so unread blanks show up in the outcome.
        const std::string rest(std::istreambuf_iterator<char>(input), {});
        EXPECT_EQ(read->tclStreamOutToStr() + '|' + rest, rows[i].outcome);
    }
    EXPECT_EQ(model.errors(), "");
}

TEST(TclList, SaysWhyTextIsNoValueAndConsumesNothing) {
    constexpr bool kNested = true;
    // Each row leaves exactly one message, and near cases differ in its number. For Colour, 7
    // gives 740270, but 99999999999, which exceeds 32 bits, gives 740269. draft exists without a
    // registration and gives 740304, while unheard gives 740259.
    const struct {
        const char* type;
        const char* input;
        int message;
        bool isNested = false;
    } rows[] = {
        {"NULL", "nil", 740256},
        {"NULL", "{null]", 740257},
        {"BOOLEAN", "yes", 740262},
        {"BOOLEAN", "{", 740255},
        {"INTEGER", "0x10", 740300},
        {"INTEGER", "two", 740296},
        {"Level", "three", 740265},
        {"Colour", "green", 740297},
        {"Colour", "7", 740270},
        {"Colour", "99999999999", 740269},
        {"Colour", "Red", 740271},
        {"OBJECT IDENTIFIER", "7", 740264},
        {"OBJECT IDENTIFIER", "1.-2", 740263},
        {"OBJECT IDENTIFIER", "1.2.2147483648", 740301},
        {"OBJECT IDENTIFIER", "logId", 740260},
        {"OBJECT IDENTIFIER", "logId.nowhere", 740258},
        {"OBJECT IDENTIFIER", "speed.dmi", 740259},
        {"OBJECT IDENTIFIER", "unheard", 740259},
        {"OBJECT IDENTIFIER", "draft", 740304},
        {"REAL", "5 3 3", 740303},
        {"REAL", "1e999", 740267},
        {"REAL", "99999999999 2 0", 740267},
        {"REAL", "{1 2 99999999999}", 740267, kNested},
        {"REAL", "{-foo 2 3}", 740266, kNested},
        {"REAL", "{1 2 x}", 740302, kNested},
        {"REAL", "{1.5 2}", 740257, kNested},
        {"Flags", "012", 740278},
        {"Flags", "{foo}", 740257},
        {"OCTET STRING", "0x", 740298},
        {"OCTET STRING", "\"open", 740255, kNested},
        {"ANY", "{open {}", 740255},
        {"Pair", "{b true}", 740284},
        {"Pair", "7", 740299},
        {"Pair", "", 740255},
        {"Pair", "{7}", 740283},
        {"Pair", "{a 1 2}", 740282},
        {"Pair", "{a\n x}", 740296},
        {"Pair", "a", 740279, kNested},
        {"Pair", "{{a 1} 2}", 740280, kNested},
        {"Bag", "{a 1} {a 2}", 740295},
        {"Bag", "{a 1}", 740293},
        {"Bag", "{1}", 740294},
        {"Bag", "{a 1 2}", 740292},
        {"Bag", "a", 740289, kNested},
        {"Bag", "{{a 1} {b} {c}}", 740290, kNested},
        {"SEQUENCE OF INTEGER", "{1 x}", 740286, kNested},
        {"SET OF INTEGER", "{1 x}", 740288, kNested},
        {"Either", "{y 5}", 740277},
        {"Either", "x 5", 740274},
        {"Either", "{5}", 740276},
        {"Either", "{x 5 6}", 740275},
        {"Either", "x", 740272, kNested},
        {"Either", "{{x 5} 6}", 740273, kNested},
    };
    const Model model(typesOf(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].input);
        std::istringstream input(rows[i].input);
        // A nested row passes Pair as the type around the value; null means that the value stands
        // alone.
        const KdAsn1MdTypeC* context = rows[i].isNested ? model.typeOf("Pair") : nullptr;
        KdAsn1MdTypeC* type = model.typeOf('T' + std::to_string(i));
        EXPECT_EQ(messagesOf([&] { EXPECT_FALSE(type->tclStreamIn(input, context)); }),
                  Numbers{rows[i].message});
        // This holds even for rows that fail late, such as {a 1} {a 2}, where a good component
        // comes first. tellg gives -1 on a failed stream, so the error flags must be clear too.
        EXPECT_EQ(input.tellg(), 0);
    }
}

TEST(TclList, QuotesWhatFollowsAWholeValue) {
    const Model model("");
    // The quoted rest stops at a line break or after 50 characters: 51 letters give 50 of them and
    // three dots, before the message's own full stop.
    for (const std::string& rest : {std::string("left\nover"), std::string(51, 'x')}) {
        std::istringstream input("1 \n " + rest);
        KdAsn1MdValueC* value = nullptr;
        // Unlike tclStreamIn, TclStreamIn fails when input is left over. The call is the left
        // operand, so value is tested after it has run and must be null.
        EXPECT_FALSE(KdAsn1MdTypeC::TclStreamIn(value, model.typeOf("Level"), input) || value);
    }
    EXPECT_EQ(model.errors(), "Error: Type mismatch for value left.\n"
                              "Error: Type mismatch for value " +
                                  std::string(50, 'x') + "....\n");
}

TEST(TclList, RefusesEndlessNesting) {
    const Model model("");
    // Three open braces a level make 300000, none of them closed. A reader that calls itself for
    // each level could run out of stack, so the test is that the call returns at all.
    std::string text;
    for (int level = 0; level < 100000; ++level)
        text += "{k {{";
    EXPECT_FALSE(model.typeOf("Tree")->strToTclStreamIn(text));
}

TEST(TclList, ListsEachMetaVariableOnceAndPrintsOtherReferencesByName) {
    const Model model("L ::= SEQUENCE OF Either  n INTEGER ::= 1  v Pair ::= { a n }");
    KdAsn1MdValueC* list = model.typeOf("L")->strToTclStreamIn("{{p {{a $_a_}}}} $_b_");
    ASSERT_TRUE(list);
    const auto& elements = listValue(list)->elements();
    KdAsn1MdValueRefBaseC* named = model.value("M", "v");
    // The element with $_a_ now comes twice, and the one for v is a reference but no variable, so
    // two entries are expected below. The argument is built from elements before setValue replaces
    // them.
    listValue(list)->setValue({elements.first(), kdNew<KdAsn1MdValueRefValueC>(named),
                               elements.last(), elements.first()});

    KdPtrSetC<const KdAsn1MdValueRefBaseC> found;
    list->metaVariables(found);
    ASSERT_EQ(found.count(), 2);
    EXPECT_EQ(found.first()->label() + found.last()->label(), "$_a_$_b_");
    EXPECT_EQ(named->boundValue()->tclStreamOutToStr(), "{a n}");
}

TEST(TclList, GivesTheConvertersOfATypeTheFirstTurn) {
    const Model model("L ::= SET OF Level  n Level ::= 0  v L ::= { n, 2 }");
    // The out converter returns true when it has printed the value itself. On false it must have
    // written nothing, as the built-in printing follows and turns 2 into two. n is a reference,
    // yet it prints as off and not by name.
    model.typeOf("Level")
        ->setTclStreamOutConverter([](KdGdmoMdPrintStrmC& out, auto* value, auto*) {
            const bool isZero = intValue(value)->holder()->number() == 0;
            out << (isZero ? "off" : "");
            return isZero;
        })
        ->setTclStreamInConverter([](KdAsn1MdTclLexC& lexer, KdAsn1MdValueC& value, auto*) {
            // 0 means converted, -1 leaves the word to the built-in reader, and 1 refuses it. In
            // off two 13 14 the first word becomes 0, two is read as 2, and 13 ends the list
            // although it is a good integer, so the result is { 0, 2 }, equal to v.
            const auto word = lexer.nextToken();
            if (word != "off")
                return word == "13" ? 1 : -1;
            intValue(&value)->setValue(kdNew<KdAsn1MdIntC>(0));
            return 0;
        });
    const KdAsn1MdValueC& written = *model.value("M", "v")->boundValue();
    EXPECT_EQ(written.tclStreamOutToStr(), "off two");
    EXPECT_TRUE(*model.typeOf("L")->strToTclStreamIn("off two 13 14") == written);
}

} // namespace
