/*
 * Checks the order and equality of values, the range test and the compatibility of types. Values
 * are written as text and relooked against their type before they are compared, so the comparisons
 * see resolved values and not notation. Ordered lists go through one helper that tries each pair
 * in both directions, which ties the less-than operator to equality. Types are compared by
 * structure, including types that refer to themselves.
 */
#include "asn1md/resolve/type_comparison.h"
#include "asn1md/resolve/value_comparison.h"
#include "tests/asn1md/relook_fixture.h"

namespace {

class Comparison : public test::RelookTest {
protected:
    // Defines a new assignment for each call, v1, v2 and so on, because a second definition of one
    // name would be reported as an error. The relook turns the notation into a value of the given
    // type; if it fails, the notation and the messages so far are shown.
    const KdAsn1MdValueC& value(KdAsn1MdTypeC* type, const std::string& notation) {
        auto* assignment = define(numbered("v", ++count_), type, text(notation));
        EXPECT_TRUE(assignment->reLookSymbol()) << notation << scope.errors();
        return *assignment->valueObj();
    }

    template <class T>
    static void expectAscending(const std::vector<const T*>& items) {
        for (std::size_t left = 0; left < items.size(); ++left) {
            // Starts again at 0 so that an item also meets itself and its predecessors: three
            // items give nine pairs. This catches an order that holds in both directions, or an
            // item that is less than itself.
            for (std::size_t right = 0; right < items.size(); ++right) {
                EXPECT_EQ(*items[left] < *items[right], left < right) << left << " < " << right;
                EXPECT_EQ(*items[left] == *items[right], left == right) << left << " == " << right;
            }
        }
    }

