// From a generated class through the default discriminator and the default log.
#include "tests/e2e/plant.h"
#include "tests/support/hex.h"

namespace test {
namespace {

using testing::HasSubstr;

// The event information, in hexadecimal, of the next report, which must be the one described.
std::string expectEvent(Manager& manager, const std::string& type, const Selection& source) {
    const Received event = manager.awaitEvent();
    EXPECT_EQ(idOf(event.object[MP_EVENT_TYPE]), type);
    EXPECT_EQ(idOf(event.object[MP_MANAGED_OBJECT_CLASS]), source.objectClass);
    EXPECT_EQ(event.object[MP_MANAGED_OBJECT_INSTANCE], source.instance);
    return toHex(event.object[MP_EVENT_INFO].octets);
}

TEST_P(Plant, EveryChangeIsReportedAndLogged) {
    const Selection object = add(rack(1), {{kTags, encoded("31 03 02 01 01")}});
    EXPECT_THAT(expectEvent(manager, kCreation, object), HasSubstr(toHex("create rack")));

    manager.set(object, {replace(kLabel, integer(0))});
    manager.set(object, {replace(kAdministrativeState, enumerated(2)),
                         modification(MP_T_ADD_VALUES, kTags, encoded("31 03 02 01 02"))});
    // By a management operation; the attribute, and its whole old and new values.
    EXPECT_EQ(expectEvent(manager, kValueChange, object),
              "30 25 0A 01 01 31 20 30 1E 80 0B 2B 06 01 04 01 81 FD 59 07 07 06 "
              "A1 05 31 03 02 01 01 A2 08 31 06 02 01 01 02 01 02");
    EXPECT_EQ(expectEvent(manager, kStateChange, object),
              "30 18 0A 01 01 31 13 30 11 80 05 59 03 02 07 1F A1 03 0A 01 00 A2 03 0A 01 02");

    manager.action(object, kOverheat);
    EXPECT_EQ(expectEvent(manager, kEquipmentAlarm, object),
              "30 0B 06 06 59 03 02 00 00 32 0A 01 02");

    manager.remove(object);
    EXPECT_THAT(expectEvent(manager, kDeletion, object), HasSubstr(toHex("delete rack")));
    EXPECT_EQ(read(log(), kNumberOfRecords), integer(5));
}

TEST(Events, ManagerNarrowsTheDefaultDiscriminator) {
    const std::string discriminatorConstruct = "2.9.3.2.7.56";
    // item: equality: { eventType, equipmentAlarm }
    const Value onlyAlarms = encoded("A8 10 A0 0E 80 05 59 03 02 07 0E 86 05 59 03 02 0A 04");
    PlantAgent agent("plant");
    const Answer answer =
        agent.manager.set(agent.discriminator(), {replace(discriminatorConstruct, onlyAlarms)});
    ASSERT_TRUE(answer.ok()) << answer;

    const Selection object = agent.add(agent.rack(1));
    agent.manager.action(object, kOverheat);
    expectEvent(agent.manager, kEquipmentAlarm, object);
}

// Each new object may take the memory of the one deleted before it; its report names it.
TEST(Events, CreationNamesTheNewObjectWhereADeletedOneLay) {
    PlantAgent agent("plant");
    for (const int id : {1, 2, 3}) {
        const Selection object = agent.add(agent.rack(id));
        expectEvent(agent.manager, kCreation, object);
        ASSERT_TRUE(agent.manager.remove(object).ok());
        expectEvent(agent.manager, kDeletion, object);
    }
}

// Neither selection names the system class, which both need.
TEST(Events, DiscriminatorWithoutLog) {
    PlantAgent agent("plant_discriminator");
    expectEvent(agent.manager, kCreation, agent.add(agent.rack(1)));
    EXPECT_EQ(agent.manager.get(agent.log()).error, MP_E_NO_SUCH_OBJECT_CLASS);
}

TEST(Events, LogWithoutDiscriminator) {
    PlantAgent agent("plant_log");
    agent.add(agent.rack(1));
    EXPECT_EQ(agent.read(agent.log(), kNumberOfRecords), integer(1));
    EXPECT_EQ(agent.manager.get(agent.discriminator()).error, MP_E_NO_SUCH_OBJECT_CLASS);
}

} // namespace
} // namespace test
