/*
 * Checks values against subtype constraints and compares the numbers of the messages that a check
 * leaves, in their order. Some constraints are written in the module text and loaded by Model;
 * others are built directly from the kit's classes and applied to values from that module.
 * messagesOf collects what a check queues. An inner constraint reports before the one around it,
 * so a list of numbers reads from the cause outwards.
 */
#include "tests/parser/queued_messages.h"
#include "tests/support/loaded_model.h"

#include <gmock/gmock.h>

namespace {

using test::messagesOf;
using test::Numbers;
using testing::HasSubstr;
using Items = KdAsn1MdListSubTypeC::Members;

const std::string kDefinitions = R"(
speed ATTRIBUTE WITH ATTRIBUTE SYNTAX M.Small; REGISTERED AS { 1 3 99 1 };
M DEFINITIONS ::= BEGIN
Small ::= INTEGER (1..5)
Teen ::= INTEGER (10..20)
Pair ::= SEQUENCE { a INTEGER OPTIONAL, b BOOLEAN OPTIONAL, c NULL OPTIONAL }
Either ::= CHOICE { i INTEGER, b BOOLEAN, s OCTET STRING (SIZE (1)) }
Assertion ::= SEQUENCE { id OBJECT IDENTIFIER, value ANY DEFINED BY id }
three INTEGER ::= 3
nine INTEGER ::= 9
)";

// Loading does not refuse a value that breaks its own constraint: models with such values still
// have to pass ok() here, and the violation shows when checkValue is called.
class Model : public test::LoadedModel {
public:
    explicit Model(const std::string& assignments)
        : LoadedModel(kDefinitions + assignments + "\nEND") {
        EXPECT_TRUE(ok()) << errors();
    }

    // This is the constraint without its type, so a check through it lacks the 740187 that a check
    // through a named type adds.
    KdAsn1MdSubTypeC* constraintOf(const std::string& name) const {
        return type("M", name)->typeObj()->subType();
    }
    KdAsn1MdValueC* valueOf(const std::string& name) const {
        return value("M", name)->boundValue();
    }

    // A check leaves messages just when its result is not the expected one.
    Numbers check(KdAsn1MdSubTypeC* constraint, const std::string& name,
                  bool expected = true) const {
        bool result = false;
        const Numbers numbers = messagesOf(
            [&] { result = constraint->checkValue(value("M", name), valueOf(name), expected); });
        EXPECT_EQ(result == expected, numbers.empty()) << name;
        return numbers;
    }
};

