// What managers are told about the objects, scopes and synchronization that they name: the
// answers of X.711, whether a trace prints the replies or the runtime writes them straight.
#include "tests/e2e/plant.h"

namespace test {
namespace {

const std::string kPort = plantId("3.5"), kLane = plantId("3.6"), kPortId = plantId("7.17"),
                  kLaneId = plantId("7.18"), kRelease = plantId("9.7");

// The bits of an agent's -x that a trace sets: the methods' messages in and out, the responses, the
// indications, and with those the objects. A trace that prints replies has them made as objects;
// without one, most are written from their encodings.
constexpr std::uint32_t kGomIn = 0x01, kGomOut = 0x02, kResponses = 0x04, kIndications = 0x08,
                        kObjects = 0x10;
constexpr std::uint32_t kTraces[] = {0, kResponses | kObjects,
                                     kGomIn | kGomOut | kIndications | kObjects};

// One element of short definite length.
std::string element(std::uint8_t tag, const std::string& contents) {
    return std::string{static_cast<char>(tag), static_cast<char>(contents.size())} + contents;
}

// A GraphicString in the constructed form, its segments nested: "north" as "n" and "o" within a
// segment of their own, then "rth".
Value constructedGraphic(const std::string& characters) {
    const std::string inner = element(0x24, element(0x04, characters.substr(0, 1)) +
                                                element(0x04, characters.substr(1, 1)));
    return text(OM_S_ENCODING_STRING,
                element(0x39, inner + element(0x04, characters.substr(std::min<std::size_t>(
                                                        2, characters.size())))));
}

// Segments within segments, deeper than any string needs.
Value deeplyNested(int depth) {
    std::string nested = element(0x04, "x");
    for (int level = 0; level < depth; ++level)
        nested = element(0x24, nested);
    return text(OM_S_ENCODING_STRING, element(0x39, nested));
}

// The name with one more AVA in its RDN at `position`.
Value withAva(Value instance, std::size_t position, const std::string& id, const Value& value) {
    Value& rdn = instance.members.at(0).second.members.at(position).second;
    rdn.add(MP_AVAS, name({{id, value}})[MP_DISTINGUISHED_NAME][MP_RDNS][MP_AVAS]);
    return instance;
}

Value withSynchronization(Value argument, OM_enumeration synchronization) {
    return argument.add(MP_SYNCHRONIZATION, enumerated(synchronization));
}

// A linked reply by what it is and the object that it names.
struct Reply {
    std::string kind;
    Value instance;
    bool operator==(const Reply&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Reply& reply) {
    return stream << reply.kind << ' ' << reply.instance;
}

Reply replyOf(const Value& linked) {
    const Value& inner = unwrapped(linked);
    const Value& named = inner[MP_MANAGED_OBJECT_INSTANCE];
    return {inner.octets == xom::view(XOM_ID(MP_C_CMIS_GET_RESULT))      ? "get result"
            : inner.octets == xom::view(XOM_ID(MP_C_CMIS_DELETE_RESULT)) ? "delete result"
            : inner.octets == xom::view(XOM_ID(MP_C_CMIS_SET_RESULT))    ? "set result"
            : inner.octets == xom::view(XOM_ID(MP_C_PROCESSING_FAILURE)) ? "processing failure"
                                                                         : "other",
            named};
}

// What the manager is to be told: the error and its parameter, or success with the result's
// class, instance and attributes; and the linked replies before the final empty one.
struct Expected {
    OM_integer error = kNoError;
    Value parameter = {}; // Absent where the case looks into it itself.
    std::vector<Reply> linked = {};
    Avas attributes = {};          // Some of the result's, when it succeeds.
    MP_status status = MP_SUCCESS; // Of a request that has no error.
};

class Naming : public testing::TestWithParam<std::string> {
protected:
    bool defersReads() const { return GetParam() == "plant_async"; }
};

struct Agent : PlantAgent {
    Agent(const std::string& name, std::uint32_t trace)
        : PlantAgent(name, {.arguments = {"-x", std::to_string(trace)}}) {}

