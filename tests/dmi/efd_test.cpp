/*
 * Drives discriminators in an agent that runs inside the test process, both through a manager's
 * requests and through the agent's own ca_dmi calls, and checks which notifications then reach the
 * manager or a second station. Most tests create a discriminator, emit something and compare
 * events(), which hands out a report once, so a call whose result is ignored discards what came
 * before. Tests on Discriminators find the agent already started. Those on Start fill
 * furtherClasses first and start the agent themselves.
 */
#include "tests/dmi/managed_agent.h"
#include "usr_caTree.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The agent is running before the test body begins, so a test that has to add classes of its own
// belongs on Start instead.
class Discriminators : public ManagedAgentTest {
protected:
    Discriminators() { startInThisProcess(); }

    // Creates a discriminator by the agent's own call instead of a manager's request and hands
    // back the plain return code, so that tests can check refusals too. A null caRef means that
    // the caller does not want the reference needed for a later ca_dmi_efd_delete.
    OM_return_code createByAgent(const Value& id, const Value& destination,
                                 const Value& filter = {}, void** caRef = nullptr,
                                 OM_boolean confirmed = OM_FALSE) {
        // The handle keeps the private filter object alive until the call below has returned; an
        // empty filter makes no object.
        const auto object = filter ? makePrivate(agent->context.wks, filter) : xom::Handle();
        return ca_dmi_efd_create(&agent->context, Public(id).descriptor(), confirmed,
                                 Public(destination).descriptor(), object.get(), caRef);
    }

    // Selects the discriminator that createListener() makes, so that a test can read or modify it
    // later.
    const Selection listener = efd(graphic("listener"));
};

TEST_F(Discriminators, NamelessOnesAreNumberedBelowTheSystem) {
    // Takes number 1 in advance. The first nameless create then gets 0, and the next one has to
    // skip 1 and gets 2.
    create(efd(integer(1)));
    const Answer first = manager->create({kEfd});
    const Avas expected = {
        {kAdministrativeState, enumerated(1)},
        {kConstruct, encoded("A9 00")},
        {kOperationalState, enumerated(1)},
        {kDiscriminatorId, integer(0)},
        {kConfirmedMode, boolean(true)},
        {kDestination, null()},
        {kNameBinding, oid("2.9.3.2.6.1")},
        {kPackages, encoded("31 23 06 05 59 03 02 04 16 06 05 59 03 02 04 1D 06 05 59 03 02 04 19"
                            " 06 05 59 03 02 04 1A 06 05 59 03 02 04 0A")},
        {kObjectClass, encoded("80 05 59 03 02 03 04")},
        {kAvailabilityStatus, encoded("31 00")},
        {kStartTime, timeOf("20260302120000Z")},
        {kStopTime, null()},
        {kIntervalsOfDay, encoded("31 12 30 10 30 06 02 01 00 02 01 00 30 06 02 01 17 02 01 3B")},
        {kWeekMask, encoded("31 1A 30 18 03 02 01 FE"
                            " 31 12 30 10 30 06 02 01 00 02 01 00 30 06 02 01 17 02 01 3B")},
    };
    EXPECT_EQ(attributesOf(first.result), expected);
    EXPECT_EQ(first.result[MP_MANAGED_OBJECT_INSTANCE], efd(integer(0)).instance);

    // A reference object lends its attribute values but not its name, so the copy is numbered like
    // any other nameless one.
    const Answer copy =
        manager->create({.objectClass = kEfd, .reference = efd(integer(0)).instance});
    EXPECT_EQ(copy.result[MP_MANAGED_OBJECT_INSTANCE], efd(integer(2)).instance) << copy;
    // A name cannot be chosen through the attribute list, and neither an empty string nor a
    // boolean will do as one.
    EXPECT_FALSE(
        manager->create({.objectClass = kEfd, .attributes = {{kDiscriminatorId, integer(1)}}})
            .ok());
    EXPECT_FALSE(manager->create({kEfd, efd(graphic("")).instance}).ok());
    EXPECT_FALSE(manager->create({kEfd, efd(boolean(true)).instance}).ok());
}

