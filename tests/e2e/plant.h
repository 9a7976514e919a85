// The agents of models/plant.gdmo, as models/plant.sed fills them in.
#pragma once

#include "tests/e2e/plant_ids.h"
#include "tests/support/agent/running_agent.h"

namespace test {

using Errors = std::vector<std::pair<std::string, OM_enumeration>>;

struct PlantAgent : RunningAgent {
    explicit PlantAgent(const std::string& name, const AgentProcess::Options& options = {})
        : RunningAgent(agentDirectory(name), options) {}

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
