/*
 * Decodes pairs of hex encodings into generated C values and checks what the generated comparison
 * functions answer for a given matching test. Both operands go through the same syntax, looked up
 * by name, and the octets are either written out or built by small helpers that emit one-octet
 * lengths. The cases run from short lists to sets long enough to be hashed, then to sequences,
 * choices, defaults and deep nesting. Values that no decoder gives are passed straight to the
 * comparison function.
 */
#include "tests/backend/asn1/helpers.h"

#include <cmip/xmp_cmis.h>

namespace test {
namespace {

// The first operand is the left side of the test, so MP_SUBSET_OF asks whether first lies within
// second. A decoding failure is reported with its hex but does not stop the comparison.
bool holds(const char* type, const std::string& first, unsigned test, const std::string& second) {
    Value a(type, first);
    Value b(type, second);
    EXPECT_EQ(a.result(), OM_SUCCESS) << first;
    EXPECT_EQ(b.result(), OM_SUCCESS) << second;
    return a.syntax.compare(a.value(), b.value(), test);
}

// The encoding of a list of one-digit numbers.
std::string list(char identifier, std::string_view digits) {
    // Each number takes three octets and the length has one octet, so the list must stay below 43
    // digits. With 0x31 and "12" the octets are 31 06 02 01 01 02 01 02.
    std::string octets{identifier, static_cast<char>(3 * digits.size())};
    // A character beyond '9' also works: 'a' gives 97 - 48 = 49, a number that no digit can equal.
    for (const char digit : digits)
        octets += {2, 1, static_cast<char>(digit - '0')};
    return toHex(octets);
}

TEST(GeneratedComparer, ComparesLists) {
    // The same digits are tried as SET OF and as SEQUENCE OF. Order matters only for equality of
    // sequences, so "12" equals "21" as sets alone. Repeats count for equality, so "121" and "212"
    // differ although both hold just 1 and 2.
    const struct {
        const char* first;
        unsigned test;
        const char* second;
        bool asSets;
        bool asSequences;
    } cases[] = {
        {"", MP_EQUALITY, "", true, true},
        {"12", MP_EQUALITY, "12", true, true},
        {"12", MP_EQUALITY, "21", true, false},
        {"3121", MP_EQUALITY, "3211", true, false},
        {"11", MP_EQUALITY, "12", false, false},
        {"121", MP_EQUALITY, "212", false, false},
        {"1", MP_EQUALITY, "11", false, false},
        {"", MP_SUBSET_OF, "1", true, true},
        {"31", MP_SUBSET_OF, "123", true, true},
        {"14", MP_SUBSET_OF, "123", false, false},
        {"123", MP_SUPERSET_OF, "2", true, true},
        {"2", MP_SUPERSET_OF, "123", false, false},
        {"13", MP_NON_NULL_SET_INTERSECTION, "23", true, true},
        {"1", MP_NON_NULL_SET_INTERSECTION, "2", false, false},
        {"", MP_NON_NULL_SET_INTERSECTION, "1", false, false},
        {"1", MP_NON_NULL_SET_INTERSECTION, "", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.first << ' ' << each.test << ' ' << each.second);
        EXPECT_EQ(holds("Imp_Numbers", list(0x31, each.first), each.test, list(0x31, each.second)),
                  each.asSets);
        EXPECT_EQ(holds("Imp_Series", list(0x30, each.first), each.test, list(0x30, each.second)),
                  each.asSequences);
    }
}

// Lists of this length are hashed, and equal values need not have equal encodings.
TEST(GeneratedComparer, ComparesLongSets) {
    // Both strings hold the same twenty digits, one in the reverse order of the other, with 8
    // three times and 9 once.
    const std::string digits = "01234567890123456788", shuffled = "88765432109876543210";
    const auto numbers = [](const std::string& first, unsigned test, const std::string& second) {
        return holds("Imp_Numbers", list(0x31, first), test, list(0x31, second));
    };
    EXPECT_TRUE(numbers(digits, MP_EQUALITY, shuffled));
    // One more 1 against one more 2 leaves the same distinct members with different counts, which
    // breaks equality but not the subset test below.
    EXPECT_FALSE(numbers(digits + "1", MP_EQUALITY, shuffled + "2"));
    EXPECT_TRUE(numbers(digits + "1", MP_SUBSET_OF, shuffled + "2"));
    EXPECT_FALSE(numbers(digits + "a", MP_SUBSET_OF, shuffled + "2"));
    // The 9 at the end is the only common member; the other twenty are 49, so a match must be
    // found past a run of duplicates.
    EXPECT_TRUE(numbers(std::string(20, 'a') + "9", MP_NON_NULL_SET_INTERSECTION, digits));
    EXPECT_FALSE(numbers(std::string(20, 'a'), MP_NON_NULL_SET_INTERSECTION, digits));

    // Twenty empty sequences make the set long. The element of interest comes first on one side
    // and last on the other, so comparing position by position cannot find its partner.
    const auto padded = [](const std::string& before, const std::string& after) {
        std::string octets = fromHex(before);
        for (int i = 0; i < 20; ++i)
            octets += fromHex("30 00");
        octets += fromHex(after);
        return toHex(std::string{0x31, static_cast<char>(octets.size())} + octets);
    };
    // Each pair is one value in two BER forms: TRUE as 01 or FF, a bit string differing only in
    // its four unused bits, the real 2 as 1 x 2^1 or 2 x 2^0, an inner set in another order, and a
    // length in short or long form. Hashing raw octets would separate them.
    const std::pair<const char*, const char*> equals[] = {
        {"30 03 01 01 01", "30 03 01 01 FF"},
        {"30 04 03 02 04 10", "30 04 03 02 04 1F"},
        {"30 05 09 03 80 01 01", "30 05 09 03 80 00 02"},
        {"30 08 31 06 02 01 01 02 01 02", "30 08 31 06 02 01 02 02 01 01"},
        {"30 06 A0 04 30 02 05 00", "30 07 A0 81 04 30 02 05 00"},
    };
    for (const auto& [first, second] : equals)
        EXPECT_TRUE(holds("Own_Samples", padded(first, ""), MP_EQUALITY, padded("", second)))
            << first;
}

TEST(GeneratedComparer, ComparesMembersAndAlternatives) {
    const char* one = "30 03 02 01 01";
    EXPECT_TRUE(holds("Imp_Chain", "30 03 02 01 02", MP_GREATER_OR_EQUAL, one));
    EXPECT_FALSE(holds("Imp_Chain", "30 03 02 01 02", MP_LESS_OR_EQUAL, one));
    // The two agree on v, and only the second has a next.
    EXPECT_FALSE(holds("Imp_Chain", one, MP_EQUALITY, "30 08 02 01 01 30 03 02 01 02"));
    EXPECT_FALSE(holds("Imp_Chain", "30 08 02 01 01 30 03 02 01 03", MP_EQUALITY,
                       "30 08 02 01 01 30 03 02 01 02"));
    // An absent member differs from one that is present with the value 0.
    EXPECT_FALSE(holds("Imp_Trailing", "30 00", MP_EQUALITY, "30 03 02 01 00"));
    // The contents are equally empty, so only the chosen alternative tells these apart.
    EXPECT_FALSE(holds("Own_Nulls", "80 00", MP_EQUALITY, "81 00"));
    EXPECT_TRUE(holds("Imp_Mixed", "19 01 78", MP_INITIAL_SUBSTRING, "19 02 78 79"));
    // An omitted member with a default equals the same value sent explicitly, here 3.
    EXPECT_TRUE(holds("Imp_Defaults", "30 00", MP_EQUALITY, "30 03 81 01 03"));
}

TEST(GeneratedComparer, ANullPointerIsAnAbsentMember) {
    Value last("Imp_Chain", "30 03 02 01 01");
    Value longer("Imp_Chain", "30 08 02 01 01 30 03 02 01 02");
    // The hand-made chain claims a next but holds NULL there, so it equals a chain that ends after
    // v 1.
    EXPECT_TRUE(last.syntax.compare(kChainWithoutNext, last.value(), MP_EQUALITY));
    EXPECT_FALSE(last.syntax.compare(longer.value(), kChainWithoutNext, MP_EQUALITY));
    Value none("Imp_Filter", "AB 02 88 00");
    // Both sides choose the same alternative, but only one has a value behind its pointer.
    EXPECT_FALSE(none.syntax.compare(none.value(), kFilterOfNothing, MP_EQUALITY));
}

// It would never end if each level compared its elements twice.
TEST(GeneratedComparer, ComparesDeeplyNestedSets) {
    const auto nested = [](const char* leaf) {
        std::string octets = fromHex(leaf);
        // Each turn adds a two-octet header, so three octets grow to 127 in 62 layers. Stopping
        // there keeps each length in one octet, and doubling the work per layer would take about
        // 2^62 leaf comparisons.
        while (octets.size() < 126)
            octets = std::string{0x31, static_cast<char>(octets.size())} + octets;
        return toHex(octets);
    };
    EXPECT_FALSE(holds("Imp_Tree", nested("02 01 01"), MP_EQUALITY, nested("02 01 02")));
}

} // namespace
} // namespace test
