// Substrings items: the components in their order, none overlapping another.
#include "usr_caBer.h"

#include <cmip/xmp_cmis.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Borrows the octets and takes the length from the string, so zero octets within a value count
// like others.
OM_string stringOf(const std::string& octets) {
    return {static_cast<OM_string_length>(octets.size()), const_cast<char*>(octets.data())};
}

// Owns its octets, whereas the library's component only points at them. The table can therefore be
// built from literals.
struct Part {
    unsigned kind;
    std::string octets;
};

constexpr unsigned I = MP_INITIAL_SUBSTRING, A = MP_ANY_SUBSTRING, F = MP_FINAL_SUBSTRING;

// The loop variable has to stay a reference: the components point into the caller's parts, and a
// copy made for each round would be gone before the match. An empty list is passed on with a count
// of 0.
bool matches(const std::string& value, const std::vector<Part>& parts) {
    std::vector<ca_ber_substring_t> components;
    for (const Part& part : parts)
        components.push_back({part.kind, stringOf(part.octets)});
    const OM_string whole = stringOf(value);
    return ca_ber_match_Substrings(components.data(), components.size(), &whole);
}

// An initial must be the first component and sit at the start, a final must be the last and sit at
// the end, and each any is sought from where the component before it ended. In "abcabc" the any
// "bcab" takes offsets 1 to 4 and leaves "c", too little for the final "bc"; the any "bca" ends
// one octet earlier and leaves exactly "bc".
TEST(Substrings, MatchInOrderWithoutOverlap) {
    const struct {
        const char* what;
        std::string value;
        std::vector<Part> parts;
        bool holds;
    } cases[] = {
        {"three of what the value holds twice",
         "abcabc",
         {{A, "abc"}, {A, "abc"}, {A, "abc"}},
         false},
        {"two of what it holds twice", "abcabc", {{A, "abc"}, {A, "abc"}}, true},
        {"initial and final sharing an octet", "abcabc", {{I, "abca"}, {F, "cabc"}}, false},
        {"initial and final that meet exactly", "abcabc", {{I, "abc"}, {F, "abc"}}, true},
        {"any in the other order", "abcabc", {{A, "ca"}, {A, "ab"}}, false},
        {"any in the value's order", "abcabc", {{A, "ab"}, {A, "ca"}}, true},
        {"final overlapping the any before it", "abcabc", {{A, "bcab"}, {F, "bc"}}, false},
        {"final just after the any before it", "abcabc", {{A, "bca"}, {F, "bc"}}, true},
        {"any after the initial, from its end", "abcabc", {{I, "abc"}, {A, "abc"}}, true},
        {"final inside the any before it", "abcabc", {{I, "abc"}, {A, "abc"}, {F, "c"}}, false},
        {"all three kinds", "abcabc", {{I, "a"}, {A, "cab"}, {F, "c"}}, true},
        {"initial elsewhere than the start", "abcabc", {{I, "b"}}, false},
        {"final elsewhere than the end", "abcabc", {{F, "b"}}, false},
        {"a second initial", "abcabc", {{I, "a"}, {I, "b"}}, false},
        {"initial after an any", "abcabc", {{A, "b"}, {I, "a"}}, false},
        {"any after the final", "abcabc", {{F, "c"}, {A, "a"}}, false},
        {"final before the initial", "abcabc", {{F, "c"}, {I, "a"}}, false},
        {"the whole value as initial", "abcabc", {{I, "abcabc"}}, true},
        {"the whole value as final", "abcabc", {{F, "abcabc"}}, true},
        {"initial longer than the value", "abcabc", {{I, "abcabca"}}, false},
        {"any longer than the value", "abc", {{A, "abcd"}}, false},
        {"final longer than the value", "abc", {{F, "xabc"}}, false},
        {"no component", "abc", {}, false},
        {"an empty any", "abc", {{A, ""}}, true},
        {"an empty value and an empty any", "", {{A, ""}}, true},
        {"an empty value and empty initial and final", "", {{I, ""}, {F, ""}}, true},
        {"an empty value and a character", "", {{A, "a"}}, false},
        {"a repeated octet, as often as the value holds it",
         "aaa",
         {{A, "a"}, {A, "a"}, {A, "a"}},
         true},
        {"a repeated octet, more often", "aaa", {{A, "a"}, {A, "a"}, {A, "a"}, {A, "a"}}, false},
        {"initial and final over a repeated octet", "aaa", {{I, "aa"}, {F, "aa"}}, false},
        {"initial and final that fit", "aaa", {{I, "a"}, {F, "aa"}}, true},
        {"octets, not characters of another case", "ABC", {{I, "a"}}, false},
        {"octets that are no characters",
         std::string("\0\xff\0", 3),
         {{A, std::string("\xff\0", 2)}},
         true},
    };
    // Two kinds of nothing differ in these rows: a list without components never matches, while an
    // empty component matches at any point, even in an empty value.
    for (const auto& c : cases)
        EXPECT_EQ(matches(c.value, c.parts), c.holds) << c.what;
}