TEST_F(Discriminators, FiltersDecideWhatIsReported) {
    createListener();
    // The loop emits with notification identifier 7, so `yes` holds and `no` fails for each case.
    const Value no = equality(kNotificationId, integer(8));
    const Value yes = equality(kNotificationId, integer(7));
    // Each filter is paired with whether the creation gets through. An empty AND holds and an
    // empty OR fails; testing for an absent or unknown attribute is false, not an error.
    // Substrings must match in order and without overlap: an initial "create" leaves " x" for the
    // final part, but an initial "create " leaves just "x", which is too short for " x". Upper and
    // lower case differ.
    const std::pair<Value, bool> cases[] = {
        {allOf({}), true},
        {anyOf({}), false},
        {allOf({yes, no}), false},
        {allOf({yes, anyOf({no, negation(no)})}), true},
        {equality(kSourceIndicator, enumerated(1)), true},
        {present(kSeverity), false},
        {present("1.2.99"), false},
        // The additional text is "create x".
        {substrings(x721(7), {{MP_ANY_SUBSTRING, graphic("create")}}), true},
        {substrings(x721(7), {{MP_INITIAL_SUBSTRING, graphic("create")},
                              {MP_FINAL_SUBSTRING, graphic(" x")}}),
         true},
        {substrings(x721(7), {{MP_ANY_SUBSTRING, graphic("x")}, {MP_ANY_SUBSTRING, graphic("c")}}),
         false},
        {substrings(x721(7), {{MP_INITIAL_SUBSTRING, graphic("create ")},
                              {MP_FINAL_SUBSTRING, graphic(" x")}}),
         false},
        {substrings(x721(7), {{MP_ANY_SUBSTRING, graphic("Create")}}), false},
        {equality(x721(7), graphic("create x")), true},
        {equality(x721(7), graphic("create")), false},
        {present(kEventTime), true},
        {equality(kEventType, encoded("86 05 59 03 02 0A 06")), true},
        {equality(kEventType, encoded("86 05 59 03 02 0A 07")), false},
        {equality(kManagedObjectClass, encoded("80 05 59 03 02 03 0D")), true},
        {equality(kManagedObjectClass, encoded("80 05 59 03 02 03 04")), false},
        {equality(kManagedObjectInstance,
                  encoded("A2 0E 31 0C 30 0A 06 05 59 03 02 07 04 19 01 73")),
         true},
        {equality(kManagedObjectInstance, encoded("A2 00")), false},
        {equality(kEventTime, timeOf("20260302120000Z")), true},
        {equality(kEventTime, timeOf("20260302120010Z")), false},
        {item(MP_GREATER_OR_EQUAL, kEventTime, timeOf("20260302115959Z")), true},
        {item(MP_GREATER_OR_EQUAL, kEventTime, timeOf("20260302130000Z")), false},
        {item(MP_LESS_OR_EQUAL, kEventTime, timeOf("20260302130000Z")), true},
    };
    for (const auto& [filter, passes] : cases) {
        ASSERT_EQ(modify(listener, replace(kConstruct, construct(filter))), kNoError) << filter;
        // Drops any report that the change of the filter itself caused, so that the count below is
        // of the emitted creation alone.
        events();
        emit(7);
        // The bool converts to 0 or 1, so a passing filter must give exactly one report, not
        // merely some.
        EXPECT_EQ(events().size(), passes) << filter;
    }
}

