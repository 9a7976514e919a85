#include "tests/e2e/traffic/scenarios.h"

#include "platform/xmp/cmip.h"
#include "platform/xmp/rose.h"
#include "tests/e2e/plant_ids.h"
#include "tests/support/manager/cmis.h"

#include <sstream>
#include <stdexcept>

namespace test {

namespace {

const std::string kSystem = "2.9.3.2.3.13", kActualClass = "2.9.3.4.3.42",
                  kCapacityAlarmThreshold = "2.9.3.2.7.52", kConfirmedMode = "2.9.3.2.7.53",
                  kConstruct = "2.9.3.2.7.56", kIntervalsOfDay = "2.9.3.2.7.57",
                  kPackages = "2.9.3.2.7.66", kStartTime = "2.9.3.2.7.68",
                  kStopTime = "2.9.3.2.7.69", kSupportedFeatures = "2.9.3.2.7.70",
                  kWeekMask = "2.9.3.2.7.71", kSaveLog = "1.3.6.1.4.1.32473.3.56.3.1";

const std::string kAllDay = " 30 10 30 06 02 01 00 02 01 00 30 06 02 01 17 02 01 3B";
const std::string kMorning = " 30 10 30 06 02 01 06 02 01 00 30 06 02 01 0B 02 01 1E";

void encode(xmp::ClassArc arc, const Value& value, ber::Writer& writer) {
    if (!xmp::encodeObject(arc, Public(value).object(), writer))
        throw std::logic_error((std::ostringstream() << "no encoding for " << value).str());
}

Value construct(const Value& filter) {
    ber::Writer writer;
    encode(xmp::lastArc(filter.octets), filter, writer);
    return text(OM_S_ENCODING_STRING, std::string(writer.bytes()));
}

Value timeOf(const std::string& digits) {
    return text(OM_S_GENERALISED_TIME_STRING, digits);
}

Selection within(Selection base, const Value& scope, const Value& filter = {}) {
    return {base.objectClass, base.instance, scope, filter};
}

Selection child(const Selection& superior, const std::string& objectClass, const std::string& id,
                const Value& name) {
    return {objectClass, below(superior.instance, id, name)};
}

class Author {
public:
    Author(const Value& system, int owner) : system_{kSystem, system}, owner_(integer(owner)) {}

    std::vector<Scenario> write() {
        attributes();
        actions();
        containment();
        filters();
        discriminator();
        eventFilters();
        log();
        schedules("discriminator-schedules", discriminator_);
        schedules("log-schedules", log_);
        system();
        return std::move(scenarios_);
    }

private:
    void begin(const std::string& name) { scenarios_.push_back({name, false}); }

    void send(OM_sint primitive, const Value& argument, OM_sint mode = MP_T_CONFIRMED) {
        scenarios_.back().apdus.push_back(invocation(primitive, mode, argument, ++invokeId_));
    }

    void create(const Creation& creation) {
        scenarios_.back().takesEvents |=
            creation.objectClass == kDiscriminatorClass || creation.objectClass == kLogClass;
        send(MP_CREATE_IND, createArgument(creation));
    }
    void add(const Selection& object, const Avas& attributes = {}) {
        create({object.objectClass, object.instance, {}, {}, attributes});
    }
    void get(const Selection& objects, const std::vector<std::string>& ids = {}) {
        send(MP_GET_IND, getArgument(objects, ids));
    }
    void set(const Selection& objects, const std::vector<Value>& changes,
             OM_sint mode = MP_T_CONFIRMED) {
        send(MP_SET_IND, setArgument(objects, changes), mode);
    }
    void act(const Selection& objects, const std::string& type, const Value& info = {},
             OM_sint mode = MP_T_CONFIRMED) {
        send(MP_ACTION_IND, actionArgument(objects, type, info), mode);
    }
    void remove(const Selection& objects) { send(MP_DELETE_IND, deleteArgument(objects)); }

    void addFullRack() {
        add(rack_, {{kLabel, graphic("north wall")},
                    {kLong, integer(70000)},
                    {kTags, encoded("31 06 02 01 01 02 01 02")},
                    {kRepairs, encoded("31 0A 30 08 19 03 66 61 6E 02 01 02")},
                    {kAvailability, encoded("31 03 02 01 03")},
                    {kInstalled, timeOf("20200229120000Z")},
                    {kSpeed, integer(900)},
                    {kMarker, null()}});
    }

    void attributes() {
        begin("attributes");
        addFullRack();
        set(rack_, {replace(kLabel, graphic("south")), replace(kAdministrativeState, enumerated(0)),
                    modification(MP_T_ADD_VALUES, kTags, encoded("31 03 02 01 09")),
                    modification(MP_T_REMOVE_VALUES, kTags, encoded("31 03 02 01 01")),
                    modification(MP_T_SET_TO_DEFAULT, kCeiling)});
        set(rack_,
            {modification(MP_T_ADD_VALUES, kRepairs, encoded("31 05 30 03 19 01 78")),
             modification(MP_T_ADD_VALUES, kBlades, encoded("31 03 02 01 04")),
             modification(MP_T_SET_TO_DEFAULT, kLimit), replace(kWrites, integer(1))},
            MP_T_NON_CONFIRMED);
        get(rack_);
        get(rack_, {kTags, kCardId, "5"});
        send(MP_CANCEL_GET_IND, cancelGetArgument(invokeId_));
        remove(rack_);
    }