TEST(ValueCheck, AcceptsAndRefusesWhatTheConstraintsSay) {
    // Against INTEGER (1..5) (3..9), 7 gives 740156 for the first range and 740176 for the
    // combination. Against (1 | three), 2 gives 740148 for each alternative and 740150 for the
    // union. A list is checked to its end, so { 1, 7, 2, nine } gives 740156 twice. After the name
    // Small, 740187 tells that Small itself is violated, and 740188 that the constraint added
    // behind the name is.
    const struct {
        const char* type;
        const char* accepted;
        const char* refused;
        Numbers messages;
    } rows[] = {
        {"INTEGER (1<..<10)", "nine", "1", {740156}},
        {"INTEGER (MIN..three)", "-99999999999", "4", {740156}},
        {"REAL (0..{ 1, 10, 0 })", "{ 1, 2, -1 }", "PLUS-INFINITY", {740156}},
        {"INTEGER (1 | three)", "3", "2", {740148, 740148, 740150}},
        {"INTEGER (1..5) (3..9)", "4", "7", {740156, 740176}},
        {"ENUMERATED { a(0), b(1) } (a)", "a", "b", {740148}},
        {"Small", "5", "6", {740156, 740187}},
        {"Small (2..9)", "2", "1", {740156, 740188}},
        {"INTEGER { n(2) } (INCLUDES Small)", "n", "nine", {740156, 740187, 740182}},
        {"OCTET STRING (SIZE (0..2))", "\"\"", "'010203'H", {740156, 740160}},
        {"BIT STRING (SIZE (0))", "{}", "'1'B", {740148, 740160}},
        {"OCTET STRING (FROM (\"A\"))", "'4141'H", "\"ABB\"", {740148, 740158}},
        {"SEQUENCE OF INTEGER (1..5)", "{}", "{ 1, 7, 2, nine }", {740156, 740156}},
        {"SET SIZE (1) OF NULL", "{ NULL }", "{}", {740148, 740160}},
        {"List (WITH COMPONENT (1..5))", "{ three }", "{ 1, nine }", {740156, 740154, 740188}},
        {"SEQUENCE { o NULL OPTIONAL, s Small }", "{ s 1 }", "{ s 0 }", {740156, 740187}},
        {"SET { COMPONENTS OF SET { t Teen }, b BOOLEAN }",
         "{ b TRUE, t 10 }",
         "{ b TRUE, t 9 }",
         {740156, 740187}},
        {"Either", "s : \"a\"", "s : \"\"", {740148, 740160, 740187}},
        {"s < Either", "\"a\"", "\"\"", {740148, 740160}},
        {"Pair (WITH COMPONENTS { ..., b ABSENT })",
         "{ a 1 }",
         "{ b TRUE }",
         {740163, 740162, 740188}},
        {"Pair (WITH COMPONENTS { ..., a (1..5) PRESENT })",
         "{ a three }",
         "{ a nine }",
         {740156, 740164, 740162, 740188}},
        {"Pair (WITH COMPONENTS { a, b OPTIONAL })", "{ a 1 }", "{}", {740166, 740162, 740188}},
        {"Pair (WITH COMPONENTS { c PRESENT })",
         "{ c NULL }",
         "{ a 1, b TRUE, c NULL }",
         {740165, 740162, 740188}},
        {"Either (WITH COMPONENTS { ..., b ABSENT })",
         "i : 1",
         "b : TRUE",
         {740163, 740162, 740188}},
        {"Either (WITH COMPONENTS { ..., i (1..5) })",
         "i : three",
         "i : nine",
         {740156, 740164, 740162, 740188}},
        {"Either (WITH COMPONENTS { ..., i PRESENT, b (TRUE) })",
         "i : 1",
         "b : TRUE",
         {740164, 740162, 740188}},
        {"Either (WITH COMPONENTS { i, s })", "i : 1", "b : TRUE", {740164, 740162, 740188}},
        {"ANY (INCLUDES Small)", "three", "text", {740022, 740190}},
    };
    std::string text = "List ::= SEQUENCE OF INTEGER  text OCTET STRING ::= \"a\"\n";
    for (std::size_t i = 0; i < std::size(rows); ++i)
        text += kdFormat("good%zu %s ::= %s\nbad%zu %s ::= %s\n", i, rows[i].type, rows[i].accepted,
                         i, rows[i].type, rows[i].refused);
    const Model model(text);
    // good and bad share the type text of their row, so a row shows both sides of one limit, such
    // as 5 and 6 for Small.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].type);
        KdAsn1MdValueRefBaseC* good = model.value("M", "good" + std::to_string(i));
        KdAsn1MdValueRefBaseC* bad = model.value("M", "bad" + std::to_string(i));
        EXPECT_EQ(messagesOf([&] { EXPECT_TRUE(good->checkValue()); }), Numbers{});
        EXPECT_EQ(messagesOf([&] { EXPECT_FALSE(bad->checkValue()); }), rows[i].messages);
    }
}

TEST(ValueCheck, PrintsWhatSurvivesWithThePlaceAndTheValue) {
    const Model model("v INTEGER (1<..<10) ::= 1\nw SET SIZE (1) OF BOOLEAN ::= { TRUE, TRUE }");
    model.value("M", "v")->checkValue();
    KdAsn1MdRelookCtxtC::TclMode() = true;
    model.value("M", "w")->checkValue();
    EXPECT_THAT(model.errors(),
                HasSubstr("line 11:Error: Assignment v value 1 violates Range subtype 1<..<10"));
    // w is checked with TclMode on, so its value appears as the list true true. The message adds
    // the size, 2, which breaks SIZE (1).
    EXPECT_THAT(model.errors(),
                HasSubstr("Assignment w value true true (of size 2) violates Size constraint"));
}

TEST(ValueCheck, KeepsTheMessagesOfWhatWasNotExpected) {
    const Model model("Both ::= INTEGER (1..5) (3..9)  Short ::= OCTET STRING (SIZE (1..5))\n"
                      "s OCTET STRING ::= \"abc\"  v Small ::= 6");
    // 3 lies in both ranges. As a failure is expected, each range reports its match with 740155
    // and the combination adds 740175. 9 lies outside 1..5, which is the expected failure, and
    // leaves nothing.
    EXPECT_EQ(model.check(model.constraintOf("Both"), "three", false),
              (Numbers{740155, 740155, 740175}));
    EXPECT_EQ(model.check(model.constraintOf("Both"), "nine", false), Numbers{});
    // abc has the allowed size 3, so the negation fails. It reports 740152 alone, without a
    // message from the size check inside it.
    EXPECT_EQ(model.check(kdNew<KdAsn1MdNotSubTypeC>(model.constraintOf("Short")), "s"),
              Numbers{740152});
    EXPECT_EQ(model.check(kdNew<KdAsn1MdNotSubTypeC>(model.constraintOf("Small")), "nine"),
              Numbers{});

    KdAsn1MdValueRefBaseC* v = model.value("M", "v");
    EXPECT_EQ(messagesOf([&] { v->assignedType()->checkValue(v, v->boundValue(), false); }),
              Numbers{740187});
}