TEST_F(Discriminators, RefusedValuesChangeNothing) {
    // With this filter the listener reports just what carries a notification identifier, which
    // shows at the end whether the filter is still in force.
    createListener(present(kNotificationId));
    const Avas before = attributesOf(manager->get(listener).result);
    // The constructs range from an ordering test on an attribute that has no order, through
    // asserted values of the wrong kind, to values that are no filter at all. One bad item spoils
    // a whole AND even when its neighbour is good. An empty value is refused as well.
    const Avas refused = {
        {kConstruct, construct(item(MP_LESS_OR_EQUAL, kEventType, encoded("86 01 2A")))},
        {kConstruct, construct(item(MP_GREATER_OR_EQUAL, kSourceIndicator, enumerated(1)))},
        {kConstruct, construct(allOf({present(kEventType), equality(kEventType, integer(6))}))},
        {kConstruct, construct(equality(kManagedObjectInstance, encoded("30 00")))},
        {kConstruct, construct(equality(kEventTime, timeOf("202603021200")))},
        {kConstruct, construct(equality(x721(40), encoded("A2 00")))},
        {kConstruct, encoded("30 00")},
        {kConstruct, integer(1)},
        {kAdministrativeState, enumerated(3)},
        {kAdministrativeState, {}},
        {kDestination, encoded("31 03 02 01 00")},
        {kDestination, graphic("x")},
        {kDestination, {}},
    };
    for (const auto& [id, value] : refused)
        EXPECT_EQ(modify(listener, replace(id, value)), MP_E_INVALID_ATTRIBUTE_VALUE) << value;
    // These two fail with errors of their own: the confirmed mode cannot be replaced at all, and
    // the destination set is turned down in processing, not as an invalid value.
    EXPECT_EQ(modify(listener, replace(kConfirmedMode, boolean(false))), MP_E_INVALID_OPERATION);
    EXPECT_EQ(modify(listener, replace(kDestination, encoded("31 08 06 02 2A 02 06 02 2A 03"))),
              MP_E_PROCESSING_FAILURE);

    // Comparing all attributes after the whole series shows that no refused value was stored even
    // in part.
    EXPECT_EQ(attributesOf(manager->get(listener).result), before);
    // Of these two creations the first has an identifier and passes, the second has none and is
    // held back.
    emit(1);
    emit();
    EXPECT_THAT(eventTypes(), ElementsAre("creation"));
    // The report of this change carries no notification identifier, so the old filter would have
    // stopped it. That it arrives shows that the new filter already judges the notification of its
    // own change.
    EXPECT_EQ(modify(listener, modification(MP_T_SET_TO_DEFAULT, kConstruct)), kNoError);
    EXPECT_THAT(events(), ElementsAre("valueChange 30 12 0A 01 01 31 0D 30 0B 80 05 59 03 02 07 38"
                                      " A2 02 A9 00"));
}

TEST_F(Discriminators, EachTitleGetsItsOwnReport) {
    Station other(address("other"));
    // The destination names one title twice and another once. Repeats are not merged: the manager
    // gets two reports and the other station one.
    ASSERT_EQ(createByAgent(integer(5), encoded("31 0C 06 02 2A 01 06 02 2A 02 06 02 2A 01")), 0u);
    emit();
    std::optional<Received> report;
    // Once a report is there, the short circuit keeps a further poll from overwriting it with an
    // empty result.
    ASSERT_TRUE(manager->runUntil([&] { return report || (report = other.receive(0)); }));
    EXPECT_EQ(report->mode, MP_T_NON_CONFIRMED);
    EXPECT_THAT(eventTypes(), ElementsAre("creation", "creation"));
    EXPECT_FALSE(other.receive(0));
}

// The flag is not taken as "anything but zero": 2 gives unconfirmed reports just as OM_FALSE does.
TEST_F(Discriminators, OnlyAConfirmedFlagOfOneGivesConfirmedReports) {
    Station other(address("other"));
    const std::pair<OM_boolean, OM_sint> cases[] = {
        {2, MP_T_NON_CONFIRMED}, {OM_FALSE, MP_T_NON_CONFIRMED}, {OM_TRUE, MP_T_CONFIRMED}};
    for (const auto& [flag, mode] : cases) {
        void* caRef = nullptr;
        ASSERT_EQ(createByAgent(integer(5), oid("1.2.2"), {}, &caRef, flag), 0u);
        emit();
        std::optional<Received> report;
        ASSERT_TRUE(manager->runUntil([&] { return report || (report = other.receive(0)); }));
        EXPECT_EQ(report->mode, mode) << flag;
        // The next pass uses the same name, which would be refused while this instance exists.
        ASSERT_EQ(ca_dmi_efd_delete(&agent->context, caRef), 0u);
        manager->settle();
        events();
    }
}