    // Names bit 0 and bit 8, so a value with h needs nine bits and reaches into a second octet.
    KdAsn1MdTypeC* bits = kdNew<KdAsn1MdBitStringTypeC>(Numbers{item("a", 0), item("h", 8)});

private:
    int count_ = 0;
};

TEST_F(Comparison, OrdersHoldersFromMinToMax) {
    using Int = KdAsn1MdIntC;
    // The numbers of ten digits lie outside the range of a signed 32-bit integer and must still
    // sort among the small ones. The holder with a name takes its place by its number, 7.
    expectAscending<Int>({kdNew<Int>(Int::Kind::Min), Int::MakeBig("-30000000000"),
                          Int::MakeBig("-4000000000"), Int::MakeBig("-3000000000"), kdNew<Int>(-5),
                          kdNew<Int>("named", 7), Int::MakeBig("3000000000"),
                          kdNew<Int>(Int::Kind::Max)});
    using Real = KdAsn1MdRealC;
    // The arguments are mantissa, exponent and base: -3 * 2^-1 is -1.5 and 1 * 10^-1 is 0.1, so
    // the default holder must lie between them. Max is above even plus infinity.
    expectAscending<Real>({kdNew<Real>(Real::Kind::MinusInfinity), kdNew<Real>(-3, -1, 2),
                           kdNew<Real>(), kdNew<Real>(1, -1, 10),
                           kdNew<Real>(Real::Kind::PlusInfinity), kdNew<Real>(Real::Kind::Max)});
    // The base in which a number is held has no part in equality.
    EXPECT_TRUE(Real(1, -1, 10) == Real(0.1, Real::Kind::Base2));
}

TEST_F(Comparison, OrdersValuesOfOneType) {
    // Octets compare unsigned, with \"a\" (61 hex) below 80 hex, and a string that is the start of
    // another comes first, down to seven zero bits before eight. Arcs compare as numbers, so 10
    // follows 2. A set-of compares as if sorted: { 3, 1 } counts as 1, 3 and precedes 1, 4. An
    // absent optional component precedes a present one, whatever follows it.
    const std::pair<KdAsn1MdTypeC*, std::vector<const char*>> cases[] = {
        {kdNew<KdAsn1MdOctetStringTypeC>(), {"'0000000'B", "'00'H", "'0000'H", "\"a\"", "'80'H"}},
        {kdNew<KdAsn1MdEnumTypeC>(Numbers{item("z", 1), item("y", 2)}), {"z", "y"}},
        {identifier(), {"{ 1 2 }", "{ 1 2 0 }", "{ 1 10 }"}},
        {bits, {"{ h }", "{ a }", "{ h, a }"}},
        {sequenceOf(integer()), {"{ }", "{ 1 }", "{ 1, 9 }", "{ 2, 0 }"}},
        {setOf(integer()), {"{ 3, 1 }", "{ 1, 4 }", "{ 2, 2 }"}},
        {sequence({optional("a", boolean()), named("b", integer())}),
         {"{ b 9 }", "{ a FALSE, b 2 }", "{ a TRUE, b 1 }"}},
    };
    for (const auto& [type, notations] : cases) {
        SCOPED_TRACE(notations.back());
        std::vector<const KdAsn1MdValueC*> values;
        for (const char* notation : notations)
            values.push_back(&value(type, notation));
        expectAscending(values);
    }
}

TEST_F(Comparison, EqualValuesMayBeWrittenDifferently) {
    // With h and a set the nine bits are 100000001, which padded to three hex digits is 808; 80
    // has just eight bits and differs. In a set-of the order is free but the number of repeats
    // counts. In a choice the same number under another alternative is another value.
    const std::tuple<KdAsn1MdTypeC*, const char*, const char*, bool> cases[] = {
        {bits, "{ h, a }", "{ a, h }", true},
        {bits, "{ h, a }", "'808'H", true},
        {bits, "{ h, a }", "'80'H", false},
        {setOf(integer()), "{ 3, 1, 3 }", "{ 3, 3, 1 }", true},
        {setOf(integer()), "{ 3, 1, 3 }", "{ 3, 1, 1 }", false},
        {set({named("a", integer()), named("b", boolean())}), "{ a 1, b TRUE }", "{ TRUE, 1 }",
         true},
        {choice({named("a", tagged(0, integer())), named("b", integer())}), "a : 1", "b : 1",
         false},
    };
    for (const auto& [type, left, right, equal] : cases)
        EXPECT_EQ(value(type, left) == value(type, right), equal) << left << " and " << right;

    const KdAsn1MdValueC& five = value(integer(), "5");
    // The last two arguments say whether the lower and the upper end belong to the range, so 5 is
    // in 1..5 but not in 1..<5.
    EXPECT_TRUE(isInRange(five, *number(1), *number(5), true, true));
    EXPECT_FALSE(isInRange(five, *number(1), *number(5), true, false));
    EXPECT_FALSE(isInRange(five, *number(6), *number(KdAsn1MdIntC::Kind::Max), true, true));
}

TEST_F(Comparison, TypesAreCompatibleByStructure) {
    auto* any = kdNew<KdAsn1MdAnyTypeC>();
    // The order of the components is free in a set and binding in a sequence.
    EXPECT_TRUE(isCompatible(set({integer(), boolean()}), set({boolean(), integer()})));
    EXPECT_FALSE(isCompatible(sequence({integer(), boolean()}), sequence({boolean(), integer()})));
    EXPECT_FALSE(isCompatible(set({integer()}), set({optional("a", integer())})));
    // Needs the right pairing: boolean must go with ANY and integer with integer. Pairing the
    // first integer with ANY would leave boolean facing integer.
    EXPECT_TRUE(isCompatible(choice({integer(), boolean()}), choice({any, integer()})));
    // An alternative can serve as partner once, so the second integer finds none.
    EXPECT_FALSE(isCompatible(choice({integer(), integer()}), choice({integer(), boolean()})));

    // Each list type contains itself through next, so the comparison must end although the
    // structure has no end. A and B differ in name alone; C differs in its item, which comes after
    // the recursive component and must still be reached.
    const auto list = [&](const char* name, KdAsn1MdTypeC* item) {
        return define(name, sequence({optional("next", typeNamed(name)), named("item", item)}))
            ->typeObj();
    };
    const KdAsn1MdTypeC* first = list("A", integer());
    const KdAsn1MdTypeC* second = list("B", integer());
    const KdAsn1MdTypeC* third = list("C", boolean());
    ASSERT_TRUE(relook());
    EXPECT_TRUE(isCompatible(first, second));
    EXPECT_FALSE(isCompatible(first, third));
}

} // namespace