TEST(ValueCheck, WeighsAnEarlyComponentMoreThanALateOne) {
    const Model model("v Pair (WITH COMPONENTS { ..., a (1), b (TRUE), c PRESENT }) ::= "
                      "{ a 2, b FALSE }");
    KdMsgHold hold;
    model.value("M", "v")->checkValue();
    std::vector<int> weights;
    for (const KdMsgQueueC::Msg& message : hold.detach())
        weights.push_back(message.weight);
    // a and b each leave the message of their own constraint, with weight 1, and then that of the
    // component, with 33 and 23. c is missing and leaves a single message with 11. The last two
    // belong to the component list and the type around it.
    EXPECT_EQ(weights, (std::vector{1, 33, 1, 23, 11, 1, 1}));
}

TEST(ValueCheck, ComparesSetsThroughReferences) {
    const Model model("S ::= SET OF INTEGER  some S ::= { 1, three }  named S ::= some\n"
                      "one S ::= { 3 }  others S ::= { 7, 8 }");
    // named leads through some to { 1, three }, so both names and three must be resolved before {
    // 3 } counts as a subset.
    auto* subset = kdNew<KdAsn1MdSubsetSubTypeC>(model.valueOf("named"));
    auto* superset = kdNew<KdAsn1MdSupersetSubTypeC>(model.valueOf("named"));
    EXPECT_EQ(model.check(subset, "one"), Numbers{});
    // One 740167 for each element outside, 7 and 8, then 740168 for the whole. The superset check
    // below likewise gives one 740170 for the missing 1.
    EXPECT_EQ(model.check(subset, "others"), (Numbers{740167, 740167, 740168}));
    EXPECT_EQ(model.check(superset, "named"), Numbers{});
    EXPECT_EQ(model.check(superset, "one"), (Numbers{740170, 740171}));
}

