// What a manager is told, and which reports it gets, where X.711 and X.721 say what they must be.
#include "tests/e2e/plant.h"
#include "tests/support/hex.h"

#include <functional>

namespace test {
namespace {

const std::string kProbe = plantId("3.29"), kProbeId = plantId("7.29");

// The identifiers in the BER of the reports.
const std::string kLabelId = "80 0B 2B 06 01 04 01 81 FD 59 07 07 04";

struct Report {
    std::string type;
    Selection (*source)(const Selection& own) = nullptr; // Null for the case's own rack.
    std::string info = {};                               // In hexadecimal; not compared if empty.
};

// What one request must come to.
struct Expected {
    MP_status status = MP_SUCCESS;
    OM_integer error = kNoError;
    std::string named = {}; // The attribute that the error's parameter names.
    std::size_t linked = 0; // Linked replies, before the empty one that ends them.
    Errors listed = {};     // The entries of a list error, in order: in the first linked reply.
    std::vector<Report> reports = {};
};

struct Case {
    const char* what;
    // Makes what the request needs, with `own` for a rack of its own, which it need not make.
    std::function<void(PlantAgent&, const Selection& own)> prepare;
    std::function<Answer(PlantAgent&, const Selection& own)> request;
    Expected expected;
    // What must hold afterwards, of what was stored.
    std::function<void(PlantAgent&, const Selection& own)> holds = {};
};

using Values = Plant;
INSTANTIATE_TEST_SUITE_P(Agents, Values, testing::Values("plant", "plant_async"),
                         [](const auto& each) { return each.param; });

// The reports that come before the alarm of `marker`, which the discriminator forwards in order.
std::vector<Received> reportsBefore(PlantAgent& agent, const Selection& marker) {
    EXPECT_TRUE(agent.manager.action(marker, kOverheat).ok());
    std::vector<Received> reports;
    for (Received event = agent.manager.awaitEvent();
         idOf(event.object[MP_EVENT_TYPE]) != kEquipmentAlarm ||
         event.object[MP_MANAGED_OBJECT_INSTANCE] != marker.instance;
         event = agent.manager.awaitEvent())
        reports.push_back(std::move(event));
    return reports;
}

Selection card(const Selection& rack) {
    return {kCard, below(rack.instance, kCardId, integer(1))};
}

Selection probe(const Selection& rack) {
    return {kProbe, below(card(rack).instance, kProbeId, integer(1))};
}

// The value that names the rack.
Value numberOf(const Selection& rack) {
    return stepsOf(rack.instance).back().second;
}

// One value of a SET OF INTEGER.
Value tags(int tag) {
    return encoded("31 03 02 01 0" + std::to_string(tag));
}

Answer set(PlantAgent& agent, const Selection& object, const std::vector<Value>& changes) {
    return agent.manager.set(object, changes);
}

const Case kCases[] = {
    // An ENUMERATED value outside the enumeration is no value of its type.
    {"administrativeState 7 in a create",
     {},
     [](PlantAgent& a, const Selection& own) {
         return a.create(own, {{kAdministrativeState, enumerated(7)}});
     },
     {.error = MP_E_INVALID_ATTRIBUTE_VALUE, .named = kAdministrativeState},
     [](PlantAgent& a, const Selection& own) { EXPECT_FALSE(a.exists(own)); }},
    {"administrativeState 7 in a set",
     [](PlantAgent& a, const Selection& own) { a.add(own); },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own, {replace(kAdministrativeState, enumerated(7))});
     },
     {.error = MP_E_SET_LIST_ERROR,
      .listed = {{kAdministrativeState, MP_E_INVALID_ATTRIBUTE_VALUE}}},
     [](PlantAgent& a, const Selection& own) {
         EXPECT_EQ(a.read(own, kAdministrativeState), enumerated(0));
     }},
    {"administrativeState 7 encoded, in a set",
     [](PlantAgent& a, const Selection& own) { a.add(own); },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own, {replace(kAdministrativeState, encoded("0A 01 07"))});
     },
     {.error = MP_E_SET_LIST_ERROR,
      .listed = {{kAdministrativeState, MP_E_INVALID_ATTRIBUTE_VALUE}}},
     [](PlantAgent& a, const Selection& own) {
         EXPECT_EQ(a.read(own, kAdministrativeState), enumerated(0));
     }},

    // ROSE rejects an operation that the agent does not perform.
    {"a confirmed event report",
     {},
     [](PlantAgent& a, const Selection& own) {
         return a.manager.await(a.manager.send(eventReportArgument(own, kValueChange)));
     },
     {.status = MP_E_REJECTED}},

    // An attribute that nothing can modify refuses the operation, whatever its operator.
    {"a replace of a GET attribute",
     [](PlantAgent& a, const Selection& own) { a.add(own); },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own, {replace(kRackId, integer(2))});
     },
     {.error = MP_E_SET_LIST_ERROR, .listed = {{kRackId, MP_E_INVALID_OPERATION}}}},
    {"a set to the default of a GET attribute",
     [](PlantAgent& a, const Selection& own) { a.add(own); },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own, {modification(MP_T_SET_TO_DEFAULT, kWrites)});
     },
     {.error = MP_E_SET_LIST_ERROR, .listed = {{kWrites, MP_E_INVALID_OPERATION}}}},

    // The attributes of a conditional package that the instance lacks.
    {"a get that names one",
     [](PlantAgent& a, const Selection& own) { a.add(own); },
     [](PlantAgent& a, const Selection& own) {
         return a.manager.get(own, {kRackId, kSpeed, kBlades});
     },
     {.error = MP_E_GET_LIST_ERROR,
      .listed = {{kSpeed, MP_E_NO_SUCH_ATTRIBUTE}, {kBlades, MP_E_NO_SUCH_ATTRIBUTE}}}},
    {"a scoped get that names one",
     [](PlantAgent& a, const Selection& own) { a.add(own); },
     [](PlantAgent& a, const Selection& own) {
         return a.manager.get({kRack, own.instance, wholeSubtree()}, {kSpeed});
     },
     {.linked = 1, .listed = {{kSpeed, MP_E_NO_SUCH_ATTRIBUTE}}}},

    // A binding that the create names must allow the class below the superior.
    {"the rack's binding, without a name",
     {},
     [](PlantAgent& a, const Selection& own) {
         return a.manager.create(
             {kRack, {}, {}, {}, {{kRackId, numberOf(own)}, {kNameBinding, oid(plantId("6.1"))}}});
     },
     {.reports = {{kCreation}}},
     [](PlantAgent& a, const Selection& own) {
         EXPECT_EQ(a.read(own, kNameBinding), oid(plantId("6.1")));
     }},
    {"the card's binding for a rack",
     {},
     [](PlantAgent& a, const Selection& own) {
         return a.create(own, {{kNameBinding, oid(plantId("6.2"))}});
     },
     {.error = MP_E_INVALID_ATTRIBUTE_VALUE, .named = kNameBinding},
     [](PlantAgent& a, const Selection& own) { EXPECT_FALSE(a.exists(own)); }},

    // Only what changes is reported, and each attribute once, from before the request to after it.
    {"a replace with the value held",
     [](PlantAgent& a, const Selection& own) {
         a.add(own, {{kLabel, graphic("a")}, {kAdministrativeState, enumerated(1)}});
     },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own,
                    {replace(kLabel, graphic("a")), replace(kAdministrativeState, enumerated(1))});
     },
     {}},
    {"an add of a value held, a remove of one that is not",
     [](PlantAgent& a, const Selection& own) {
         a.add(own, {{kTags, tags(1)}});
     },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own,
                    {modification(MP_T_ADD_VALUES, kTags, tags(1)),
                     modification(MP_T_REMOVE_VALUES, kTags, tags(2))});
     },
     {}},
    {"an attribute changed twice",
     [](PlantAgent& a, const Selection& own) {
         a.add(own, {{kLabel, graphic("a")}});
     },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own, {replace(kLabel, graphic("b")), replace(kLabel, graphic("c"))});
     },
     // managementOperation; label from "a" to "c"
     {.reports = {{kValueChange, nullptr,
                   "30 1E 0A 01 01 31 19 30 17 " + kLabelId + " A1 03 19 01 61 A2 03 19 01 63"}}},
     [](PlantAgent& a, const Selection& own) { EXPECT_EQ(a.read(own, kLabel), graphic("c")); }},
    {"an attribute changed and changed back",
     [](PlantAgent& a, const Selection& own) {
         a.add(own, {{kLabel, graphic("a")}});
     },
     [](PlantAgent& a, const Selection& own) {
         return set(a, own, {replace(kLabel, graphic("b")), replace(kLabel, graphic("a"))});
     },
     {}},

    {"a discriminator's destination replaced with the one it has",
     {},
     [](PlantAgent& a, const Selection&) {
         return set(a, a.discriminator(),
                    {replace(kDestination, a.read(a.discriminator(), kDestination))});
     },
     {}},

    // What is deleted with its superior reports its deletion.
    {"a card that holds a probe",
     [](PlantAgent& a, const Selection& own) {
         a.add(card(a.add(own)));
         a.add(probe(own));
     },
     [](PlantAgent& a, const Selection& own) { return a.manager.remove(card(own)); },
     {.reports = {{kDeletion, card}, {kDeletion, probe}}}},
};