    void actions() {
        begin("actions");
        add(rack_);
        act(rack_, kReset, {}, MP_T_NON_CONFIRMED);
        act(rack_, kPing, null());
        act(rack_, kSwap, graphic("new"));
        act(rack_, kJam, graphic("door"));
        act(rack_, kLocate);
        act(rack_, kOverheat);
        send(MP_EVENT_REPORT_IND, eventReportArgument(rack_, kCreation), MP_T_NON_CONFIRMED);
        remove(rack_);
    }

    void containment() {
        const Selection card = child(rack_, kCard, kCardId, graphic("a"));
        const Selection copy = child(system_, kRack, kRackId, integer(-owner_.number));
        begin("containment");
        addFullRack();
        create({kRack, copy.instance, {}, rack_.instance});
        add(card, {{kLabel, graphic("line")}, {kNameBinding, oid(plantId("6.2"))}});
        add(child(card, kFuse, kFuseId, integer(1)), {{kSpeed, integer(5)}});
        create({kOpticalCard, {}, rack_.instance});
        get(within({kActualClass, rack_.instance}, wholeSubtree()));
        set(within(rack_, firstLevelOnly()), {replace(kLabel, graphic("all"))});
        act(within(rack_, baseToLevel(2)), kReset);
        remove(within(rack_, individualLevel(1)));
        remove(copy);
        remove(rack_);
    }

    void filters() {
        const Value tags = encoded("31 03 02 01 02");
        begin("filters");
        addFullRack();
        for (const Value& filter :
             {allOf({equality(kLabel, graphic("north wall")), present(kMarker),
                     item(MP_GREATER_OR_EQUAL, kLong, integer(5))}),
              anyOf({negation(item(MP_LESS_OR_EQUAL, kSpeed, integer(900))),
                     equality(kInstalled, timeOf("20200229120000Z"))}),
              substrings(kLabel, {{MP_INITIAL_SUBSTRING, graphic("no")},
                                  {MP_ANY_SUBSTRING, graphic("th")},
                                  {MP_FINAL_SUBSTRING, graphic("ll")}}),
              anyOf({item(MP_SUPERSET_OF, kTags, tags), item(MP_SUBSET_OF, kAvailability, tags),
                     item(MP_NON_NULL_SET_INTERSECTION, kTags, tags)})})
            get(within(rack_, wholeSubtree(), filter), {kRackId});
        remove(within(rack_, {}, negation(equality(kObjectClass, encoded("81 01 07")))));
    }

    void discriminator() {
        const std::string title = " 06 0D 2B 06 01 04 01 81 FD 59 02 02 03 02 64";
        begin("discriminator");
        add(discriminator_,
            {{kDestination, oid(kDefaultManager)}, {kConfirmedMode, boolean(true)}});
        set(discriminator_, {replace(kDestination, encoded("31 1E" + title + title)),
                             modification(MP_T_SET_TO_DEFAULT, kConstruct)});
        set(discriminator_, {replace(kAdministrativeState, enumerated(0))});
        create({kDiscriminatorClass, {}, system_.instance, discriminator_.instance});
        get(discriminator_);
        remove(
            within(system_, firstLevelOnly(),
                   allOf({present(kDestination), equality(kAdministrativeState, enumerated(0))})));
    }

    // Over the parts of a notification.
    void eventFilters() {
        const auto dmi = [](int arc) { return "2.9.3.2.7." + std::to_string(arc); };
        const Value filter =
            anyOf({allOf({equality(dmi(14), encoded("86 05 59 03 02 0A 04")),
                          equality(dmi(17), enumerated(2)),
                          equality(dmi(18), oid("2.9.3.2.0.0.50")), negation(present(dmi(30)))}),
                   equality(dmi(60), encoded("81 01 07")), equality(dmi(61), encoded("A2 00")),
                   equality(dmi(26), enumerated(0)), equality(dmi(11), boolean(true)),
                   item(MP_LESS_OR_EQUAL, dmi(13), timeOf("20000101000000Z")),
                   allOf({present(dmi(10)), equality(dmi(16), integer(1))}), present(dmi(40)),
                   substrings(dmi(7), {{MP_ANY_SUBSTRING, graphic("deletion")}})});
        begin("event-filters");
        add(discriminator_,
            {{kDestination, oid(kDefaultManager)}, {kConstruct, construct(filter)}});
        add(rack_);
        set(rack_, {replace(kLong, integer(1))});
        act(rack_, kOverheat);
        remove(rack_);
        remove(discriminator_);
    }