TEST_F(Discriminators, OneSetGivesOneNotificationOfEachKind) {
    createListener();
    const Selection other = efd(integer(1));
    create(other);
    events();
    // Three replaced attributes give two notifications. The destination and the week mask share
    // one value change, while the administrative state goes into a state change.
    manager->set(other,
                 {replace(kDestination, oid(kOtherTitle)), replace(kWeekMask, encoded("31 00")),
                  replace(kAdministrativeState, enumerated(0))});
    EXPECT_THAT(events(),
                ElementsAre(testing::AllOf(HasSubstr("80 05 59 03 02 07 37 A2 04 06 02 2A 02"),
                                           HasSubstr("80 05 59 03 02 07 47 A1 1C 31 1A")),
                            HasSubstr("80 05 59 03 02 07 1F A1 03 0A 01 01 A2 03 0A 01 00")));
    // The same values again change nothing, so nothing is notified.
    manager->set(other,
                 {replace(kDestination, oid(kOtherTitle)), replace(kWeekMask, encoded("31 00")),
                  replace(kAdministrativeState, enumerated(0))});
    EXPECT_THAT(events(), IsEmpty());

    // A locked listener reports neither its own locking nor the creation. On shutting down it
    // still works and reports two things, its own state change and the creation.
    for (const auto& [state, reports] :
         {std::pair{CA_DMI_LOCKED, 0u}, {CA_DMI_SHUTTING_DOWN, 2u}}) {
        modify(listener, replace(kAdministrativeState, enumerated(state)));
        emit();
        EXPECT_EQ(events().size(), reports);
    }
}

TEST_F(Discriminators, OtherNotificationsMatchOnlyOnTheirEnvelope) {
    // The information of a type like 1.2.7 is not searched for attributes. The source indicator
    // therefore counts as absent, which the negation turns into true, while the event type can
    // still be tested.
    createListener(allOf({negation(present(kSourceIndicator)), present(kEventType)}));
    Public type(oid("1.2.7"), MP_GLOBAL_FORM), information(graphic("hello"));
    ca_notifyCaRef(&agent->context, type.descriptor(), information.descriptor(), agent->system);
    EXPECT_THAT(events(), ElementsAre("1.2.7 " + toHex("hello")));
}

TEST_F(Discriminators, AgentCreatesAndDeletesThemSilently) {
    createListener();
    const Value filter = present(kSeverity);
    void* caRef = nullptr;
    ASSERT_EQ(createByAgent(graphic("own"), oid(kManagerTitle), filter, &caRef), 0u);
    EXPECT_EQ(read(efd(graphic("own")), kConstruct), construct(filter));
    // The name is taken, which has a code of its own; the bad destinations below give 2 and leave
    // no instance behind.
    EXPECT_EQ(createByAgent(graphic("own"), oid(kManagerTitle)), OM_TOO_MANY_VALUES);
    EXPECT_EQ(createByAgent(integer(1), text(OM_S_OCTET_STRING, "x")), 2u);
    EXPECT_EQ(createByAgent(integer(1), oid("1.2.99")), 2u);
    EXPECT_EQ(manager->get(efd(integer(1))).error, MP_E_NO_SUCH_OBJECT_INSTANCE);

    // While something is below it, the discriminator can be deleted neither by the manager nor by
    // the agent.
    void* subordinate = agent->add(Agent::systemClass, "below", caRef);
    EXPECT_EQ(manager->remove(efd(graphic("own"))).error, MP_E_PROCESSING_FAILURE);
    // In turn: a node with a subordinate, a node of another class, and an address that is no node
    // of the tree.
    for (void* refused : {caRef, subordinate, static_cast<void*>(&caRef)})
        EXPECT_EQ(ca_dmi_efd_delete(&agent->context, refused), 2u);
    ca_delFinalNodeInTree(&agent->context, nullptr, nullptr, nullptr, subordinate);
    // The reference is good, but a discriminator cannot be deleted as a log. The failed try leaves
    // it in place for the next call, after which the reference is no longer accepted.
    EXPECT_EQ(ca_dmi_log_delete(&agent->context, caRef), 2u);
    EXPECT_EQ(ca_dmi_efd_delete(&agent->context, caRef), 0u);
    EXPECT_EQ(ca_dmi_efd_delete(&agent->context, caRef), 2u);
    // The listener was there throughout, so neither the creation nor the deletion by the agent was
    // notified.
    EXPECT_THAT(events(), IsEmpty());
}