    Selection port(int id) { return {kPort, below(system(), kPortId, integer(id))}; }
    Selection lane(const Selection& port, int id) {
        return {kLane, below(port.instance, kLaneId, integer(id))};
    }
    // The rack, holding a card.
    Selection rackWithCard(int id) {
        const Selection made = add(rack(id), {{kLabel, graphic("kept")}});
        add({kCard, below(made.instance, kCardId, integer(1))});
        return made;
    }
};

struct Case {
    const char* what;
    // Makes what the request needs, and asks; `expect` says what is to come of it.
    std::function<Answer(Agent& agent, int id, Expected& expect)> ask;
};

void check(const Answer& answer, const Expected& expect) {
    EXPECT_TRUE(answer.complete) << answer;
    EXPECT_EQ(answer.status, expect.error != kNoError ? MP_E_SERVICE_ERROR : expect.status)
        << answer;
    EXPECT_EQ(answer.error, expect.error) << answer;
    if (expect.parameter) {
        EXPECT_EQ(answer.result, expect.parameter) << answer;
    }
    std::vector<Reply> linked;
    for (const Value& reply : answer.linked)
        linked.push_back(replyOf(reply));
    EXPECT_EQ(linked, expect.linked) << answer;
    if (!expect.attributes.empty()) {
        EXPECT_THAT(attributesOf(answer.result), testing::IsSupersetOf(expect.attributes))
            << answer;
    }
}

const Case kCases[] = {
    // An RDN is a set of AVAs: it names the object whose RDN is that very set.
    {"a delete names a rack by its number and a label",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id));
         const Value named = withAva(rack.instance, 1, kLabel, graphic("x"));
         expect = {MP_E_NO_SUCH_OBJECT_INSTANCE, named};
         const Answer answer = agent.manager.remove({kRack, named});
         EXPECT_TRUE(agent.exists(rack));
         return answer;
     }},
    {"a set names a rack by its number and a label",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         const Value named = withAva(rack.instance, 1, kLabel, graphic("kept"));
         expect = {MP_E_NO_SUCH_OBJECT_INSTANCE, named};
         const Answer answer =
             agent.manager.set({kRack, named}, {replace(kLabel, graphic("changed"))});
         EXPECT_EQ(agent.read(rack, kLabel), graphic("kept"));
         return answer;
     }},
    {"a get names the system by its name and another AVA",
     [](Agent& agent, int id, Expected& expect) {
         const Value named =
             withAva(below(agent.system(), kRackId, integer(id)), 0, kRackId, integer(id));
         agent.add(agent.rack(id));
         expect = {MP_E_NO_SUCH_OBJECT_INSTANCE, named};
         return agent.manager.get({kRack, named});
     }},
    {"an action names the superior of a card by two AVAs",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.rackWithCard(id);
         const Value named =
             withAva(below(rack.instance, kCardId, integer(1)), 1, kLabel, graphic("kept"));
         expect = {MP_E_NO_SUCH_OBJECT_INSTANCE, named};
         return agent.manager.action({kCard, named}, kReset);
     }},
    {"a create names its superior by two AVAs",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         const Value superior = withAva(rack.instance, 1, kLabel, graphic("kept"));
         expect = {MP_E_NO_SUCH_OBJECT_INSTANCE, superior};
         const Answer answer =
             agent.manager.create({kCard, {}, superior, {}, {{kCardId, integer(2)}}});
         EXPECT_FALSE(agent.exists({kCard, below(rack.instance, kCardId, integer(2))}));
         return answer;
     }},
    {"a create names the new instance's superior by two AVAs",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         const Value named =
             withAva(below(rack.instance, kCardId, integer(2)), 1, kLabel, graphic("kept"));
         expect = {MP_E_NO_SUCH_OBJECT_INSTANCE,
                   withAva(rack.instance, 1, kLabel, graphic("kept"))};
         const Answer answer = agent.manager.create({kCard, named});
         EXPECT_FALSE(agent.exists({kCard, below(rack.instance, kCardId, integer(2))}));
         return answer;
     }},
    {"a create names the new instance by its naming attribute and another",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.rack(id);
         const Value named = withAva(rack.instance, 1, kLabel, graphic("new"));
         expect = {MP_E_INVALID_OBJECT_INSTANCE, named};
         const Answer answer = agent.manager.create({kRack, named});
         EXPECT_FALSE(agent.exists(rack));
         return answer;
     }},

    // The kit serves a scope object by object: it cannot do so atomically.
    {"an atomic set of a whole subtree",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         expect = {MP_E_SYNC_NOT_SUPPORTED, enumerated(MP_T_ATOMIC)};
         const Answer answer = agent.manager.call(
             withSynchronization(setArgument({kSystemClass, agent.system(), wholeSubtree()},
                                             {replace(kLabel, graphic("changed"))}),
                                 MP_T_ATOMIC));
         EXPECT_EQ(agent.read(rack, kLabel), graphic("kept"));
         return answer;
     }},
    {"an atomic delete of the first level below a rack",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.rackWithCard(id);
         expect = {MP_E_SYNC_NOT_SUPPORTED, enumerated(MP_T_ATOMIC)};
         const Answer answer = agent.manager.call(withSynchronization(
             deleteArgument({kRack, rack.instance, firstLevelOnly()}), MP_T_ATOMIC));
         EXPECT_TRUE(agent.exists({kCard, below(rack.instance, kCardId, integer(1))}));
         return answer;
     }},
    {"a synchronization that CMISSync does not name",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         expect = {.status = MP_E_REJECTED};
         const Answer answer = agent.manager.call(
             withSynchronization(setArgument(rack, {replace(kLabel, graphic("changed"))}), 2));
         EXPECT_EQ(agent.read(rack, kLabel), graphic("kept"));
         return answer;
     }},

    // A scope is a named number of the three, or a level of zero or more.
    {"a scope of named number 3",
     [](Agent& agent, int, Expected& expect) {
         expect = {MP_E_INVALID_SCOPE, namedScope(3)};
         return agent.manager.get({kSystemClass, agent.system(), namedScope(3)});
     }},
    {"a scope of individual level -1",
     [](Agent& agent, int, Expected& expect) {
         expect = {MP_E_INVALID_SCOPE, individualLevel(-1)};
         return agent.manager.get({kSystemClass, agent.system(), individualLevel(-1)});
     }},
    {"a set with a scope of base to level -2",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         expect = {MP_E_INVALID_SCOPE, baseToLevel(-2)};
         const Answer answer = agent.manager.set({kRack, rack.instance, baseToLevel(-2)},
                                                 {replace(kLabel, graphic("changed"))});
         EXPECT_EQ(agent.read(rack, kLabel), graphic("kept"));
         return answer;
     }},

    // The base object is named within its class.
    {"a get of a rack as a card",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id));
         expect = {MP_E_CLASS_INSTANCE_CONFLICT, baseId(kCard, rack.instance)};
         return agent.manager.get({kCard, rack.instance});
     }},
    {"a scoped get of a rack as a fuse",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.rackWithCard(id);
         expect = {MP_E_CLASS_INSTANCE_CONFLICT, baseId(kFuse, rack.instance)};
         return agent.manager.get({kFuse, rack.instance, wholeSubtree()});
     }},
    {"a delete of a rack as a card",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id));
         expect = {MP_E_CLASS_INSTANCE_CONFLICT, baseId(kCard, rack.instance)};
         const Answer answer = agent.manager.remove({kCard, rack.instance});
         EXPECT_TRUE(agent.exists(rack));
         return answer;
     }},
    {"a set and an action on a card as a rack",
     [](Agent& agent, int id, Expected& expect) {
         const Value card = below(agent.rackWithCard(id).instance, kCardId, integer(1));
         expect = {MP_E_CLASS_INSTANCE_CONFLICT, baseId(kRack, card)};
         check(agent.manager.action({kRack, card}, kReset), expect);
         return agent.manager.set({kRack, card}, {replace(kLabel, graphic("changed"))});
     }},

    // Any string may come in the constructed form, its segments nested.
    {"a get names the system by a constructed string",
     [](Agent& agent, int, Expected& expect) {
         const Value system = agent.system();
         expect.attributes = {{kSystemId, stepsOf(system).at(0).second}};
         const Answer answer = agent.manager.get(
             {kSystemClass,
              name({{kSystemId, constructedGraphic(stepsOf(system).at(0).second.octets)}})});
         EXPECT_EQ(answer.result[MP_MANAGED_OBJECT_INSTANCE], system);
         return answer;
     }},
    {"a filter asserts a constructed string",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("north")}});
         agent.add(agent.rack(id + 1), {{kLabel, graphic("south")}});
         expect.linked = {{"get result", rack.instance}};
         return agent.manager.get(
             {kSystemClass, agent.system(), wholeSubtree(),
              allOf({equality(kLabel, constructedGraphic("north")),
                     substrings(kLabel, {{MP_INITIAL_SUBSTRING, constructedGraphic("no")},
                                         {MP_FINAL_SUBSTRING, constructedGraphic("rth")}})})},
             {kLabel});
     }},
    {"a set and a create give constructed strings",
     [](Agent& agent, int id, Expected& expect) {
         const Answer created =
             agent.create(agent.rack(id), {{kLabel, constructedGraphic("north")}});
         EXPECT_EQ(attributeOf(created.result, kLabel), graphic("north")) << created;
         expect.attributes = {{kLabel, graphic("south")}};
         const Answer answer =
             agent.manager.set(agent.rack(id), {replace(kLabel, constructedGraphic("south"))});
         EXPECT_EQ(agent.read(agent.rack(id), kLabel), graphic("south"));
         return answer;
     }},
    {"a set gives a string nested without end",
     [](Agent& agent, int id, Expected& expect) {
         const Selection rack = agent.add(agent.rack(id), {{kLabel, graphic("kept")}});
         expect.error = MP_E_SET_LIST_ERROR;
         const Answer answer = agent.manager.set(rack, {replace(kLabel, deeplyNested(60))});
         EXPECT_EQ(errorsOf(answer.result), (Errors{{kLabel, MP_E_INVALID_ATTRIBUTE_VALUE}}))
             << answer;
         EXPECT_EQ(agent.read(rack, kLabel), graphic("kept"));
         return answer;
     }},
};

