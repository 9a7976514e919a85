// What a manager's filters and discriminators select, and whether a value is of its type, where
// X.711 and X.720 say what they must be.
//
// The agent of models/bounded.gdmo: a value outside the subtype of an attribute, argument or naming
// value is refused as X.711 says, nothing of it is stored or reported, and the bounds themselves
// are values of the type. The agent of models/matching.gdmo: substrings items match their
// components in order, none overlapping another, in filters and in discriminator constructs.
#include "tests/e2e/plant.h"
#include "tests/support/hex.h"

#include <set>

namespace test {
namespace {

std::string boundedId(const char* arcs) {
    return std::string("1.3.6.1.4.1.32473.8.") + arcs;
}

const std::string kGauge = boundedId("3.1"), kGaugeId = boundedId("7.1"), kLevel = boundedId("7.2"),
                  kCode = boundedId("7.3"), kDigits = boundedId("7.4"), kMode = boundedId("7.5"),
                  kSpan = boundedId("7.6"), kFloor = boundedId("7.7"), kFlags = boundedId("7.8"),
                  kReadings = boundedId("7.9"), kPair = boundedId("7.10"),
                  kSmall = boundedId("7.11"), kMiddle = boundedId("7.12"),
                  kWide = boundedId("7.13"), kMarks = boundedId("7.14"),
                  kReading = boundedId("7.15"), kLow = boundedId("7.16"), kKind = boundedId("7.17"),
                  kSpot = boundedId("7.18"), kCorner = boundedId("7.19"),
                  kTally = boundedId("7.20"), kPath = boundedId("7.21"), kPick = boundedId("7.22"),
                  kGrid = boundedId("7.23"), kAdjust = boundedId("9.1");

struct Gauges : RunningAgent {
    Gauges() : RunningAgent(agentDirectory("bounded")) {}

    Selection gauge(int id) { return {kGauge, below(system(), kGaugeId, integer(id))}; }

    Value read(const Selection& object, const std::string& id) {
        return attributeOf(manager.get(object, {id}).result, id);
    }

