/*
 * Reads value notation against a given type and checks what comes back: the same text when
 * printed, or null with one exact error. Most tests call the reader on a type directly, so
 * elements stay as they were written. The last two go through assignments and `relook()`, to check
 * that deep nesting costs neither endless time nor endless stack. Errors carry the current file
 * and line, which the constructor sets before a test starts.
 */
#include "tests/asn1md/relook_fixture.h"

namespace {

using testing::HasSubstr;

class ValueReader : public test::RelookTest {
protected:
    // The error texts compared below begin with this file and line, so both need known values.
    ValueReader() {
        Context::SetCurrentFile("m");
        Context::SetCurrentLine(1);
        Context::SetCurrentModId(current->modId());
    }

    KdAsn1MdTypeC* bits = kdNew<KdAsn1MdBitStringTypeC>(Numbers{item("a", 0), item("b", 3)});
    KdAsn1MdTypeC* octets = kdNew<KdAsn1MdOctetStringTypeC>();
    KdAsn1MdTypeC* any = kdNew<KdAsn1MdAnyTypeC>();
    // The optional `b` stands between two INTEGER components, so that `{ 1, 2 }` can be read only
    // by skipping it.
    KdAsn1MdTypeC* ordered =
        sequence({named("a", integer()), optional("b", boolean()), named("d", integer())});
    KdAsn1MdTypeC* unordered = set({named("a", integer()), named("b", boolean())});
    KdAsn1MdTypeC* either = choice({named("i", integer()), named("b", boolean())});
};

TEST_F(ValueReader, ReadsEveryKindAndPrintsItBack) {
    // Printing gives back what was written: `{ 1, 2 }` gains no component names, the odd digit
    // count of '0F1'H is kept, and the members of a SET stay in their written order. The SET OF
    // without an element type accepts a reference beside a number.
    const std::pair<KdAsn1MdTypeC*, const char*> cases[] = {
        {kdNew<KdAsn1MdNullTypeC>(), "NULL"},
        {boolean(), "FALSE"},
        {integer(), "-5"},
        {integer(), "limit"},
        {real(), "{ -15, 10, -1 }"},
        {real(), "PLUS-INFINITY"},
        {octets, "'0F1'H"},
        {octets, "\"abc\""},
        {bits, "'1010'B"},
        {bits, "{ b, a }"},
        {identifier(), "{ iso member-body(2) 250 }"},
        {ordered, "{ a 1, d 2 }"},
        {ordered, "{ 1, 2 }"},
        {unordered, "{ b TRUE, a 1 }"},
        {unordered, "{ TRUE, a 1 }"},
        {sequenceOf(either), "{ i : 1, b : TRUE }"},
        {setOf(nullptr), "{ x, 5 }"},
        {any, "a : 5"},
    };
    for (const auto& [type, notation] : cases)
        EXPECT_EQ(shown(type->strToTextStreamIn(notation)), notation);
    EXPECT_EQ(scope.errors(), "");
}

TEST_F(ValueReader, SaysWhyTextIsNoValueOfTheType) {
    const std::tuple<KdAsn1MdTypeC*, const char*, const char*> cases[] = {
        {real(), "{ 1, 3, 0 }", "A 'base' field in a REAL value must be 2 or 10."},
        {real(), "1",
         "A real number must be specified either as { mantissa, base, exponent } or 0."},
        {bits, "{ a, x }", "The identifier 'x' is not valid."},
        {identifier(), "{ }", "Empty Object Identifiers are not allowed."},
        {identifier(), "{ a() }", "Integer or value reference expected for a named form."},
        {ordered, "{ d 2 }", "Mandatory value missing for SEQUENCE."},
        {ordered, "{ a 1, d 2, 3 }", "'}' expected."},
        {unordered, "{ a 1, a 2 }", "Unknown identifier used in SET value."},
        {unordered, "{ a 1, b TRUE, 3 }", "Too many values supplied for SET."},
        {unordered, "{ 1, 2 }", "No matching type can be found for value in SET."},
        {unordered, "{ 1 }", "Mandatory value missing for SET."},
        {sequenceOf(integer()), "{ 1 2 }", "',' or '}' expected."},
        {either, "x : 5", "A value is not valid for this choice."},
        {choice({named("i", integer()), named("j", integer())}), "5",
         "A value is not valid for this choice."},
        {any, ",", "Value expected for ANY."},
    };
    // Each on a line of its own, since a message is printed once for its place.
    int line = 1;
    for (const auto& [type, notation, message] : cases) {
        // The error text grows from case to case, so its length is noted first and just the new
        // part is compared.
        const std::size_t before = scope.errors().size();
        Context::SetCurrentLine(++line);
        std::istringstream input(notation);
        EXPECT_EQ(type->textStreamIn(input), nullptr) << notation;
        EXPECT_EQ(scope.errors().substr(before),
                  "\"m\", line " + std::to_string(line) + ":Error: " + message + '\n')
            << notation;
        // A failed read has to put the stream back to its start, so that the same text can be
        // tried against another type.
        EXPECT_EQ(input.tellg(), 0) << notation;
    }
}

TEST_F(ValueReader, KeepsWhatItCannotTypeYet) {
    // With no type to guide it, a value in braces is kept as text. The inner braces must be
    // counted, or the text would end at the first closing one.
    const auto* braced =
        valueNotationValue(anyValue(any->strToTextStreamIn("{ 1 {2} }"))->contents());
    EXPECT_EQ(braced->text(), "{ 1 {2} }");
    const auto* encoded =
        valueNotationValue(anyValue(any->strToTextStreamIn("$ber : '0500'H"))->contents());
    // The hex digits have become two octets, 05 and 00. The length is passed because the zero
    // octet would otherwise end the string.
    EXPECT_EQ(encoded->text(), std::string("\x05\x00", 2));

    std::istringstream input("Other.v rest");
    const KdAsn1MdValueRefBaseC* reference =
        valueRefValue(integer()->textStreamIn(input))->reference();
    EXPECT_EQ(reference->originModId()->label(), "Other");
    // `Other.v` takes seven characters; what follows the value is left in the stream for the next
    // reader.
    EXPECT_EQ(input.tellg(), 7);

    // Read as a reference alone, a module name needs a value name after its dot.
    std::istringstream dangling("Other.5");
    EXPECT_FALSE(kdNew<KdAsn1MdValueRefValueC>()->textStreamInUpdate(dangling));
    EXPECT_EQ(scope.errors(),
              error("Identifier expected.") + error("Invalid external value reference."));
}

TEST_F(ValueReader, NestedTrialsDoNotMultiply) {
    // The alternatives `a` and `b` begin with the same `inner` and differ only in `last`. As the
    // text has TRUE there, `a` fails only after `inner` has been read. Reading `inner` afresh for
    // `b` would double the work at each level, up to 2^60 reads.
    constexpr int kLevels = 60;
    std::string notation = "1";
    define(numbered("C", kLevels), integer());
    for (int level = kLevels - 1; level >= 0; --level) {
        const auto endingIn = [&](KdAsn1MdTypeC* last) {
            return sequence(
                {named("inner", typeNamed(numbered("C", level + 1))), named("last", last)});
        };
        // Both alternatives are SEQUENCEs, so one of them needs a tag to keep the CHOICE legal.
        define(numbered("C", level), choice({named("a", tagged(0, endingIn(integer()))),
                                             named("b", endingIn(boolean()))}));
        // The text grows from the inside out, in step with the types: the `1` belongs to C60, and
        // C0 is wrapped round it last.
        notation = "{ " + notation + ", TRUE }";
    }
    auto* value = define("v", typeNamed("C0"), text(notation));
    ASSERT_TRUE(relook()) << scope.errors();
    EXPECT_THAT(shown(value), testing::StartsWith("b : { inner b : { inner b :"));
}

TEST_F(ValueReader, EndlessNestingIsRefused) {
    define("L", sequence({optional("next", typeNamed("L"))}));
    std::string notation;
    // The braces are left open, so the refusal has to come from the depth reached and not from
    // running out of stack.
    for (int level = 0; level < 100000; ++level)
        notation += "{ next ";
    define("v", typeNamed("L"), text(notation));
    EXPECT_THAT(rejection(), HasSubstr("nested too deeply"));
}

} // namespace
