// What a manager's filters and discriminators select, where X.711 and X.720 say what they must.
#include "tests/e2e/plant.h"
#include "tests/support/hex.h"

#include <set>

namespace test {
namespace {

std::string reelsId(const std::string& arcs) {
    return "1.3.6.1.4.1.32473.10." + arcs;
}

const std::string kReel = reelsId("3.1"), kReelId = reelsId("7.1"), kCaption = reelsId("7.2"),
                  kTitle = reelsId("7.3"), kMotto = reelsId("7.4"), kLength = reelsId("7.5"),
                  kSound = reelsId("9.1");
const std::string kConstruct = "2.9.3.2.7.56";

struct Reels : testing::Test, PlantAgent {
    Reels() : PlantAgent("matching") {}

    Selection reel(int id) { return {kReel, below(system(), kReelId, integer(id))}; }

    // The reels that a scoped get with the filter selects.
    std::set<int> selected(const Value& filter) {
        const Answer answer = manager.get({kSystemClass, system(), wholeSubtree(), filter});
        EXPECT_TRUE(answer.ok()) << answer;
        std::set<int> reels;
        auto take = [&](const Value& reply) {
            const Value& instance = unwrapped(reply)[MP_MANAGED_OBJECT_INSTANCE];
            if (!instance)
                return;
            const Avas steps = stepsOf(instance);
            if (!steps.empty() && steps.back().first == kReelId)
                reels.insert(steps.back().second.number);
        };
        for (const Value& reply : answer.linked)
            take(reply);
        take(answer.result);
        return reels;
    }
};

constexpr OM_type I = MP_INITIAL_SUBSTRING, A = MP_ANY_SUBSTRING, F = MP_FINAL_SUBSTRING;

// A value of the CHOICE { number INTEGER, text GraphicString, code [1] OCTET STRING } of titles.
Value code(const std::string& octets) {
    return encoded("81 " + toHex(std::string(1, char(octets.size())) + octets));
}

Members texts(std::initializer_list<std::pair<OM_type, const char*>> parts) {
    Members members;
    for (const auto& [kind, characters] : parts)
        members.emplace_back(kind, graphic(characters));
    return members;
}

// The string in the constructed form, in two segments.
Value constructed(const std::string& characters) {
    const std::string first = characters.substr(0, 1), rest = characters.substr(1);
    return encoded("39 " + toHex(std::string(1, char(4 + first.size() + rest.size()))) + " 04 " +
                   toHex(std::string(1, char(first.size())) + first) + " 04 " +
                   toHex(std::string(1, char(rest.size())) + rest));
}

// X.720 matches the components in the order given, none overlapping another: initial at the start,
// each any after what matched before it, final at the end.
TEST_F(Reels, SubstringsMatchInOrderWithoutOverlap) {
    const struct {
        int id;
        const char* caption;
        Value title;
    } reels[] = {
        {1, "abcabc", graphic("abcabc")},
        {2, "abc", code("abcabc")},
        {3, "", integer(7)},
        {4, "aaa", graphic("aaa")},
    };
    for (const auto& each : reels)
        add(reel(each.id), {{kCaption, graphic(each.caption)},
                            {kTitle, each.title},
                            {kMotto, graphic(each.caption)},
                            {kLength, integer(5)}});

    const struct {
        const char* what;
        Value filter;
        std::set<int> reels;
    } cases[] = {
        {"three of what the value holds twice",
         substrings(kCaption, texts({{A, "abc"}, {A, "abc"}, {A, "abc"}})),
         {}},
        {"two of what the value holds twice",
         substrings(kCaption, texts({{A, "abc"}, {A, "abc"}})),
         {1}},
        {"initial and final that share an octet",
         substrings(kCaption, texts({{I, "abca"}, {F, "cabc"}})),
         {}},
        {"initial and final that meet exactly",
         substrings(kCaption, texts({{I, "abc"}, {F, "abc"}})),
         {1}},
        {"any in the other order", substrings(kCaption, texts({{A, "ca"}, {A, "ab"}})), {}},
        {"any in the value's order", substrings(kCaption, texts({{A, "ab"}, {A, "ca"}})), {1}},
        {"final that overlaps the any before it",
         substrings(kCaption, texts({{A, "bcab"}, {F, "bc"}})),
         {}},
        {"final just after the any before it",
         substrings(kCaption, texts({{A, "bca"}, {F, "bc"}})),
         {1}},
        {"all three kinds", substrings(kCaption, texts({{I, "a"}, {A, "b"}, {F, "c"}})), {1, 2}},
        {"a repeated octet", substrings(kCaption, texts({{A, "a"}, {A, "a"}, {A, "a"}})), {4}},
        {"a repeated octet, twice", substrings(kCaption, texts({{A, "a"}, {A, "a"}})), {1, 4}},
        {"initial and final over a repeated octet",
         substrings(kCaption, texts({{I, "aa"}, {F, "aa"}})),
         {}},
        {"an empty initial", substrings(kCaption, texts({{I, ""}})), {1, 2, 3, 4}},
        {"longer than any value", substrings(kCaption, texts({{A, "abcabca"}})), {}},
        {"octets of another case", substrings(kCaption, texts({{I, "ABC"}})), {}},
        {"a component in the constructed form",
         substrings(kCaption, {{I, constructed("abc")}, {F, graphic("abc")}}),
         {1}},

        // A CHOICE matches where the value and every component hold a string in one alternative.
        {"the text of a choice", substrings(kTitle, texts({{I, "abc"}, {F, "abc"}})), {1}},
        {"the text of a choice, overlapping",
         substrings(kTitle, texts({{I, "abca"}, {F, "cabc"}})),
         {}},
        {"another alternative", substrings(kTitle, {{I, code("abc")}, {F, code("abc")}}), {2}},
        {"two alternatives at once",
         substrings(kTitle, {{I, graphic("abc")}, {F, code("abc")}}),
         {}},
        {"an alternative that holds no string", substrings(kTitle, {{A, integer(7)}}), {}},

        // An attribute that does not match for SUBSTRINGS, or has no string, matches nothing.
        {"an attribute without the rule", substrings(kMotto, texts({{A, "a"}})), {}},
        {"a number", substrings(kLength, {{A, integer(5)}}), {}},
        {"an undefined attribute", substrings(reelsId("7.99"), texts({{A, "a"}})), {}},
        {"within a negation",
         negation(substrings(kCaption, texts({{A, "ca"}, {A, "ab"}}))),
         {1, 2, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selected(c.filter), c.reels) << c.what;
}

// The BER of an element: a tag octet and contents shorter than 128 octets.
std::string element(std::uint8_t tag, const std::string& contents) {
    return std::string{static_cast<char>(tag), static_cast<char>(contents.size())} + contents;
}

// A discriminator forwards exactly the alarms whose additional text its substrings item matches,
// and each object creation, by which the test knows that the alarm before it was not forwarded.
TEST_F(Reels, DiscriminatorForwardsWhatItsSubstringsMatch) {
    const std::string additionalText = fromHex("80 05 59 03 02 07 07");
    auto component = [&](std::uint8_t tag, const std::string& characters) {
        return element(tag, additionalText + element(0x19, characters));
    };
    // or { item: substrings { initial "ab", any "bc", final "cd" },
    //      item: equality { eventType, objectCreation } }
    const std::string construct = element(
        0xAA,
        element(0xA8, element(0xA1, component(0xA0, "ab") + component(0xA1, "bc") +
                                        component(0xA2, "cd"))) +
            element(0xA8, element(0xA0, fromHex("80 05 59 03 02 07 0E 86 05 59 03 02 0A 06"))));
    const Answer answer =
        manager.set(discriminator(), {replace(kConstruct, encoded(toHex(construct)))});
    ASSERT_TRUE(answer.ok()) << answer;
    const Selection source = add(reel(1), {{kCaption, graphic("")}, {kTitle, integer(1)}});
    while (manager.awaitEvent().object[MP_MANAGED_OBJECT_INSTANCE] != source.instance) {
    }

    const std::pair<const char*, bool> cases[] = {
        {"abbccd", true},  {"abxbcxcd", true}, {"abcdbccd", true},
        {"abcd", false},  // The any and the final would overlap the initial.
        {"abbcd", false}, // The final would overlap the any.
        {"bcabcd", false}, {"abcdab", false},  {"ABBCCD", false},
    };
    int marker = 100;
    for (const auto& [text, forwarded] : cases) {
        ASSERT_TRUE(manager.action(source, kSound, graphic(text)).ok()) << text;
        const Selection created = add(reel(++marker));
        std::vector<std::string> before;
        for (Received event = manager.awaitEvent();
             idOf(event.object[MP_EVENT_TYPE]) != kCreation ||
             event.object[MP_MANAGED_OBJECT_INSTANCE] != created.instance;
             event = manager.awaitEvent())
            before.push_back(idOf(event.object[MP_EVENT_TYPE]));
        EXPECT_EQ(before, forwarded ? std::vector<std::string>{kEquipmentAlarm}
                                    : std::vector<std::string>{})
            << text;
    }
}

} // namespace
} // namespace test
