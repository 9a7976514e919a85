// Every way in which a manager is given an attribute's value, side by side: a get of all
// attributes and one that names it, a scoped get, a get that a trace prints, a filter and the
// attribute list of an event report. The agent's gets are a developer's (models/readings.sed): one
// frees its copy and copies anew, one keeps and grows it, which only a copy from malloc allows.
#include "tests/e2e/plant.h"
#include "tests/support/hex.h"

#include <set>

namespace test {
namespace {

std::string element(std::uint8_t tag, const std::string& contents) {
    std::string length;
    if (contents.size() < 0x80) {
        length = std::string(1, static_cast<char>(contents.size()));
    } else {
        for (std::size_t left = contents.size(); left != 0; left >>= 8)
            length.insert(length.begin(), static_cast<char>(left & 0xff));
        length.insert(length.begin(), static_cast<char>(0x80 | length.size()));
    }
    return std::string(1, static_cast<char>(tag)) + length + contents;
}

// The value in BER, as X.690 writes it: a number in its fewest octets, TRUE as FF.
std::string berOf(const Value& value) {
    switch (value.syntax) {
    case OM_S_ENCODING_STRING: return value.octets;
    case OM_S_NULL: return element(0x05, "");
    case OM_S_BOOLEAN: return element(0x01, value.number ? "\xff" : std::string(1, '\0'));
    case OM_S_INTEGER:
    case OM_S_ENUMERATION: {
        std::string octets;
        std::int64_t left = value.number;
        do {
            octets.insert(octets.begin(), static_cast<char>(left & 0xff));
            left >>= 8;
        } while (
            !((left == 0 && !(octets.front() & 0x80)) || (left == -1 && (octets.front() & 0x80))));
        return element(static_cast<std::uint8_t>(value.syntax), octets);
    }
    default: return element(static_cast<std::uint8_t>(value.syntax), value.octets);
    }
}

// SEQUENCE { attributeId globalForm [0], attributeValue }
std::string attributeBer(const std::string& id, const Value& value) {
    return element(0x30, element(0x80, oid(id).octets) + berOf(value));
}

const Avas kGiven = {
    {kLabel, graphic("as set")},
    {kTags, encoded("31 06 02 01 07 02 01 08")},
    {kRepairs, encoded("31 0A 30 08 19 03 66 61 6E 02 01 02")},
    {kAvailability, encoded("31 03 02 01 05")},
    {kInstalled, text(OM_S_GENERALISED_TIME_STRING, "20261229223000Z")},
    {kLong, integer(-300)},
    {kSpeed, integer(1200)},
    {kMarker, null()},
};

// What the gets give, which for the label is not what was set.
TEST(Readings, EveryWayGivesAValueAlike) {
    Avas printed;
    {
        PlantAgent traced("plant_readings", {.arguments = {"-x", "20"}});
        traced.add(traced.rack(1), kGiven);
        printed = attributesOf(traced.manager.get(traced.rack(1)).result);
    }
    PlantAgent agent("plant_readings");
    const Selection rack = agent.add(agent.rack(1), kGiven);
    const Answer all = agent.manager.get(rack);
    ASSERT_TRUE(all.ok()) << all;
    const Avas read = attributesOf(all.result);
    EXPECT_EQ(attributeOf(all.result, kLabel), graphic("read from the rack"));
    EXPECT_EQ(attributeOf(all.result, kTags), encoded("31 06 02 01 07 02 01 08"));
    EXPECT_EQ(attributeOf(all.result, kMarker), null()); // That of a conditional package.
    EXPECT_EQ(printed, read);

    const Answer scoped = agent.manager.get({kRack, rack.instance, wholeSubtree()});
    ASSERT_EQ(scoped.linked.size(), 1u) << scoped;
    ASSERT_TRUE(agent.manager.action(rack, kOverheat).ok());
    Received alarm = agent.manager.awaitEvent();
    while (idOf(alarm.object[MP_EVENT_TYPE]) == kCreation)
        alarm = agent.manager.awaitEvent();
    EXPECT_EQ(idOf(alarm.object[MP_EVENT_TYPE]), kEquipmentAlarm);
    const std::string report = toHex(alarm.object[MP_EVENT_INFO].octets);

    // The filter reads the value with the get, and a generated eval compares the asserted value
    // with what the instance holds: the label is compared below.
    const Value selected = agent.manager.get(rack, {kRackId}).result[MP_ATTRIBUTE_LIST];
    const std::set<std::string> matchedForEquality = {
        kRackId, kLong,        kTags,        kInstalled,          kSpeed,
        kMarker, kObjectClass, kNameBinding, kAdministrativeState};
    for (const auto& [id, value] : read) {
        SCOPED_TRACE(id);
        EXPECT_EQ(agent.read(rack, id), value);
        EXPECT_EQ(attributeOf(scoped.linked[0], id), value);
        EXPECT_THAT(report, testing::HasSubstr(toHex(attributeBer(id, value))));
        if (matchedForEquality.contains(id)) {
            const Answer filtered =
                agent.manager.get({kRack, rack.instance, {}, equality(id, value)}, {kRackId});
            EXPECT_EQ(filtered.result[MP_ATTRIBUTE_LIST], selected) << filtered;
        }
    }
    const Answer filtered = agent.manager.get(
        {kSystemClass, agent.system(), wholeSubtree(), equality(kLabel, graphic("as set"))},
        {kLabel});
    ASSERT_EQ(filtered.linked.size(), 1u) << filtered;
    EXPECT_EQ(attributeOf(filtered.linked[0], kLabel), graphic("read from the rack"));
}

} // namespace
} // namespace test
