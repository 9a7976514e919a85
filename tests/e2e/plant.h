// The agents of models/plant.gdmo, as models/plant.sed fills them in.
#pragma once

#include "tests/support/agent/running_agent.h"

namespace test {

inline std::string plantId(const char* arcs) {
    return std::string("1.3.6.1.4.1.32473.7.") + arcs;
}

inline const std::string kRack = plantId("3.1"), kCard = plantId("3.2"),
                         kOpticalCard = plantId("3.3"), kFuse = plantId("3.4"),

                         kRackId = plantId("7.1"), kCardId = plantId("7.2"),
                         kFuseId = plantId("7.3"), kLabel = plantId("7.4"), kLong = plantId("7.5"),
                         kTags = plantId("7.6"), kRepairs = plantId("7.7"),
                         kAvailability = plantId("7.8"), kInstalled = plantId("7.9"),
                         kThreshold = plantId("7.10"), kLimit = plantId("7.11"),
                         kCeiling = plantId("7.12"), kWrites = plantId("7.13"),
                         kSpeed = plantId("7.14"), kBlades = plantId("7.15"),
                         kMarker = plantId("7.16"),

                         kReset = plantId("9.1"), kPing = plantId("9.2"), kSwap = plantId("9.3"),
                         kJam = plantId("9.4"), kLocate = plantId("9.5"),
                         kOverheat = plantId("9.6");

// Of X.721
inline const std::string kDiscriminatorClass = "2.9.3.2.3.4", kLogClass = "2.9.3.2.3.6",

                         kDiscriminatorId = "2.9.3.2.7.1", kLogId = "2.9.3.2.7.2",
                         kSystemId = "2.9.3.2.7.4", kAdministrativeState = "2.9.3.2.7.31",
                         kNameBinding = "2.9.3.2.7.63", kNumberOfRecords = "2.9.3.2.7.64",
                         kObjectClass = "2.9.3.2.7.65",

                         kValueChange = "2.9.3.2.10.1", kEquipmentAlarm = "2.9.3.2.10.4",
                         kCreation = "2.9.3.2.10.6", kDeletion = "2.9.3.2.10.7",
                         kStateChange = "2.9.3.2.10.14";

using Errors = std::vector<std::pair<std::string, OM_enumeration>>;

struct PlantAgent : RunningAgent {
    explicit PlantAgent(const std::string& name) : RunningAgent(agentDirectory(name)) {}

    Selection rack(int id) { return {kRack, below(system(), kRackId, integer(id))}; }
    Selection log() { return {kLogClass, below(system(), kLogId, graphic("log"))}; }
    Selection discriminator() {
        return {kDiscriminatorClass, below(system(), kDiscriminatorId, graphic("efd"))};
    }

    Answer create(const Selection& object, const Avas& attributes = {}) {
        return manager.create({object.objectClass, object.instance, {}, {}, attributes});
    }

    // Creates what the test goes on to use.
    Selection add(const Selection& object, const Avas& attributes = {}) {
        const Answer answer = create(object, attributes);
        EXPECT_TRUE(answer.ok()) << answer;
        return object;
    }

    Value read(const Selection& object, const std::string& id) {
        return attributeOf(manager.get(object, {id}).result, id);
    }

    bool exists(const Selection& object) {
        return manager.get(object).error != MP_E_NO_SUCH_OBJECT_INSTANCE;
    }
};

// Each test runs against ordinary classes and against asynchronous ones.
struct Plant : testing::TestWithParam<std::string>, PlantAgent {
    Plant() : PlantAgent(GetParam()) {}
};

} // namespace test