    // The reports that have come since the last call; a confirmed request orders them.
    std::size_t reports(const Selection& object) {
        manager.get(object, {kGaugeId});
        return manager.takeEvents().size();
    }
};

// A replace of one attribute, with its starting value and what X.711 makes of it.
struct Replace {
    const char* what;
    std::string id;
    Value first;   // Set before, to be read back when the value is refused.
    Value value;   // What the manager sends.
    bool accepted; // Else setListError with invalidAttributeValue for the attribute.
};

const Replace kReplaces[] = {
    {"a range's upper bound", kLevel, integer(1), integer(100000), true},
    {"a range's lower bound", kLevel, integer(1), integer(0), true},
    {"past a range's upper bound", kLevel, integer(1), integer(100001), false},
    {"below a range's lower bound", kLevel, integer(1), integer(-1), false},
    {"the same, encoded", kLevel, integer(1), encoded("02 03 01 86 A1"), false},
    {"a size's upper bound", kCode, graphic("ab"), graphic("abcd"), true},
    {"a size's lower bound", kCode, graphic("abc"), graphic("ab"), true},
    {"past a size", kCode, graphic("ab"), graphic("abcde"), false},
    {"below a size", kCode, graphic("ab"), graphic("a"), false},
    {"of the permitted alphabet", kDigits, graphic("1"), graphic("12-3"), true},
    {"outside the permitted alphabet", kDigits, graphic("1"), graphic("12a"), false},
    {"one of the single values", kMode, integer(1), integer(5), true},
    {"none of the single values", kMode, integer(1), integer(2), false},
    {"inside an open range", kSpan, integer(1), integer(9), true},
    {"an open range's excluded lower end", kSpan, integer(1), integer(0), false},
    {"an open range's excluded upper end", kSpan, integer(1), integer(10), false},
    {"far below MIN..5", kFloor, integer(1), integer(-2147483647), true},
    {"past MIN..5", kFloor, integer(1), integer(6), false},
    {"three bits of SIZE (3)", kFlags, encoded("03 02 05 40"), encoded("03 02 05 A0"), true},
    {"four bits of SIZE (3)", kFlags, encoded("03 02 05 40"), encoded("03 02 04 F0"), false},
    {"three bits, constructed", kFlags, encoded("03 02 05 40"), encoded("23 04 03 02 05 A0"), true},
    {"twelve bits, constructed", kFlags, encoded("03 02 05 40"),
     encoded("23 08 03 02 00 A0 03 02 04 F0"), false},
    {"three bits inside a value", kMarks, encoded("30 04 03 02 05 40"),
     encoded("30 04 03 02 05 A0"), true},
    {"three bits in two segments inside a value", kMarks, encoded("30 04 03 02 05 40"),
     encoded("30 09 23 07 03 01 00 03 02 05 A0"), true},
    {"twelve bits, constructed, inside a value", kMarks, encoded("30 04 03 02 05 40"),
     encoded("30 0A 23 08 03 02 00 A0 03 02 04 F0"), false},
    {"two elements of SIZE (0..2)", kReadings, encoded("31 03 02 01 01"),
     encoded("31 06 02 01 09 02 01 00"), true},
    {"three elements of SIZE (0..2)", kReadings, encoded("31 03 02 01 01"),
     encoded("31 09 02 01 01 02 01 02 02 01 03"), false},
    {"an element outside its range", kReadings, encoded("31 03 02 01 01"),
     encoded("31 03 02 01 0A"), false},
    {"a component present that must be", kPair, encoded("30 06 02 01 01 80 01 01"),
     encoded("30 06 02 01 0A 80 01 07"), true},
    {"a component absent that must be present", kPair, encoded("30 06 02 01 01 80 01 01"),
     encoded("30 03 02 01 05"), false},
    {"a component outside its range", kPair, encoded("30 06 02 01 01 80 01 01"),
     encoded("30 06 02 01 0B 80 01 01"), false},
    {"an alternative that is not ruled out", kReading, encoded("80 01 01"), encoded("80 01 05"),
     true},
    {"an alternative that must be absent", kReading, encoded("80 01 01"), encoded("81 01 41"),
     false},
    {"elements of the inner subtype", kLow, encoded("30 03 02 01 01"),
     encoded("30 06 02 01 03 02 01 00"), true},
    {"an element outside the inner subtype", kLow, encoded("30 03 02 01 01"),
     encoded("30 03 02 01 04"), false},
    {"no element of SIZE (1..2)", kLow, encoded("30 03 02 01 01"), encoded("30 00"), false},
    {"three elements of SIZE (1..2)", kLow, encoded("30 03 02 01 01"),
     encoded("30 09 02 01 01 02 01 02 02 01 03"), false},
    {"one identifier of two", kKind, oid("2.5"), oid("1.2.3"), true},
    {"the other identifier", kKind, oid("1.2.3"), oid("2.5"), true},
    {"an identifier of neither", kKind, oid("2.5"), oid("1.2.4"), false},
    {"a permitted value", kSmall, integer(1), integer(10), true},
    {"a value of the syntax that the package does not permit", kSmall, integer(1), integer(50),
     false},
    {"a value of an included type", kMiddle, integer(1), integer(10), true},
    {"a value of the other part of a union", kMiddle, integer(1), integer(30), true},
    {"a value of neither part of a union", kMiddle, integer(1), integer(15), false},
    {"a sequence equal to a single value", kSpot, encoded("30 03 02 01 01"),
     encoded("30 09 02 01 03 80 01 04 81 01 78"), true},
    {"a single value's defaults left out", kSpot, encoded("30 09 02 01 03 80 01 04 81 01 78"),
     encoded("30 03 02 01 01"), true},
    {"a single value's integer default sent", kSpot, encoded("30 09 02 01 03 80 01 04 81 01 78"),
     encoded("30 06 02 01 01 80 01 07"), true},
    {"a single value's string default sent", kSpot, encoded("30 09 02 01 03 80 01 04 81 01 78"),
     encoded("30 06 02 01 01 81 01 7A"), true},
    {"a default component that differs", kSpot, encoded("30 03 02 01 01"),
     encoded("30 06 02 01 01 80 01 08"), false},
    {"a component left to a default that differs", kSpot, encoded("30 03 02 01 01"),
     encoded("30 06 02 01 03 80 01 04"), false},
    {"a string component that differs", kSpot, encoded("30 03 02 01 01"),
     encoded("30 09 02 01 03 80 01 04 81 01 79"), false},
    {"a mandatory component that differs", kSpot, encoded("30 03 02 01 01"),
     encoded("30 03 02 01 02"), false},
    {"a set's components in the single value's order", kCorner, encoded("31 06 80 01 03 81 01 04"),
     encoded("31 06 81 01 02 80 01 01"), true},
    {"a set's components in the other order", kCorner, encoded("31 06 81 01 02 80 01 01"),
     encoded("31 06 81 01 04 80 01 03"), true},
    {"a set's component that differs", kCorner, encoded("31 06 80 01 03 81 01 04"),
     encoded("31 06 80 01 01 81 01 03"), false},
    {"a set of the single value's elements in another order", kTally, encoded("31 03 02 01 03"),
     encoded("31 09 02 01 02 02 01 01 02 01 02"), true},
    {"a set of the same kinds of element, counted otherwise", kTally, encoded("31 03 02 01 03"),
     encoded("31 09 02 01 01 02 01 01 02 01 02"), false},
    {"a set of one element too few", kTally, encoded("31 03 02 01 03"),
     encoded("31 06 02 01 01 02 01 02"), false},
    {"a sequence of the single value's elements", kPath, encoded("30 03 02 01 03"),
     encoded("30 06 02 01 01 02 01 02"), true},
    {"a sequence of them in another order", kPath, encoded("30 03 02 01 03"),
     encoded("30 06 02 01 02 02 01 01"), false},
    {"a sequence of one element more", kPath, encoded("30 03 02 01 03"),
     encoded("30 09 02 01 01 02 01 02 02 01 02"), false},
    {"a choice of one single value", kPick, encoded("80 01 04"), encoded("81 02 6F 6B"), true},
    {"a choice of the other single value", kPick, encoded("81 02 6F 6B"), encoded("80 01 04"),
     true},
    {"a choice whose alternative differs", kPick, encoded("80 01 04"), encoded("81 02 6F 6C"),
     false},
    {"a choice whose number differs", kPick, encoded("81 02 6F 6B"), encoded("80 01 05"), false},
    {"elements equal to an inner single value", kGrid, encoded("30 00"),
     encoded("30 10 31 06 81 01 06 80 01 05 31 06 80 01 05 81 01 06"), true},
    {"an element that differs from an inner single value", kGrid, encoded("30 00"),
     encoded("30 10 31 06 80 01 05 81 01 06 31 06 80 01 05 81 01 07"), false},
    {"a value of a wide range", kWide, integer(1), integer(2147483647), true},
    {"a value of a wide range past 32 bits", kWide, integer(1), encoded("02 05 00 FF FF FF FF"),
     false},
};

TEST(Subtypes, ASetStoresAndReportsOnlyValuesOfTheAttributesType) {
    Gauges agent;
    int number = 0;
    for (const Replace& each : kReplaces) {
        SCOPED_TRACE(each.what);
        const Selection own = agent.gauge(++number);
        ASSERT_TRUE(agent.manager.create({own.objectClass, own.instance}).ok());
        ASSERT_TRUE(agent.manager.set(own, {replace(each.id, each.first)}).ok());
        const Value first = agent.read(own, each.id);
        agent.reports(own);

        const Answer answer = agent.manager.set(own, {replace(each.id, each.value)});
        if (each.accepted) {
            EXPECT_TRUE(answer.ok()) << answer;
            EXPECT_EQ(answer.error, kNoError) << answer;
            EXPECT_NE(agent.read(own, each.id), first);
            EXPECT_EQ(agent.reports(own), 1u);
        } else {
            EXPECT_EQ(answer.error, MP_E_SET_LIST_ERROR) << answer;
            EXPECT_EQ(errorsOf(answer.result), (Errors{{each.id, MP_E_INVALID_ATTRIBUTE_VALUE}}));
            EXPECT_EQ(agent.read(own, each.id), first);
            EXPECT_EQ(agent.reports(own), 0u);
        }
    }
}

TEST(Subtypes, AddingValuesMustLeaveAValueOfTheType) {
    Gauges agent;
    const Selection own = agent.gauge(1);
    ASSERT_TRUE(agent.manager.create({own.objectClass, own.instance}).ok());
    ASSERT_TRUE(
        agent.manager.set(own, {replace(kReadings, encoded("31 06 02 01 01 02 01 02"))}).ok());
    agent.reports(own);

    const Answer answer = agent.manager.set(
        own, {modification(MP_T_ADD_VALUES, kReadings, encoded("31 03 02 01 03"))});
    EXPECT_EQ(answer.error, MP_E_SET_LIST_ERROR) << answer;
    EXPECT_EQ(errorsOf(answer.result), (Errors{{kReadings, MP_E_INVALID_ATTRIBUTE_VALUE}}));
    EXPECT_EQ(agent.read(own, kReadings), encoded("31 06 02 01 01 02 01 02"));
    EXPECT_EQ(agent.reports(own), 0u);

    EXPECT_TRUE(agent.manager
                    .set(own, {modification(MP_T_REMOVE_VALUES, kReadings,
                                            encoded("31 03 02 01 "
                                                    "01")),
                               modification(MP_T_ADD_VALUES, kReadings, encoded("31 03 02 01 03"))})
                    .ok());
    EXPECT_EQ(agent.reports(own), 1u);
}

TEST(Subtypes, ACreateWithAValueOutsideItsTypeMakesNothing) {
    Gauges agent;
    const struct {
        const char* what;
        int id;
        Avas attributes;
        std::string named; // Empty where the refused value is the naming one.
    } refused[] = {
        {"an attribute past its range", 1, {{kLevel, integer(200000)}}, kLevel},
        {"an attribute that the package does not permit", 2, {{kSmall, integer(11)}}, kSmall},
        {"a naming value below its range", 0, {}, ""},
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.what);
        const Selection own = agent.gauge(each.id);
        agent.reports(own);
        const Answer answer =
            agent.manager.create({own.objectClass, own.instance, {}, {}, each.attributes});
        EXPECT_EQ(answer.error, MP_E_INVALID_ATTRIBUTE_VALUE) << answer;
        if (!each.named.empty()) {
            EXPECT_EQ(idOf(answer.result[MP_ATTRIBUTE_ID]), each.named) << answer;
        }
        EXPECT_EQ(agent.manager.get(own).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
        EXPECT_EQ(agent.reports(agent.gauge(99)), 0u);
    }

    const Selection made = agent.gauge(3);
    EXPECT_TRUE(
        agent.manager.create({made.objectClass, made.instance, {}, {}, {{kLevel, integer(100000)}}})
            .ok());
    EXPECT_EQ(agent.read(made, kLevel), integer(100000));
}

TEST(Subtypes, AnActionArgumentOutsideItsTypeIsInvalid) {
    Gauges agent;
    const Selection own = agent.gauge(1);
    ASSERT_TRUE(agent.manager.create({own.objectClass, own.instance}).ok());
    for (const OM_integer step : {0, 11}) {
        SCOPED_TRACE(step);
        const Answer answer = agent.manager.action(own, kAdjust, integer(step));
        EXPECT_EQ(answer.error, MP_E_INVALID_ARGUMENT_VALUE) << answer;
    }
    for (const OM_integer step : {1, 10}) {
        SCOPED_TRACE(step);
        EXPECT_NE(agent.manager.action(own, kAdjust, integer(step)).error,
                  MP_E_INVALID_ARGUMENT_VALUE);
    }
}

// An assertion whose value is not of the attribute's syntax is an invalid filter item.
TEST(Subtypes, AFilterItemOutsideTheAttributesTypeIsInvalid) {
    Gauges agent;
    Selection own = agent.gauge(1);
    ASSERT_TRUE(agent.manager.create({own.objectClass, own.instance}).ok());
    ASSERT_TRUE(agent.manager.set(own, {replace(kLevel, integer(100000))}).ok());

    own.filter = equality(kLevel, integer(100000));
    EXPECT_TRUE(agent.manager.get(own, {kLevel}).ok());
    own.filter = equality(kLevel, integer(100001));
    EXPECT_EQ(agent.manager.get(own, {kLevel}).error, MP_E_INVALID_FILTER);
    own.filter = item(MP_GREATER_OR_EQUAL, kLevel, integer(-1));
    EXPECT_EQ(agent.manager.get(own, {kLevel}).error, MP_E_INVALID_FILTER);

    // A substring is part of a value, and need not be as long as a whole one.
    own.filter = {};
    ASSERT_TRUE(agent.manager.set(own, {replace(kCode, graphic("abcd"))}).ok());
    own.filter = equality(kCode, graphic("a"));
    EXPECT_EQ(agent.manager.get(own, {kCode}).error, MP_E_INVALID_FILTER);
    own.filter = substrings(kCode, {{MP_INITIAL_SUBSTRING, graphic("a")}});
    EXPECT_EQ(attributeOf(agent.manager.get(own, {kCode}).result, kCode), graphic("abcd"));
}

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
