// Creating and deleting the instances of generated classes.
#include "tests/e2e/plant.h"

#include <sys/utsname.h>

namespace test {

INSTANTIATE_TEST_SUITE_P(Agents, Plant, testing::Values("plant", "plant_async"),
                         [](const auto& each) { return each.param; });

namespace {

Selection card(const std::string& objectClass, const Selection& rack, const Value& id) {
    return {objectClass, below(rack.instance, kCardId, id)};
}

Selection fuse(const Selection& card) {
    return {kFuse, below(card.instance, kFuseId, integer(1))};
}

TEST_P(Plant, SystemIsNamedAfterTheHost) {
    utsname host;
    uname(&host);
    EXPECT_EQ(system(), name({{kSystemId, graphic(host.nodename)}}));

    const Value result = manager.get({kSystemClass, system()}).result;
    EXPECT_EQ(attributeOf(result, kSystemId), graphic(host.nodename));
    EXPECT_EQ(attributeOf(result, kObjectClass), encoded("80 05 59 03 02 03 0D"));
    EXPECT_EQ(attributeOf(result, kNameBinding), oid("1.3.6.1.4.1.32473.2.2.3.0.1.1"));
    EXPECT_EQ(attributeOf(result, kAdministrativeState), enumerated(1));
    EXPECT_FALSE(manager.remove({kSystemClass, system()}).ok());
}

TEST_P(Plant, CreateStoresWhatIsGiven) {
    const Avas given = {{kLabel, graphic("north")},
                        {kLong, integer(-70000)},
                        {kTags, encoded("31 03 02 01 07")},
                        {kAvailability, encoded("31 03 02 01 06")},
                        {kInstalled, text(OM_S_GENERALISED_TIME_STRING, "20260102030405Z")},
                        {kSpeed, integer(900)},
                        {kMarker, null()}};
    const Answer created = create(rack(1), given);
    ASSERT_TRUE(created.ok()) << created;
    for (const Value& reply : {created.result, manager.get(rack(1)).result}) {
        EXPECT_THAT(attributesOf(reply), testing::IsSupersetOf(given));
        EXPECT_EQ(attributeOf(reply, kNameBinding), oid(plantId("6.1")));
        EXPECT_EQ(attributeOf(reply, kObjectClass),
                  encoded("80 0B 2B 06 01 04 01 81 FD 59 07 03 01"));
    }
    EXPECT_EQ(create(rack(1)).error, MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE);
}

TEST(Instances, CreateCopiesWhatIsNotGivenFromTheReference) {
    PlantAgent agent("plant");
    const Selection original =
        agent.add(agent.rack(1), {{kLabel, graphic("north")}, {kLong, integer(1)}});
    const Answer copy = agent.manager.create({kRack,
                                              {},
                                              agent.system(),
                                              original.instance,
                                              {{kRackId, integer(2)}, {kLong, integer(5)}}});
    ASSERT_TRUE(copy.ok()) << copy;
    agent.manager.remove(original);
    EXPECT_EQ(
        attributesOf(agent.manager.get(agent.rack(2), {kRackId, kLabel, kLong, kSpeed}).result),
        (Avas{{kRackId, integer(2)}, {kLabel, graphic("north")}, {kLong, integer(5)}}));
}

TEST_P(Plant, FailedCreateLeavesNothingBehind) {
    const Selection holder = add(card(kCard, add(rack(1)), integer(1)));
    const struct {
        const char* why;
        Selection object;
        Avas attributes;
        OM_integer error;
    } cases[] = {
        {"a name of the wrong type",
         {kRack, below(system(), kRackId, graphic("x"))},
         {},
         MP_E_INVALID_ATTRIBUTE_VALUE},
        {"a bad value after a good one",
         rack(2),
         {{kLabel, graphic("x")}, {kLong, null()}},
         MP_E_INVALID_ATTRIBUTE_VALUE},
        {"an unknown attribute", rack(2), {{kCardId, integer(1)}}, MP_E_NO_SUCH_ATTRIBUTE},
        {"refused once in the tree", rack(13), {}, MP_E_PROCESSING_FAILURE},
        {"a binding without DELETE",
         fuse(holder),
         {{kSpeed, null()}},
         MP_E_INVALID_ATTRIBUTE_VALUE},
        {"no binding to that superior", fuse(rack(1)), {}, MP_E_INVALID_OBJECT_INSTANCE},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(create(each.object, each.attributes).error, each.error) << each.why;
        EXPECT_FALSE(exists(each.object)) << each.why;
    }

    // Had one of the failures been reported, that report would come before the last one.
    manager.action(rack(1), kOverheat);
    for (const std::string& type : {kCreation, kCreation, kEquipmentAlarm})
        EXPECT_EQ(idOf(manager.awaitEvent().object[MP_EVENT_TYPE]), type);
}

TEST_P(Plant, AutomaticNamingWorksOnceItIsFilledIn) {
    const Value superior = add(rack(1)).instance;
    EXPECT_EQ(manager.create({kCard, {}, superior}).error, MP_E_PROCESSING_FAILURE);
    EXPECT_THAT(manager.get({kRack, superior, firstLevelOnly()}).linked, testing::IsEmpty());

    const Answer named = manager.create({kOpticalCard, {}, superior});
    EXPECT_EQ(named.result[MP_MANAGED_OBJECT_INSTANCE], below(superior, kCardId, integer(100)));
    EXPECT_EQ(attributeOf(named.result, kCardId), integer(100));
    EXPECT_EQ(manager.create({kOpticalCard, {}, superior}).error, MP_E_PROCESSING_FAILURE);
}

TEST_P(Plant, SubclassInheritsAndExtends) {
    const Selection plain = add(card(kCard, add(rack(1)), integer(1)));
    const Selection optical = add(card(kOpticalCard, rack(1), graphic("uplink")));
    add(fuse(optical));
    EXPECT_EQ(read(optical, kCardId), graphic("uplink"));
    EXPECT_TRUE(manager.action(optical, kReset).ok());

    const std::vector<Value> changes = {replace(kLabel, graphic("x")), replace(kSpeed, integer(1))};
    EXPECT_TRUE(manager.set(optical, changes).ok());
    EXPECT_EQ(errorsOf(manager.set(plain, changes).result),
              (Errors{{kLabel, MP_E_INVALID_OPERATION}, {kSpeed, MP_E_NO_SUCH_ATTRIBUTE}}));
}

TEST_P(Plant, DeleteFollowsTheNameBinding) {
    const Selection holder = add(card(kCard, add(rack(1)), graphic("a")), {{kLabel, graphic("x")}});
    const Selection fixed = add(fuse(holder));
    for (const Selection& refused : {fixed, rack(1)}) {
        EXPECT_EQ(manager.remove(refused).error, MP_E_PROCESSING_FAILURE);
        EXPECT_TRUE(exists(refused));
    }
    EXPECT_TRUE(manager.remove(holder).ok());
    EXPECT_FALSE(exists(fixed));

    add(holder);
    add(card(kOpticalCard, rack(1), integer(2)));
    EXPECT_EQ(manager.remove({kRack, rack(1).instance, firstLevelOnly()}).linked.size(), 2u);
    EXPECT_TRUE(manager.remove(rack(1)).ok());
    EXPECT_FALSE(exists(rack(1)));
}

} // namespace
} // namespace test