// An agent's own filter object may nest deeper than a tree is allowed to.
TEST_F(Discriminators, FiltersNestedTooDeeplyAreRefused) {
    // After 255 negations, an odd number, the filter means that the identifier is absent. Two more
    // negations keep that meaning and change the depth alone, so the refusal must be due to the
    // depth.
    Value absent = present(kNotificationId);
    for (int level = 0; level < 255; ++level)
        absent = negation(absent);
    EXPECT_EQ(createByAgent(integer(1), oid(kManagerTitle), negation(negation(absent))), 2u);
    EXPECT_EQ(manager->get(efd(integer(1))).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
    ASSERT_EQ(createByAgent(integer(1), oid(kManagerTitle), absent), 0u);
    // The filter still works at this depth: the creation with an identifier is held back and the
    // one without is reported.
    emit(1);
    emit();
    EXPECT_THAT(events(), ElementsAre("creation 30 0D 0A 01 01 19 08 63 72 65 61 74 65 20 78"));
}

using Start = ManagedAgentTest;

TEST_F(Start, SuperiorClassDecidesTheNameBindings) {
    // Static, because furtherClasses keeps their addresses and the fixture is torn down after the
    // test body has ended.
    static ca_class_t element = Agent::systemClass, other = Agent::systemClass;
    element.oid = ca_id_dmi_m31_managedElementClass.oid;
    other.oid = "1.2.40";
    // A copied classId would belong to the class it came from, not to the new oid.
    element.classId = other.classId = {};
    furtherClasses = {&element, &other};
    startInThisProcess();
    agent->add(element, "element", nullptr);
    agent->add(other, "other", nullptr);

    static ca_ident_t own{"own", "1.2.41", {}};
    // For the managed element and the system, the superior's class decides and the given binding
    // is ignored. Another class uses the given binding for discriminators and logs alike, and
    // without one falls back to the bindings used below the system.
    const struct {
        ca_class_t* superior;
        const char* name;
        ca_ident_t* given;
        const char* ofDiscriminators;
        const char* ofLogs;
    } cases[] = {
        {&element, "element", &own, "0.0.13.3100.0.6.11", "0.0.13.3100.0.6.14"},
        {&Agent::systemClass, "s", &own, "2.9.3.2.6.1", "2.9.3.2.6.2"},
        {&other, "other", &own, "1.2.41", "1.2.41"},
        {&other, "other", nullptr, "2.9.3.2.6.1", "2.9.3.2.6.2"},
    };
    for (const auto& c : cases) {
        // Sets the superior and the binding for the nameless creates that follow, so it has to
        // come first in each pass.
        ASSERT_EQ(ca_dmi_object_init(&agent->context, nullptr, nullptr, c.given, c.superior, 0),
                  0u);
        for (const auto& [moClass, id, binding] :
             {std::tuple{kEfd, kDiscriminatorId, c.ofDiscriminators}, {kLog, kLogId, c.ofLogs}}) {
            const Answer made = manager->create({moClass});
            ASSERT_TRUE(made.ok()) << made;
            const Value superior = name({{kSystemId, graphic(c.name)}});
            // The name is rebuilt from the expected superior, so the read also proves that the
            // object was placed below it.
            const Value instance = below(superior, id, attributeOf(made.result, id));
            EXPECT_EQ(read({moClass, instance}, kNameBinding), oid(binding));
        }
    }
}

// The hook of an agent's own class of discriminators may do anything to the tree.
TEST_F(Start, TickPassesOverAnInstanceThatItsNotificationsDelete) {
    // Static, since a lambda used as a plain function pointer cannot capture anything.
    static void* doomed;
    static ca_class_t own = Agent::systemClass;
    own.oid = "1.2.40";
    own.classId = {};
    own.type = CA_T_EFD;
    own.potential = [](ca_context_t* context, OM_descriptor*, OM_descriptor*, void*, void*, void*) {
        // The reference is cleared before the deletion starts, so a notification that comes back
        // into this hook finds nothing left to delete.
        return doomed ? ca_dmi_log_delete(context, std::exchange(doomed, nullptr)) : OM_SUCCESS;
    };
    furtherClasses = {&own};
    startInThisProcess();
    agent->add(own, "own", agent->system);
    // This log stops at 13:00, the time to which the clock is moved below. Its notification then
    // makes the hook delete the second log while the tick is still going through the instances.
    create(log(integer(1)), {{kStopTime, timeOf("20260302130000Z")}});
    // `doomed` is filled in here, after the first log exists, so that the creation of that log
    // cannot set off the deletion.
    ASSERT_EQ(ca_dmi_log_create(&agent->context, Public(integer(2)).descriptor(), OM_FALSE, 0,
                                nullptr, &doomed),
              0u);
    setClock(kMondayNoon + kHour);
    EXPECT_EQ(manager->get(log(integer(2))).error, MP_E_NO_SUCH_OBJECT_INSTANCE);
}

} // namespace
} // namespace test
