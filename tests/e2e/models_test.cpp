// Agents of unusual models.
#include "tests/e2e/plant.h"

namespace test {
namespace {

TEST(Models, ClassBelowTheRootWithoutAnythingOfX721) {
    RunningAgent agent(agentDirectory("standalone"));
    const std::string unitId = plantId("7.20");
    // The agent has this object from the start, as the test never creates it. `made` takes the
    // same class and a one-step name with 5 for 0, so it stands beside `own`, not below it.
    const Selection own = {plantId("3.11"), name({{unitId, integer(0)}})};
    const Selection made = {own.objectClass, name({{unitId, integer(5)}})};

    EXPECT_TRUE(agent.manager.create({made.objectClass, made.instance}).ok());
    EXPECT_EQ(attributesOf(agent.manager.get(made).result), (Avas{{unitId, integer(5)}}));

    // Its name makes the conditional attribute that names it present.
    const std::string tagId = plantId("7.21");
    const Selection tagged = {own.objectClass, below(made.instance, tagId, integer(7))};
    EXPECT_TRUE(agent.manager.create({tagged.objectClass, tagged.instance}).ok());
    // The request gave no attributes, so the unit number reads 0 and not the 5 of the superior: a
    // naming value is not passed down.
    EXPECT_EQ(attributesOf(agent.manager.get(tagged).result),
              (Avas{{unitId, integer(0)}, {tagId, integer(7)}}));
    // The contained object goes before its superior.
    EXPECT_TRUE(agent.manager.remove(tagged).ok());
    EXPECT_TRUE(agent.manager.remove(made).ok());
    EXPECT_EQ(agent.manager.get(made).error, MP_E_NO_SUCH_OBJECT_INSTANCE);

    // The agent refuses to delete its own initial object, and the get that follows shows that it
    // is still there.
    EXPECT_EQ(agent.manager.remove(own).error, MP_E_PROCESSING_FAILURE);
    EXPECT_TRUE(agent.manager.get(own).ok());
}

TEST(Models, SiblingClassesBelowTheSystemAreReachedByTheirNames) {
    RunningAgent agent(agentDirectory("siblings"));
    const Value system = agent.system();
    const struct {
        const char *objectClass, *id;
    } siblings[] = {{"3.40", "7.40"}, {"3.41", "7.41"}};
    for (const auto& sibling : siblings) {
        SCOPED_TRACE(sibling.objectClass);
        const std::string id = plantId(sibling.id);
        const Selection object = {plantId(sibling.objectClass), below(system, id, integer(1))};
        // Both siblings are number 1 below the same system, so only the naming attribute, 7.40 or
        // 7.41, tells their names apart.
        EXPECT_EQ(attributeOf(agent.manager.get(object, {id}).result, id), integer(1));
    }
}

TEST(Models, HomonymsKeepApart) {
    PlantAgent agent("homonyms");
    const struct {
        std::string objectClass, document;
        // `foreignId` has the type that the other document uses: a string for 31, an integer for
        // 32.
        Value id, foreignId;
    } cases[] = {{"31", "31", integer(1), graphic("a")},
                 {"32", "32", graphic("a"), integer(1)},
                 {"33", "32", graphic("b"), integer(1)}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.objectClass);
        const std::string id = plantId("7.") + each.document, probe = plantId("9.") + each.document;
        // Classes 32 and 33 are both named by 7.32 below the system, hence the distinct values "a"
        // and "b".
        const Selection object =
            agent.add({plantId("3.") + each.objectClass, below(agent.system(), id, each.id)});
        EXPECT_EQ(agent.read(object, id), each.id);
        EXPECT_EQ(agent.read(object, kNameBinding), oid(plantId("6.") + each.document));
        // The same action takes a value of its own document's type and refuses the other's.
        EXPECT_TRUE(agent.manager.action(object, probe, each.id).ok());
        EXPECT_EQ(agent.manager.action(object, probe, each.foreignId).error,
                  MP_E_INVALID_ARGUMENT_VALUE);
    }
    // Read after the loop, so it covers the creations and actions of all three classes.
    EXPECT_EQ(agent.read(agent.log(), kNumberOfRecords), integer(0));
}

} // namespace
} // namespace test
