// Each case is printed twice, as built and as a deep copy, which must lose nothing.
#include "tests/asn1md/builder.h"

namespace {

class Printers : public test::Asn1ModelTest {
protected:
    using Format = KdAsn1MdOctetStringC::Format;
    using Constraints = KdAsn1MdListSubTypeC::Members;
    using Named = KdAsn1MdNamedConstraintSubTypeC;

    // The last argument is the number of bits in use, which may end inside an octet: 12 bits of 0F
    // 10 leave 0F1.
    static KdAsn1MdValueC* string(Format format, std::string_view octets, int bits) {
        return kdNew<KdAsn1MdOctetStringValueC>(kdNew<KdAsn1MdOctetStringC>(format, octets, bits));
    }
    static KdAsn1MdSubTypeC* single(int value) {
        return kdNew<KdAsn1MdSingleValueSubTypeC>(number(value));
    }
};

TEST_F(Printers, Values) {
    // Has an identifier but no name, so as the content of an ANY value it prints as i : -5.
    auto* choice = kdNew<KdAsn1MdChoiceValueC>(number(-5));
    choice->setIdentifier("i");
    // The length is given because the second octet is 0 and would end the literal.
    auto* ber = kdNew<KdAsn1MdValueNotationValueC>(std::string("\x05\x00", 2));
    ber->setNotation(KdAsn1MdValueNotationValueC::Notation::Ber);
    // Names just the number 3, so 3 prints as red while 4 has no name and falls back to its
    // digits.
    auto* colours = kdNew<KdAsn1MdEnumTypeC>(Numbers{item("red", 3)});
    // Notation that was not interpreted is printed as it stands, with its own line break and
    // without new indentation.
    auto* text = kdNew<KdAsn1MdValueNotationValueC>("{ 1,\n 2 }");
    using Names = std::vector<std::string>;

    // Some rows rest on small rules. The name --nofield1 is left out of the output, and so is the
    // blank before template. Nine bits of A0 80 are 10100000 and 1. A quote inside a string is
    // doubled. A choice without a value prints question marks and does not fail.
    const std::pair<KdAsn1MdValueC*, const char*> cases[] = {
        {named("--nofield1", kdNew<KdAsn1MdBoolValueC>(false)), "FALSE"},
        {named("x", kdNew<KdAsn1MdIntValueC>(KdAsn1MdIntC::MakeBig("-3000000000"))),
         "x -3000000000"},
        {number("high"), "high"},
        {string(Format::Hex, "\x0F\x10", 12), "'0F1'H"},
        {string(Format::Binary, "\xA0\x80", 9), "'101000001'B"},
        {string(Format::CString, "say \"hi\"", 64), R"("say ""hi""")"},
        {kdNew<KdAsn1MdBitStringValueC>(Names{"a", "b"}), "{ a, b }"},
        {kdNew<KdAsn1MdBitStringValueC>(Names{}), "{}"},
        {kdNew<KdAsn1MdEnumValueC>(3, colours), "red"},
        {kdNew<KdAsn1MdEnumValueC>(4, colours), "4"},
        {kdNew<KdAsn1MdAnyValueC>(choice, nullptr), "i : -5"},
        {kdNew<KdAsn1MdChoiceValueC>(), "???"},
        {ber, "$ber : '0500'H"},
        {valueNamed(" template"), "template"},
        {kdNew<KdAsn1MdSetValueC>(
             Values{named("a", kdNew<KdAsn1MdSeqOfValueC>(Values{number(1)})), text}),
         "{\n    a {\n        1\n    },\n    { 1,\n 2 }\n}"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value->textStreamOutToStr(), expected);
        EXPECT_EQ(value->deepCopy(false, false)->textStreamOutToStr(), expected);
    }
}

TEST_F(Printers, AHookMayTakeOverAValue) {
    KdAsn1MdTypeC* type = integer();
    // The result of the hook tells the printer whether the value is done. For a named value it
    // returns true, so nothing follows the #. For an unnamed one it returns false, and the usual
    // output, 0, comes after the #.
    type->setTextStreamOutConverter([](KdGdmoMdPrintStrmC& out, const KdAsn1MdValueC* value) {
        out << '#';
        return value->isNamed();
    });
    EXPECT_EQ(kdToText(*type->createValue("n")), "n #");
    // The copy of the type must carry the hook along, or the # would be missing here.
    EXPECT_EQ(kdToText(*type->deepCopy(false)->createValue("")), "#0");
}

TEST_F(Printers, Types) {
    KdAsn1MdTypeC* flag = named("b", boolean());
    flag->setOptional();
    // The mode is printed since it is given; the tag of the other component leaves it unspecified
    // and shows only [t].
    flag->setTag(kdNew<KdAsn1MdTagC>(kdNew<KdGdmoMdOidElemC>(0), KdAsn1MdTagC::ClassT::Application,
                                     KdAsn1MdTagC::ExplicitT::Implicit));
    KdAsn1MdTypeC* count = named("a", integer());
    // The parts are set in another order than they are printed: tag, type, constraint, default.
    count->setDefaultValue(number(1));
    count->setSubType(single(1));
    count->setTag(kdNew<KdAsn1MdTagC>(kdNew<KdGdmoMdOidElemC>(valueName("t"))));

    // A set without components prints as SET {}, but a set-of without an element type prints as
    // SET alone. Numbers of an integer type stand on lines of their own, with a blank before the
    // closing brace, while those of an enumeration share one line. Layout is part of what is
    // compared.
    const std::pair<KdAsn1MdTypeC*, const char*> cases[] = {
        {kdNew<KdAsn1MdSeqTypeC>(
             Types{count, flag, kdNew<KdAsn1MdComponentOfTypeC>(typeNamed("T"))}),
         "SEQUENCE {\n    a [t] INTEGER (1) DEFAULT 1,\n    b [APPLICATION 0] IMPLICIT BOOLEAN OPTIONAL,\n    COMPONENTS OF T\n}"},
        {kdNew<KdAsn1MdSetTypeC>(), "SET {}"},
        {kdNew<KdAsn1MdChoiceTypeC>(
             Types{named("n", kdNew<KdAsn1MdNullTypeC>()), kdNew<KdAsn1MdAnyTypeC>("k")}),
         "CHOICE {\n    n NULL,\n    ANY DEFINED BY k\n}"},
        {kdNew<KdAsn1MdIntTypeC>(
             Numbers{item("a", -1), kdNew<KdAsn1MdSigNamedNbElemC>("b", valueName("x"))}),
         "INTEGER {\n    a(-1),\n    b(x)\n }"},
        {kdNew<KdAsn1MdEnumTypeC>(Numbers{item("a", 0), item("b", 1)}),
         "ENUMERATED { a(0), b(1) }"},
        {kdNew<KdAsn1MdSeqOfTypeC>(kdNew<KdAsn1MdBitStringTypeC>()), "SEQUENCE OF BIT STRING"},
        {kdNew<KdAsn1MdSetOfTypeC>(), "SET"},
        {kdNew<KdAsn1MdSelectionTypeC>(typeNamed("C", moduleId("Other")), "i"), "i < Other.C"},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(kdToText(*type), expected);
        EXPECT_EQ(kdToText(*type->deepCopy(false)), expected);
    }
    const KdAsn1MdTypeC* copy = count->deepCopy(false);
    // The tag of a copy must lead to the copy. If it still led to the original, work on the copy
    // would reach the wrong type.
    EXPECT_EQ(copy->tag()->type(), copy);
    // The constraint is copied as well, so the two types do not share one object.
    EXPECT_NE(copy->subType(), count->subType());
}

TEST_F(Printers, Constraints) {
    // Both ends are included when no flags are given, hence 1..MAX; with both flags false the
    // range prints as 0 <..< 10.
    auto* upToMax = kdNew<KdAsn1MdRangeSubTypeC>(number(1), number(KdAsn1MdIntC::Kind::Max));
    // An unwritten presence adds no word, only the blank in front of it, which is why two blanks
    // follow b.
    const KdAsn1MdMultiInnerSubTypeC::NamedConstraints entries{
        kdNew<Named>(Named::Presence::Present, "a", single(1)),
        kdNew<Named>(Named::Presence::Unwritten, "b", nullptr)};
    const KdAsn1MdInstanceOfSubTypeC::Tuples tuples{
        kdNew<KdAsn1MdTupleSubTypeC>(number(1), single(2), boolean())};

    // A constraint prints without its outer parentheses, which come from whatever encloses it. An
    // intersection therefore closes and reopens them between its members: 1) and then (FROM (2). A
    // union puts each member on a line of its own, but a union of one member prints just like that
    // member.
    const std::pair<KdAsn1MdSubTypeC*, const char*> cases[] = {
        {kdNew<KdAsn1MdRangeSubTypeC>(number(0), number(10), false, false), "0 <..< 10"},
        {kdNew<KdAsn1MdSingleInnerSubTypeC>(kdNew<KdAsn1MdSizeSubTypeC>(upToMax)),
         "WITH COMPONENT (SIZE (1..MAX))"},
        {kdNew<KdAsn1MdAndSubTypeC>(
             Constraints{single(1), kdNew<KdAsn1MdAlphabetSubTypeC>(single(2))}),
         "\n    1)\n    (FROM (2)\n"},
        {kdNew<KdAsn1MdOrSubTypeC>(Constraints{single(1), single(2)}), "\n    1\n    | 2\n"},
        {kdNew<KdAsn1MdOrSubTypeC>(Constraints{kdNew<KdAsn1MdContainedTypeSubTypeC>(integer())}),
         "INCLUDES INTEGER"},
        {kdNew<KdAsn1MdMultiInnerSubTypeC>(KdAsn1MdMultiInnerSubTypeC::Mode::Partial, entries),
         "WITH COMPONENTS { ..., a (1) PRESENT,b  }"},
        {kdNew<KdAsn1MdNotSubTypeC>(kdNew<KdAsn1MdSubsetSubTypeC>(number(1))), "NOT {SUBSET {1}}"},
        {kdNew<KdAsn1MdPatternSubTypeC>(
             Constraints{kdNew<KdAsn1MdMatchOneSubTypeC>(), kdNew<KdAsn1MdMatchManySubTypeC>()}),
         "PATTERN {\n    {\n        ?\n    },\n    {\n        *\n    }\n}"},
        {kdNew<KdAsn1MdInstanceOfSubTypeC>(tuples), "EXHAUSTIVE INSTANCEOF {TUPLE {1,2,BOOLEAN}}"},
    };
    for (const auto& [constraint, expected] : cases) {
        EXPECT_EQ(kdToText(*constraint), expected);
        EXPECT_EQ(kdToText(*constraint->deepCopy(false, true)), expected);
    }
}

TEST_F(Printers, AWholeModule) {
    // With an export list, only symbols marked as exported are named there: T is, v is not.
    begin(moduleId("A", oid({1, 2})), Clause::List);
    current->modId()->addComment("about A");
    // Each import gets its own module identifier, yet X and Y must end up under a single FROM,
    // because both identifiers mean B.
    addImport("X", moduleId("B"));
    addImport("Y", moduleId("B"));
    addImport("Z", moduleId("C", oid({1, 3})));
    KdAsn1MdSymbC* type = define("T", integer());
    type->setExported();
    type->addPragma("p", false);
    type->addPragma("q", true);
    define("v", typeNamed("T"), number(5));
    // The text is compared character by character, including blank lines, indentation and the
    // final line end.
    EXPECT_EQ(kdToText(*current), R"(A { 1 2 }
DEFINITIONS IMPLICIT TAGS ::=
-- about A
BEGIN

    EXPORTS
        T;

    IMPORTS

        X, Y
        FROM B
        Z
        FROM C { 1 3 };

#pragma "p"
    --pragma "q"
    T ::= INTEGER
    v T ::= 5
END
)");
}

} // namespace