    void log() {
        begin("log");
        add(log_, {{kMaxLogSize, integer(700)},
                   {kLogFullAction, enumerated(1)},
                   {kCapacityAlarmThreshold, encoded("31 06 02 01 1E 02 01 5A")}});
        add(rack_);
        act(rack_, kOverheat);
        set(log_,
            {replace(kLogFullAction, enumerated(0)), replace(kMaxLogSize, integer(900)),
             modification(MP_T_ADD_VALUES, kCapacityAlarmThreshold, encoded("31 03 02 01 32")),
             replace(kConstruct, construct(present("2.9.3.2.7.14")))});
        remove(rack_);
        act(log_, kSaveLog, boolean(true));
        get(within(log_, {}, item(MP_GREATER_OR_EQUAL, kNumberOfRecords, integer(0))));
        remove(log_);
    }

    void schedules(const std::string& name, const Selection& object) {
        const Value week = encoded("31 1A 30 18 03 02 01 FE 31 12" + kAllDay);
        begin(name);
        add(object, {{kStartTime, timeOf("20200101000000Z")},
                     {kStopTime, timeOf("20990101000000+0100")},
                     {kIntervalsOfDay, encoded("31 12" + kAllDay)}});
        set(object,
            {modification(MP_T_ADD_VALUES, kIntervalsOfDay, encoded("31 12" + kMorning)),
             modification(MP_T_REMOVE_VALUES, kWeekMask, week), replace(kStopTime, null())});
        set(object, {modification(MP_T_SET_TO_DEFAULT, kIntervalsOfDay), replace(kWeekMask, week)});
        get(object);
        remove(object);
    }

    void system() {
        const Value features = encoded("31 0A 30 08 06 03 2B 06 01 02 01 07");
        begin("system");
        get({kSystem, localName({})});
        set(system_, {replace(kSupportedFeatures, encoded("31 00")),
                      modification(MP_T_ADD_VALUES, kSupportedFeatures, features),
                      replace(kAdministrativeState, enumerated(1))});
        get(within(system_, firstLevelOnly(),
                   anyOf({present(kLogId), item(MP_SUBSET_OF, kPackages, features)})),
            {kObjectClass, kNameBinding});
    }

    const Selection system_;
    const Value owner_;
    const Selection rack_ = child(system_, kRack, kRackId, owner_);
    const Selection log_ = child(system_, kLogClass, kLogId, owner_);
    const Selection discriminator_ = child(system_, kDiscriminatorClass, kDiscriminatorId, owner_);
    std::vector<Scenario> scenarios_;
    int invokeId_ = 0;
};

} // namespace

std::vector<Scenario> scenariosOf(const Value& system, int owner) {
    mp_shutdown(mp_initialize()); // Makes the classes of CMIS known.
    return Author(system, owner).write();
}

std::string invocation(OM_sint primitive, OM_sint mode, const Value& argument, int invokeId) {
    const auto& operation = xmp::cmip::operationFor(primitive, mode);
    ber::Writer writer;
    encode(operation.argument, argument, writer);
    xmp::rose::wrapInvoke(writer, invokeId, operation.code);
    return std::string(writer.bytes());
}

std::string getWholeRack(const Value& system, int rack, int invokeId) {
    const Selection all =
        within(child({kSystem, system}, kRack, kRackId, integer(rack)), wholeSubtree());
    return invocation(MP_GET_IND, MP_T_CONFIRMED, getArgument(all), invokeId);
}

namespace {

// Attributes that the model does not have.
std::vector<std::string> unknownAttributes(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(plantId("7.") + std::to_string(100'000 + i));
    return ids;
}

} // namespace

std::vector<std::string> costlyGetsOfRack(const Value& system, int rack, int invokeId) {
    constexpr int kMostItems = 1024, kMostAttributes = 1024;
    std::vector<Value> items;
    for (int i = 0; i <= kMostItems; ++i)
        items.push_back(equality(kCardId, integer(1'000'000 + i)));
    Selection all = within(child({kSystem, system}, kRack, kRackId, integer(rack)), wholeSubtree());
    std::vector<std::string> gets = {
        invocation(MP_GET_IND, MP_T_CONFIRMED, getArgument(all, unknownAttributes(kMostAttributes)),
                   invokeId)};
    all.filter = anyOf(items);
    gets.push_back(invocation(MP_GET_IND, MP_T_CONFIRMED, getArgument(all), invokeId));
    items.pop_back();
    all.filter = anyOf(items);
    gets.push_back(invocation(MP_GET_IND, MP_T_CONFIRMED, getArgument(all), invokeId));
    return gets;
}

std::string getTooManyAttributes(const Value& system, int count, int invokeId) {
    return invocation(MP_GET_IND, MP_T_CONFIRMED,
                      getArgument({kSystem, system}, unknownAttributes(count)), invokeId);
}

} // namespace test