TEST(ValueCheck, AppliesTheTupleThatTheDefiningValueSelects) {
    const Model model("id OBJECT IDENTIFIER ::= { 1 3 99 1 }  other OBJECT IDENTIFIER ::= { 1 3 }\n"
                      "v Assertion ::= { id id, value 3 }");
    const KdAsn1MdValueC* any = listValue(model.valueOf("v"))->elements().last();
    const auto tuple = [&](const char* id, const char* type) {
        return kdNew<KdAsn1MdTupleSubTypeC>(model.valueOf(id), model.constraintOf(type));
    };
    const auto instance = [](KdAsn1MdInstanceOfSubTypeC::Tuples tuples, bool exhaustive) {
        return kdNew<KdAsn1MdInstanceOfSubTypeC>(tuples, exhaustive);
    };
    // 3 fits Small but not Teen. The tuple for id decides, because id equals the defining value,
    // and a tuple for other is passed over. When no tuple applies, the value is accepted unless
    // the instance is exhaustive, which gives 740178.
    const std::pair<KdAsn1MdSubTypeC*, Numbers> rows[] = {
        {instance({tuple("other", "Teen"), tuple("id", "Small")}, true), {}},
        {instance({tuple("id", "Teen")}, false), {740156, 740178}},
        {instance({tuple("other", "Teen")}, false), {}},
        {instance({tuple("other", "Teen")}, true), {740178}},
        {tuple("other", "Teen"), {}},
        {tuple("id", "Teen"), {740156, 740180}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(messagesOf([&] {
                      // No reference is passed, so the check must reach the defining id from the
                      // value itself.
                      EXPECT_EQ(row.first->checkValue(nullptr, any, true), row.second.empty());
                  }),
                  row.second);
}

// Besides ? and *, a letter stands for the constraint of the type of that name.
KdAsn1MdSubTypeC* pattern(const Model& model, std::string_view letters) {
    Items items;
    for (const char letter : letters)
        if (letter == '?')
            items.addLast(kdNew<KdAsn1MdMatchOneSubTypeC>());
        else if (letter == '*')
            items.addLast(kdNew<KdAsn1MdMatchManySubTypeC>());
        else
            items.addLast(model.constraintOf({letter}));
    return kdNew<KdAsn1MdPatternSubTypeC>(items);
}

// S and T have no number in common, but A and B share 1. With ABB on the set 1, 2, 3 this forces a
// choice: A has to take 2, since taking 1 would leave 2 for a B.
const std::string kItems = "S ::= INTEGER (1..5)  T ::= INTEGER (10..20)\n"
                           "A ::= INTEGER (1 | 2)  B ::= INTEGER (1 | 3)\n";

TEST(ValueCheck, MatchesElementsWithTheItemsOfAPattern) {
    // Items meet the elements in order in a SEQUENCE and in any order in a SET: ST fails on 15, 3
    // as the first and passes on 15, three as the second. An empty pattern accepts the element 1.
    // Each failure ends with 740173; before it comes, for example, 740185 when S leaves an element
    // of 2, 3 over, or 740186 when SS finds only 2.
    const struct {
        const char* items;
        const char* collection;
        const char* elements;
        Numbers messages;
    } rows[] = {
        {"*S", "SEQUENCE", "7, three", {}},
        {"?*T*", "SEQUENCE", "10, 1, 10", {}},
        {"", "SEQUENCE", "1", {}},
        {"?*", "SEQUENCE", "", {740184, 740173}},
        {"S", "SEQUENCE", "2, 3", {740185, 740173}},
        {"SS", "SEQUENCE", "2", {740186, 740173}},
        {"ST", "SEQUENCE", "15, 3", {740156, 740173}},
        {"*S", "SEQUENCE", "3, 7", {740185, 740156, 740173}},
        {"ST", "SET", "15, three", {}},
        {"ABB", "SET", "1, 2, 3", {}},
        {"S?*", "SET", "7, 8, 1", {}},
        {"**", "SET", "", {}},
        {"?*S", "SET", "", {740189, 740189, 740173}},
        {"ST", "SET", "15, 30", {740156, 740173}},
        {"ST*", "SET", "15, 30", {740189, 740173}},
        {"SA", "SET", "1, 30", {740156, 740173}},
        {"S", "SET", "1, 2, 3", {740185, 740173}},
        {"SS?", "SET", "1", {740186, 740173}},
    };
    std::string text = kItems;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        text +=
            kdFormat("v%zu %s OF INTEGER ::= { %s }\n", i, rows[i].collection, rows[i].elements);
    const Model model(text);
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(model.check(pattern(model, rows[i].items), 'v' + std::to_string(i)),
                  rows[i].messages)
            << rows[i].items << " on " << rows[i].elements;
}

TEST(ValueCheck, MatchesAStringWithTheTextOfAPattern) {
    const Model model("s OCTET STRING ::= \"ab*ab\"");
    const auto messagesUnder = [&](const char* text) {
        auto* pattern = kdNew<KdAsn1MdPatternSubTypeC>();
        pattern->setText(text);
        return model.check(pattern, "s");
    };
    for (const char* text : {"", "*", "a??ab", "ab\\*ab*", "*\\*ab", "*??b", "*?????"})
        EXPECT_EQ(messagesUnder(text), Numbers{}) << text;
    for (const char* text : {"ab", "b*", "a\\?*", "*b", "*c*", "*??????", "ab*ab?"})
        EXPECT_EQ(messagesUnder(text), Numbers{740173}) << text;
}

// Either would take some 2^40 steps if every path were followed.
TEST(ValueCheck, DoesNotRepeatItsWork) {
    std::string text = kItems + "L0 ::= Small  v0 L0 ::= 1  ones SEQUENCE OF INTEGER ::= { 1";
    std::string shared;
    std::string items;
    for (int i = 1; i <= 40; ++i) {
        // The list ends up with 1 + 40 * 2 = 81 ones. Forty times *S can be laid over them in a
        // huge number of ways, and each fails at the final T, which needs 10..20.
        text += ", 1, 1";
        items += "*S";
        // Each value names the one before it twice, so v2 reaches v0 four times and v40 reaches it
        // 2^40 times, through just 41 assignments.
        shared += kdFormat("L%d ::= SEQUENCE OF L%d  v%d L%d ::= { v%d, v%d }\n", i, i - 1, i, i,
                           i - 1, i - 1);
    }
    const Model model(text + " }\n" + shared);
    EXPECT_TRUE(model.value("M", "v40")->checkValue());
    EXPECT_THAT(model.check(pattern(model, items + "*T"), "ones"), testing::Contains(740173));
}

TEST(ValueCheck, FailsOnAValueThatCannotBeSeen) {
    const Model model("Short ::= OCTET STRING (SIZE (1))");
    KdAsn1MdTypeC* type = model.type("M", "Short")->typeObj();
    // The variable stands for no known value, so its size cannot be judged and the check must
    // fail.
    EXPECT_FALSE(type->checkValue(nullptr, type->strToTclStreamIn("$_unknown_"), true));

    // As an encoding this is an octet string holding z, which would fit SIZE (1), yet the check
    // fails on the undecoded octets. In the literal, z also ends the escape \x01, which would go
    // on through any hex digit.
    KdAsn1MdValueNotationValueC encoding("\x04\x01z");
    encoding.setNotation(KdAsn1MdValueNotationValueC::Notation::Ber);
    EXPECT_EQ(encoding.tclStreamOutToStr(), "0x04017A");
    EXPECT_FALSE(type->checkValue(nullptr, &encoding, true));
}

} // namespace
