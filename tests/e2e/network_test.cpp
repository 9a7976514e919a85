// The agent of models/network, unedited: two documents, multiple inheritance, many syntaxes.
#include "tests/e2e/plant.h"

namespace test {
namespace {

std::string id(const std::string& arcs) {
    return "1.3.6.1.4.1.32473.8." + arcs;
}

const std::string kPort = id("3.11"), kMultiplexer = id("3.12"), kUnitId = id("7.1"),
                  kSlots = id("7.22");

struct Network : testing::Test, PlantAgent {
    Network() : PlantAgent("network") {}

    const Selection multiplexer = add({kMultiplexer, below(system(), kUnitId, graphic("north"))});
    const Selection port = add({kPort, below(multiplexer.instance, kUnitId, integer(1))});
};

struct Sample {
    bool ofPort;
    std::string id;
    Value value;
};

const Sample kSamples[] = {
    {false, id("7.2"), graphic("roof")},
    {false, id("7.3"), text(OM_S_GENERALISED_TIME_STRING, "19990101120000Z")},
    {false, id("7.4"), oid("1.3.6.1.4.1.32473")},
    {false, id("7.5"), encoded("30 03 02 01 05")},
    {false, id("7.5"), integer(5)},
    {false, id("7.5"), graphic("open")},
    {false, id("7.6"), encoded("A0 07 81 02 01 00 01 01 FF")},
    {false, id("7.6"), encoded("A1 02 05 00")},
    {true, id("7.7"), enumerated(2)},
    {true, id("7.8"), text(OM_S_BIT_STRING, "\x06\x80\x40")},
    {true, id("7.9"), encoded("09 03 80 FF 4B")},
    {true, id("7.10"), encoded("1E 02 00 41")},
    {true, id("7.11"), text(OM_S_IA5_STRING, "old")},
    {true, id("7.12"), encoded("31 0A 30 08 A0 03 02 01 07 81 01 04")},
    {true, id("7.13"), encoded("31 0F 83 01 41 A4 0A 31 08 30 06 06 01 2A 02 01 01")},
    {true, id("7.14"), null()},
    {true, id("7.14"), encoded("83 01 41")},
    {true, "2.9.3.2.7.33", encoded("31 03 02 01 03")},
    {true, "2.9.3.2.7.56", encoded("AB 09 A9 07 A8 05 A4 03 81 01 01")},
    {true, id("7.21"), encoded("82 02 68 69")},
    {true, kSlots, encoded("30 06 43 01 02 43 01 01")},
    {true, id("7.23"), encoded("31 0A A0 03 02 01 09 A2 03 01 01 00")},
    {true, id("7.24"), encoded("30 09 05 00 30 05 43 01 01 05 00")},
    {true, id("7.25"), boolean(true)},
    {true, id("7.26"), graphic("leased")},
    {true, id("7.27"), graphic("east")},
};

TEST_F(Network, EverySyntaxIsStoredMatchedAndReported) {
    manager.takeEvents();
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.id + " " + testing::PrintToString(sample.value));
        Selection object = sample.ofPort ? port : multiplexer;
        const Answer answer = manager.set(object, {replace(sample.id, sample.value)});
        EXPECT_TRUE(answer.ok()) << answer;
        object.filter = equality(sample.id, sample.value);
        EXPECT_EQ(read(object, sample.id), sample.value);
        EXPECT_EQ(idOf(manager.awaitEvent().object[MP_EVENT_TYPE]), kValueChange);
    }
}

// Most of these are refused. The agent must answer each, and end without a sanitizer's report.
TEST_F(Network, AnyValueForAnyAttributeOrActionIsAnswered) {
    for (const Sample& sample : kSamples) {
        for (const Sample& target : kSamples) {
            Selection object = target.ofPort ? port : multiplexer;
            manager.set(object, {replace(target.id, sample.value),
                                 modification(MP_T_ADD_VALUES, target.id, sample.value),
                                 modification(MP_T_REMOVE_VALUES, target.id, sample.value)});
            for (const OM_type test : {MP_EQUALITY, MP_LESS_OR_EQUAL, MP_SUPERSET_OF}) {
                object.filter = item(test, target.id, sample.value);
                manager.get(object);
            }
        }
        manager.action(multiplexer, id("9.1"), sample.value);
        manager.action(port, id("9.2"), sample.value);
        create({kPort, below(port.instance, kUnitId, sample.value)}, {{sample.id, sample.value}});
    }
    EXPECT_TRUE(manager.remove(multiplexer).ok());
}

TEST_F(Network, AttributeThatWasNeverGivenAValueDoesNotHideTheOthers) {
    const Answer answer = manager.get(multiplexer);
    EXPECT_EQ(attributeOf(answer.result, kUnitId), graphic("north"));
    EXPECT_EQ(errorsOf(answer.result), (Errors{{id("7.4"), MP_E_ACCESS_DENIED},
                                               {id("7.5"), MP_E_ACCESS_DENIED},
                                               {id("7.6"), MP_E_ACCESS_DENIED}}));
}

// The slots from one number up to another, of three octets each.
Value slots(int from, int to) {
    const auto number = [](int n) { return std::string{char(n >> 16), char(n >> 8), char(n)}; };
    std::string octets = "\x30\x83" + number(5 * (to - from));
    for (int slot = from; slot < to; ++slot)
        octets += "\x43\x03" + number(0x10000 + slot);
    return text(OM_S_ENCODING_STRING, octets);
}

// No answer would come if each element were compared with each.
TEST_F(Network, LongListsAreModifiedAndMatched) {
    manager.set(port, {modification(MP_T_ADD_VALUES, kSlots, slots(0, 60000)),
                       modification(MP_T_ADD_VALUES, kSlots, slots(30000, 90000)),
                       modification(MP_T_REMOVE_VALUES, kSlots, slots(0, 40000))});
    Selection filtered = port;
    filtered.filter = item(MP_SUBSET_OF, kSlots, slots(50000, 90000));
    EXPECT_TRUE(read(filtered, kSlots) == slots(40000, 90000));
}

} // namespace
} // namespace test
