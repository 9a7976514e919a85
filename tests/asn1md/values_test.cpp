/*
 * Builds small ASN.1 values and types through the fixture's helpers and checks them mostly by
 * their printed text. Tests that use references first enter the names with define(), since later
 * lookups through valueNamed() or resolve() depend on them. The others cover reals, lengths,
 * object identifier arcs, list edits and the values a type creates.
 */
#include "tests/asn1md/builder.h"

#include <bit>
#include <climits>
#include <cmath>

namespace {

using Asn1Values = test::Asn1ModelTest;
using Real = KdAsn1MdRealC;

TEST_F(Asn1Values, RealsAreExactAndDoNotOverflowMidway) {
    // Construction brings a real to a normal form: 1200 becomes 12 with exponent 2, and -6 with
    // base 2 and exponent -3 becomes -3 with exponent -2. A decimal exponent of 1023 is kept even
    // where the double is infinite; 1024 turns into an infinity and -1024 into zero, which counts
    // as Base2. With INT_MAX, moving the zero of 10 into the exponent would overflow an int. At
    // -310 the power of ten alone is below the normal doubles, so scaling by it in one step would
    // lose digits.
    const struct {
        int mantissa, base, exponent;
        const char* text;
        double value;
        Real::Kind kind;
    } cases[] = {
        {1200, 10, 0, "{ 12, 10, 2 }", 1200, Real::Kind::Base10},
        {-15, 10, -1, "{ -15, 10, -1 }", -1.5, Real::Kind::Base10},
        {7, 10, -1, "{ 7, 10, -1 }", 0.7, Real::Kind::Base10},
        {INT_MIN, 10, 0, "{ -2147483648, 10, 0 }", -2147483648.0, Real::Kind::Base10},
        {123456789, 10, -310, "{ 123456789, 10, -310 }", 1.23456789e-302, Real::Kind::Base10},
        {1, 10, 1023, "{ 1, 10, 1023 }", HUGE_VAL, Real::Kind::Base10},
        {-5, 10, 1024, "MINUS-INFINITY", -HUGE_VAL, Real::Kind::MinusInfinity},
        {10, 10, INT_MAX, "PLUS-INFINITY", HUGE_VAL, Real::Kind::PlusInfinity},
        {5, 10, -1024, "0", 0, Real::Kind::Base2},
        {0, 10, 5, "0", 0, Real::Kind::Base2},
        {0, 2, 2000, "0", 0, Real::Kind::Base2},
        {3, 2, -1, "{ 3, 2, -1 }", 1.5, Real::Kind::Base2},
        {-6, 2, -3, "{ -3, 2, -2 }", -0.75, Real::Kind::Base2},
        {1, 2, -1074, "{ 1, 2, -1074 }", 4.9406564584124654e-324, Real::Kind::Base2},
        {1, 2, 2000, "PLUS-INFINITY", HUGE_VAL, Real::Kind::PlusInfinity},
    };
    for (const auto& each : cases) {
        // The constructor takes the exponent before the base, the reverse of the table and the
        // printed text.
        const Real* real = Real(each.mantissa, each.exponent, each.base).deepCopy();
        EXPECT_EQ(kdToText(*real), each.text);
        EXPECT_EQ(real->doubleValue(), each.value) << each.text;
        EXPECT_EQ(real->type(), each.kind) << each.text;
    }
    EXPECT_EQ(Real(-5, -1, 10).bits(), 0xFFF0000000000005U);

    // Here the packed number is used as it is, so 1500 keeps exponent 0, while the constructor
    // above would shorten it to 15 with exponent 2.
    const std::pair<double, const char*> packed[] = {{0.001, "{ 1, 10, -3 }"},
                                                     {-2.5, "{ -25, 10, -1 }"},
                                                     {1500, "{ 1500, 10, 0 }"},
                                                     {1.25e20, "{ 125, 10, 18 }"}};
    for (const auto& [number, text] : packed)
        EXPECT_EQ(kdToText(Real(Real::BinaryDouble2DecimalDouble(number), Real::Kind::Base10)),
                  text);
}

TEST_F(Asn1Values, LengthCountsWhatSizeConstrains) {
    auto* bits = kdNew<KdAsn1MdBitStringTypeC>(Numbers{item("high", 4), item("low", 0)});
    // Twelve bits make the three hex digits ABC. Untyped they count as 2 octets, but against a BIT
    // STRING as 12 bits.
    auto* digits = kdNew<KdAsn1MdOctetStringC>(KdAsn1MdOctetStringC::Format::Hex, "\xAB\xC0", 12);
    const std::vector<std::string> low{"low"};
    EXPECT_EQ(KdAsn1MdOctetStringValueC(digits).valueLength(), 2);
    EXPECT_EQ(KdAsn1MdOctetStringValueC(digits, bits).valueLength(), 12);
    // Naming only bit 0 still gives 5, as the type's highest named bit is 4; a type without named
    // bits gives 0.
    EXPECT_EQ(KdAsn1MdBitStringValueC(low, bits).valueLength(), 5);
    EXPECT_EQ(KdAsn1MdBitStringValueC(low, kdNew<KdAsn1MdBitStringTypeC>()).valueLength(), 0);
    EXPECT_EQ(KdAsn1MdSetOfValueC({number(1)}).valueLength(), 1);
    // -1 means that no size applies: a SEQUENCE, unlike a SET OF, takes no size constraint.
    EXPECT_EQ(KdAsn1MdSeqValueC({number(1)}).valueLength(), -1);
}

TEST_F(Asn1Values, ACopyKeepsReferencesOrTakesTheirValues) {
    KdAsn1MdValueRefBaseC* seven = define("seven", integer(), number(7));
    const KdAsn1MdSeqValueC value({named("a", bound(valueNamed("seven")))},
                                  kdNew<KdAsn1MdSeqTypeC>());

    const KdAsn1MdValueC* expanded = value.deepCopy(true, true);
    EXPECT_EQ(kdToText(*expanded), "{\n    a 7\n}");
    EXPECT_EQ(expanded->type(), nullptr);

    KdAsn1MdValueRefValueC* kept =
        valueRefValue(seqValue(value.deepCopy(false, false))->elements().first());
    // A kept reference arrives unresolved. Binding it adds a location to the definition's list, so
    // the copy owns the last entry.
    EXPECT_EQ(kept->deReference(), nullptr);
    EXPECT_EQ(bound(kept)->reference(), seven);
    EXPECT_EQ(seven->refLocations().last()->owner(), kept);
}

TEST_F(Asn1Values, AnOidCopySpellsOutItsPrefix) {
    define("prefix", kdNew<KdAsn1MdOidTypeC>(), kdNew<KdAsn1MdOidValueC>(oid({1, 2, 3})));
    define("small", integer(), number(7));
    define("huge", integer(), kdNew<KdAsn1MdIntValueC>(KdAsn1MdIntC::MakeBig("4294967296")));
    define("truth", boolean(), kdNew<KdAsn1MdBoolValueC>());
    KdGdmoMdOidC notation;
    for (const char* name : {"prefix", "small", "huge", "truth"})
        notation.components().addLast(kdNew<KdGdmoMdOidElemC>(valueName(name)->resolve(nullptr)));
    // Resolved names give way to their arcs: three for prefix, one for small. 4294967296 is one
    // more than 32 bits hold, so huge stays a name, and the BOOLEAN is left out.
    EXPECT_EQ(kdToText(*notation.deepCopy(true, false)), "{ 1 2 3 7 huge }");
    EXPECT_EQ(kdToText(*notation.deepCopy(false, false)), "{ prefix small huge truth }");
}

TEST_F(Asn1Values, AnOidPrintsItsArcsOnceResolved) {
    KdGdmoMdOidC* notation = oid({1, 2, 250});
    notation->components().first()->setIdent("iso");
    (*std::next(notation->components().begin()))->setIdent("member-body");
    const auto arcs = [&] {
        std::string text;
        KdGdmoMdPrintStrmC out(text);
        // The argument is evaluated first, so the notation is in the stream before printVal adds
        // its own part.
        notation->printVal(out << *notation);
        out.flushBuffer();
        return text;
    };
    EXPECT_EQ(arcs(), "{ iso(1) member-body(2) 250 }-- <Oid Unresolved>");
    EXPECT_EQ(notation->resolve("x", "m", 1), notation);
    EXPECT_EQ(arcs(), "{ iso(1) member-body(2) 250 }-- 1 2 250");
    EXPECT_THAT(KdAsn1MdOidValueC(notation).getArcList(), testing::ElementsAre(250, 2));
    notation->unResolve();
    EXPECT_EQ(arcs(), "{ iso(1) member-body(2) 250 }-- <Oid Unresolved>");
}

TEST_F(Asn1Values, ListsAreEditedInPlace) {
    KdAsn1MdValueC* first = named("a", number(1));
    KdAsn1MdValueC* second = number(2);
    KdAsn1MdSeqValueC value({first, second});
    EXPECT_TRUE(value.addAfter(second, number(3)));
    EXPECT_TRUE(value.addBefore(first, number(0)));
    EXPECT_FALSE(value.replaceItem(first, nullptr));
    // The new value takes over the name a, and first leaves the list, so removing it later fails.
    EXPECT_TRUE(value.replaceItem(first, number(9)));
    EXPECT_TRUE(value.removeItem(second));
    EXPECT_FALSE(value.removeItem(first));
    EXPECT_EQ(kdToText(value), "{\n    0,\n    a 9,\n    3\n}");
}

TEST_F(Asn1Values, ATypeMakesValuesOfItsOwnClass) {
    const std::pair<KdAsn1MdTypeC*, const char*> cases[] = {
        {boolean(), "v TRUE"},
        {integer(), "v 0"},
        {kdNew<KdAsn1MdRealTypeC>(), "v 0"},
        {kdNew<KdAsn1MdBitStringTypeC>(), "v ''H"},
        {kdNew<KdAsn1MdOidTypeC>(), "v { }"},
        {kdNew<KdAsn1MdChoiceTypeC>(), "v NULL"},
        {kdNew<KdAsn1MdSetOfTypeC>(), "v {\n\n}"},
    };
    for (const auto& [type, text] : cases) {
        const KdAsn1MdValueC* value = type->createValue("v");
        EXPECT_EQ(kdToText(*value), text);
        EXPECT_EQ(value->type(), type);
        EXPECT_EQ(type->createValueRef("v", nullptr, here())->referenceType(),
                  KdAsn1MdValueRefBaseC::CodeOf(value->kind()));
    }
    // An unresolved reference has no class of its own to create a value of, so the result is null,
    // as is a value reference for ANY.
    EXPECT_EQ(typeNamed("T")->createValue("v"), nullptr);
    EXPECT_EQ(KdAsn1MdAnyTypeC().createValueRef("v", nullptr, here()), nullptr);
}

} // namespace