// Each case in each trace setting, each setting with an agent of its own. Whichever way a reply
// is written, the manager reads the same.
TEST_P(Naming, ManagersAreToldWhatX711Says) {
    std::vector<Answer> untraced;
    for (const std::uint32_t trace : kTraces) {
        SCOPED_TRACE(trace);
        Agent agent(GetParam(), trace);
        for (std::size_t at = 0; at < std::size(kCases); ++at) {
            SCOPED_TRACE(kCases[at].what);
            Expected expect;
            const Answer answer = kCases[at].ask(agent, 10 * static_cast<int>(at) + 1, expect);
            check(answer, expect);
            if (trace == kTraces[0]) {
                untraced.push_back(answer);
                continue;
            }
            EXPECT_EQ(answer.result, untraced.at(at).result);
            EXPECT_EQ(answer.linked, untraced.at(at).linked);
        }
    }
}

// An object deleted while a request waits to read it is not there to answer for: the get of the
// lanes below a port says nothing of the lane that its port took with it, nor does a get of the
// lane alone name it. Only lanes of the asynchronous agent wait to be read.
TEST_P(Naming, NoReplyNamesAnObjectAfterItsDeletion) {
    for (const std::uint32_t trace : kTraces) {
        SCOPED_TRACE(trace);
        Agent agent(GetParam(), trace);
        const Selection port = agent.add(agent.port(1)), lane = agent.add(agent.lane(port, 1));
        const Selection other = agent.add(agent.lane(agent.add(agent.port(2)), 1));

        const OM_sint32 scoped =
            agent.manager.send(getArgument({kPort, port.instance, wholeSubtree()}));
        const OM_sint32 alone = agent.manager.send(getArgument(lane));
        const Answer deleted = agent.manager.remove(port);
        EXPECT_TRUE(deleted.ok()) << deleted;
        EXPECT_TRUE(agent.manager.action(other, kRelease).ok());

        Expected expectScoped{.linked = {{"get result", port.instance}}};
        Expected expectAlone{.attributes = {{kLaneId, integer(1)}}};
        if (defersReads())
            expectAlone = {MP_E_NO_SUCH_OBJECT_INSTANCE, lane.instance};
        else
            expectScoped.linked.push_back({"get result", lane.instance});
        check(agent.manager.await(scoped), expectScoped);
        check(agent.manager.await(alone), expectAlone);
        EXPECT_FALSE(agent.exists(lane));
    }
}

INSTANTIATE_TEST_SUITE_P(Agents, Naming, testing::Values("plant", "plant_async"),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace test