TEST_P(Values, AnswersAndReportsAreThoseOfTheStandard) {
    const Selection marker = add(rack(99));
    reportsBefore(*this, marker);
    int number = 20; // Past 13, which the equipment refuses.
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        const Selection own = rack(++number);
        if (each.prepare)
            each.prepare(*this, own);
        reportsBefore(*this, marker);

        const Answer answer = each.request(*this, own);
        const Expected& expected = each.expected;
        EXPECT_TRUE(answer.complete);
        if (expected.status != MP_SUCCESS) {
            EXPECT_EQ(answer.status, expected.status);
        } else if (expected.error == kNoError) {
            EXPECT_TRUE(answer.ok()) << answer;
        }
        EXPECT_EQ(answer.error, expected.error) << answer;
        if (!expected.named.empty()) {
            EXPECT_EQ(idOf(answer.result[MP_ATTRIBUTE_ID]), expected.named) << answer;
        }
        EXPECT_EQ(answer.linked.size(), expected.linked) << answer;
        EXPECT_EQ(errorsOf(answer.linked.empty() ? answer.result : answer.linked.front()),
                  expected.listed)
            << answer;

        if (each.holds)
            each.holds(*this, own);
        const std::vector<Received> reports = reportsBefore(*this, marker);
        EXPECT_EQ(reports.size(), expected.reports.size());
        for (std::size_t at = 0; at < std::min(reports.size(), expected.reports.size()); ++at) {
            const Value& report = reports[at].object;
            const Report& wanted = expected.reports[at];
            EXPECT_EQ(idOf(report[MP_EVENT_TYPE]), wanted.type);
            EXPECT_EQ(report[MP_MANAGED_OBJECT_INSTANCE],
                      (wanted.source ? wanted.source(own) : own).instance);
            if (!wanted.info.empty()) {
                EXPECT_EQ(toHex(report[MP_EVENT_INFO].octets), wanted.info);
            }
        }
    }
}

} // namespace
} // namespace test