// A comparer matches one component as a list of one.
TEST(Substrings, ComparerMatchesOneComponent) {
    // Named strings are needed because the OM_strings only point into them. "bc" lies at offsets 1
    // and 2 of "abc", so it passes as final and as any but not as initial.
    const std::string bc = "bc", abc = "abc";
    const OM_string part = stringOf(bc), value = stringOf(abc);
    EXPECT_TRUE(ca_ber_cmp_OctetString(&part, &value, MP_FINAL_SUBSTRING));
    EXPECT_FALSE(ca_ber_cmp_OctetString(&part, &value, MP_INITIAL_SUBSTRING));
    EXPECT_TRUE(ca_ber_cmp_OctetString(&part, &value, MP_ANY_SUBSTRING));
}

// As generated evaluators gather the decoded components: every string must be at the value's place.
TEST(Substrings, GatheredComponentsMatchAtOnePlace) {
    const std::string x = "x", y = "y", aabOctets = "aab", bOctets = "b", wholeOctets = "xaab";
    // The entry with OM_NO_MORE_TYPES ends the list. The first row expects a match although "y"
    // occurs nowhere in "xaab", so the strings given here must not themselves be matched; the ones
    // added later are.
    const OM_descriptor list[] = {{A, OM_S_ENCODING_STRING, {stringOf(x)}},
                                  {F, OM_S_ENCODING_STRING, {stringOf(y)}},
                                  {OM_NO_MORE_TYPES, OM_S_NO_MORE_SYNTAXES, {}}};
    const OM_string aab = stringOf(aabOctets), b = stringOf(bOctets), whole = stringOf(wholeOctets);
    const struct {
        const char* what;
        // A match requires all three numbers to be equal. The third row has the final and the
        // value at 2 and still fails, because the any was added at 1.
        int firstPlace, secondPlace, valuePlace;
        // A null pointer stands for a component whose string is absent. Adding it must still
        // succeed; it is the match that then fails.
        const OM_string* second;
        bool holds;
    } cases[] = {
        {"one place", 1, 1, 1, &b, true},
        {"the value's string elsewhere", 1, 1, 2, &b, false},
        {"the components' strings in two places", 1, 2, 2, &b, false},
        {"a component without a string", 1, 1, 1, nullptr, false},
        {"overlapping", 1, 1, 1, &aab, false},
    };
    // The order is start, add in the order of the components, match, end. Each row starts afresh,
    // so nothing gathered for one row can reach the next.
    for (const auto& c : cases) {
        ca_ber_substrings_t substrings;
        ASSERT_EQ(ca_ber_startSubstrings(&substrings, list), OM_SUCCESS);
        std::string first = "a";
        const OM_string firstString = stringOf(first);
        ASSERT_EQ(ca_ber_addSubstring(&substrings, A, &firstString, c.firstPlace), OM_SUCCESS);
        // "z" does not occur in "xaab", so if the any still pointed at this string the first row
        // would fail.
        first = "z"; // The gathered components are copies.
        ASSERT_EQ(ca_ber_addSubstring(&substrings, F, c.second, c.secondPlace), OM_SUCCESS);
        // With "a" as any and "aab" as final, the any ends at offset 2 of "xaab" and only two
        // octets remain, so the last row fails on the overlap alone.
        EXPECT_EQ(ca_ber_matchSubstrings(&substrings, &whole, c.valuePlace), c.holds) << c.what;
        ca_ber_endSubstrings(&substrings);
    }
}

} // namespace
