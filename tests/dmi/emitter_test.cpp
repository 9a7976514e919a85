// Notifications as a `potential` hook sees them. The octets are worked out by hand from X.721.
#include "dmi/hl/src/support.h"
#include "tests/dmi/agent.h"
#include "tests/dmi/pools.h"

#include <gmock/gmock.h>

#include <cmath>

namespace test {
namespace {

using testing::ElementsAre;

// The agent's system as it must appear wherever a notification names `source`.
const std::string kNameOfSystem = "A2 0E 31 0C 30 0A 06 05 59 03 02 07 04 19 01 73";
// The single entry that lockingChange() produces: the old value, unlocked, stands under A1 and the
// new one, locked, under A2.
const std::string kLocking = "30 11 80 05 59 03 02 07 1F A1 03 0A 01 01 A2 03 0A 01 00";

// Global because the class's hook is a plain function and cannot capture the fixture. The
// constructor sets it again for each test, and holds() replaces it.
std::function<void(ca_dmi_event_info_t&)> atHook;

// Puts an instance of a listening class below the system, so that each emitted notification ends
// in atHook. By default its type and information are added to `seen` as hex, which most tests
// compare with octets worked out by hand.
class Emitters : public PoolTest {
protected:
    Emitters() {
        agent.add(listener_, "listener", agent.system);
        // The hook reads eventType as encoded octets, so the definitions must have been encoded
        // from their oids before the first emission.
        for (ca_gdmo_notif_t* notification :
             {clas_p_attributeValueChange, clas_p_commsAlarm, clas_p_envAlarm, clas_p_equipAlarm,
              clas_p_objectCreation, clas_p_objectDeletion, clas_p_procErrAlarm,
              clas_p_qualSvceAlarm, clas_p_relationChange, clas_p_stateChange})
            semtra::encodeOnce(notification->oid, notification->eventType);
        atHook = [this](ca_dmi_event_info_t& event) {
            seen.push_back(toHex(xom::view(event.definition->eventType.value.string)) + ": " +
                           toHex(event.encoding, event.length));
        };
    }

    // Builds a list with one change, unlocked to locked. An emitter that succeeds takes the list;
    // after a failure it still belongs to the caller, so each successful emission needs a new one.
    char* lockingChange() {
        char* list = nullptr;
        ca_dmi_bldAttrChngLst(context, &list, &ca_id_dmi_administrativeState, &unlocked, &locked);
        return list;
    }

    // Whether the item holds for what `emit` emits. Without a value it is MP_PRESENT.
    static bool holds(const std::function<void()>& emit, ca_ident_t& id,
                      const Value& asserted = {}) {
        // Stays at -1 if the definition does not list the attribute, so a missing entry is told
        // apart from an item that is false.
        int result = -1;
        // Replaces the recording hook, so what is emitted from here on no longer arrives in
        // `seen`.
        atHook = [&](ca_dmi_event_info_t& event) {
            for (auto** entry = event.definition->attributes; *entry; ++entry) {
                // Entries are matched by the address of the identifier, so a copy with the same
                // oid would not be found.
                if ((*entry)->id == &id)
                    (*entry)->eval(nullptr, &event, Public(asserted).descriptor(),
                                   asserted ? MP_EQUALITY : MP_PRESENT, &result);
            }
        };
        emit();
        EXPECT_NE(result, -1) << id.name;
        return result == 1;
    }

    // Gives a failure as "code N" in place of the octets, so that one string comparison covers
    // both outcomes.
    std::string encode(const Value& value) {
        semtra::Buffer out;
        const auto code = ca_dmi_encode_val(context, Public(value).descriptor(), out.address());
        return code == OM_SUCCESS ? hexOf(out.get()) : "code " + std::to_string(code);
    }

private:
    static ca_class_t listenerClass() {
        ca_class_t descriptor{};
        descriptor.name = "listener";
        descriptor.oid = "7";
        // The same type as a discriminator's class, which is what brings notifications to the
        // hook.
        descriptor.type = CA_T_EFD;
        descriptor.potential = [](ca_context_t*, OM_descriptor* type, OM_descriptor* info, void*,
                                  void*, void*) -> OM_return_code {
            // The string's elements point to the event structure itself, not to encoded octets.
            // The cast holds just for information marked with the syntax checked next.
            auto& event = *static_cast<ca_dmi_event_info_t*>(info->value.string.elements);
            EXPECT_EQ(info->syntax, 2048u);
            // Compares addresses: the hook must be given the definition's own descriptor, not an
            // equal copy.
            EXPECT_EQ(type, &event.definition->eventType);
            atHook(event);
            return OM_SUCCESS;
        };
        return descriptor;
    }

    // Declared ahead of the agent, so it is set up before the agent starts and outlives it.
    PrivateAddresses addresses_;
    static inline ca_class_t listener_ = listenerClass();

protected:
    // Must stay above `context` and `source`, which are initialised from it.
    Agent agent{{&listener_}};
    ca_context_t* context = &agent.context;
    void* source = agent.usrRef;
    std::vector<std::string> seen;
    const OM_descriptor unlocked = xom::enumeration(0, CA_DMI_UNLOCKED);
    const OM_descriptor locked = xom::enumeration(0, CA_DMI_LOCKED);
};

TEST_F(Emitters, ObjectCreationAndDeletion) {
    // For the source indicator and the identifier -1 means absent, and for the text a null pointer
    // does. Zero and "" are real values: the second call sends 02 01 00 and 19 00, the third an
    // empty sequence.
    EXPECT_EQ(ca_dmi_objCreNotif(context, source, 1, OM_FALSE, -1, "create x"), 0u);
    EXPECT_EQ(ca_dmi_objDelNotif(context, source, -1, OM_FALSE, 0, ""), 0u);
    EXPECT_EQ(ca_dmi_objDelNotif(context, source, -1, OM_FALSE, -1, nullptr), 0u);
    EXPECT_THAT(seen, ElementsAre("59 03 02 0A 06: 30 0D 0A 01 01 19 08 63 72 65 61 74 65 20 78",
                                  "59 03 02 0A 07: 30 05 02 01 00 19 00", "59 03 02 0A 07: 30 00"));
}

TEST_F(Emitters, ThreeKindsOfChange) {
    // The three emitters share a signature and must give the same information, differing in the
    // event type alone.
    for (const auto emit :
         {ca_dmi_attrValChngNotifSingle, ca_dmi_stateChngNotifSingle, ca_dmi_relChngNotifSingle})
        EXPECT_EQ(emit(context, source, 1, -1, nullptr, &ca_id_dmi_administrativeState, &unlocked,
                       &locked),
                  0u);
    const std::string single = ": 30 18 0A 01 01 31 13 " + kLocking;
    EXPECT_THAT(std::exchange(seen, {}),
                ElementsAre("59 03 02 0A 01" + single, "59 03 02 0A 0E" + single,
                            "59 03 02 0A 0C" + single));

    ca_ident_t local{"local", "9", {}};
    for (const auto emit : {ca_dmi_attrValChngNotif, ca_dmi_stateChngNotif, ca_dmi_relChngNotif}) {
        char* list = lockingChange();
        // A new change goes to the front, so the local one is encoded before the locking change
        // although it was added later. Without an old value its A1 part is left out.
        ca_dmi_bldAttrChngLst(context, &list, &local, nullptr, Public(null()).descriptor());
        EXPECT_EQ(emit(context, source, -1, 300, list, "t"), 0u);
    }
    // The identifier 300 needs two octets, 01 2C, and the source indicator of -1 is missing.
    const std::string both =
        ": 30 25 31 1C 30 07 81 01 09 A2 02 05 00 " + kLocking + " 02 02 01 2C 19 01 74";
    EXPECT_THAT(seen, ElementsAre("59 03 02 0A 01" + both, "59 03 02 0A 0E" + both,
                                  "59 03 02 0A 0C" + both));
}

TEST_F(Emitters, FiveKindsOfAlarm) {
    ca_dmi_alarm_t alarm{};
    // A plain number goes out as an INTEGER, here 02 01 05, and a dotted string, as in the next
    // test, as an object identifier.
    alarm.probableCause = "5";
    alarm.perceivedSeverity = CA_DMI_MAJOR;
    // The trend has no presence flag beside it, so absence must be set explicitly; the zero left
    // by the braces would count as a value.
    alarm.trendIndication = CA_DMI_ABSENT;
    for (const auto emit : {ca_dmi_commsAlrmNotif, ca_dmi_envAlrmNotif, ca_dmi_equipAlrmNotif,
                            ca_dmi_procErrAlrmNotif, ca_dmi_qualOfSvceAlrmNotif})
        EXPECT_EQ(emit(context, source, &alarm), 0u);
    const std::string info = ": 30 06 02 01 05 0A 01 02";
    EXPECT_THAT(seen, ElementsAre("59 03 02 0A 02" + info, "59 03 02 0A 03" + info,
                                  "59 03 02 0A 04" + info, "59 03 02 0A 0A" + info,
                                  "59 03 02 0A 0B" + info));
}

// Two failures come before the success with the same alarm. The final octets are complete only if
// neither failed call took or changed the lists that hang from it.
TEST_F(Emitters, AlarmWithEverythingIsTheCallersUntilItSucceeds) {
    ca_dmi_alarm_t alarm{};
    alarm.probableCause = "2.9.3.2.0.0.1";
    alarm.perceivedSeverity = CA_DMI_CRITICAL;
    alarm.backedUpStatusPresent = OM_TRUE;
    // Two is not taken as true: the status goes out as 01 01 00.
    alarm.backedUpStatus = 2;
    alarm.backUpObject = source;
    alarm.trendIndication = CA_DMI_MORE_SEVERE;
    alarm.thresholdInfoPresent = OM_TRUE;
    // NaN as the observed value cannot be encoded, which makes the first attempt fail at a point
    // where the other fields are all good.
    alarm.thresholdInfo = {&ca_id_dmi_maxLogSize,
                           {0, {.real = NAN}},
                           OM_TRUE,
                           {CA_DMI_LEVEL_UP, {OM_S_INTEGER, {9}}, OM_FALSE, {}},
                           OM_TRUE,
                           "2026"};
    alarm.stateChangeDefinition = lockingChange();
    ca_dmi_bldAttrLst(context, &alarm.monitoredAttributes, &ca_id_dmi_logId, &locked);
    alarm.additionalText = "t";

    EXPECT_EQ(ca_dmi_commsAlrmNotif(context, source, &alarm), 2u);
    // The value 1.0 goes out as 09 03 80 FC 10, that is 16 times 2 to the power of -4.
    alarm.thresholdInfo.observedValue.value.real = 1.0;
    // The alarm's own address serves as a source that is no node of the tree.
    EXPECT_EQ(ca_dmi_commsAlrmNotif(context, &alarm, &alarm), 2u) << "unknown source";
    EXPECT_EQ(ca_dmi_commsAlrmNotif(context, source, &alarm), 0u);
    EXPECT_THAT(seen,
                ElementsAre("59 03 02 0A 02: 30 64 06 06 59 03 02 00 00 01 0A 01 01 01 01 00"
                            " A2 10 " +
                            kNameOfSystem +
                            " 83 01 02"
                            " A4 19 80 05 59 03 02 07 3E 09 03 80 FC 10"
                            " A1 05 A1 03 02 01 09 82 04 32 30 32 36 A7 13 " +
                            kLocking + " A8 0C 30 0A 80 05 59 03 02 07 02 0A 01 00 19 01 74"));
    // Success leaves these pointers null, so the caller has nothing more to free and cannot send a
    // consumed list twice.
    EXPECT_FALSE(alarm.stateChangeDefinition || alarm.monitoredAttributes ||
                 alarm.probableCauseEncoding.elements || alarm.backUpObjectEncoding.elements);
}

TEST_F(Emitters, IncompleteDescriptionsEmitNothing) {
    context->trace = CA_L_DMI_NOTIF;
    testing::internal::CaptureStdout();
    ca_dmi_alarm_t alarm{};
    // Octets left in these fields do not stand in for a missing cause, which the first call still
    // reports as missing. They are a literal, so nothing may free them.
    alarm.probableCauseEncoding = alarm.backUpObjectEncoding = xom::asString("never set");
    EXPECT_EQ(ca_dmi_envAlrmNotif(context, source, &alarm), 2u);
    // Each repair lets the next check be reached: with the cause given, the zeroed threshold is
    // found to have no identifier.
    alarm.probableCause = "1.2";
    alarm.thresholdInfoPresent = OM_TRUE;
    EXPECT_EQ(ca_dmi_envAlrmNotif(context, source, &alarm), 2u);
    EXPECT_EQ(ca_dmi_stateChngNotif(context, source, 1, -1, nullptr, nullptr), 2u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "DMI NOTIFICATION: ALARM INFO: probable cause is missing \n"
              "DMI NOTIFICATION: THRESHOLD INFO: id is missing \n"
              "DMI NOTIFICATION: attributeValueChangeDefinition required \n");
    context->trace = 0;
    // A backed-up object that is no node gives 9, not the 2 of an incomplete description.
    alarm.backUpObject = &alarm;
    EXPECT_EQ(ca_dmi_envAlrmNotif(context, source, &alarm), 9u);
    EXPECT_THAT(seen, ElementsAre());
}

TEST_F(Emitters, ChangeListSurvivesEveryFailure) {
    char* list = lockingChange();
    const OM_descriptor empty = xom::string(0, OM_S_ENCODING_STRING, "");
    // Neither an empty encoding nor a null pointer will do as the new value. The call must then
    // leave the list alone, and the last emission shows that it still holds one change.
    EXPECT_EQ(ca_dmi_bldAttrChngLst(context, &list, &ca_id_dmi_logId, &locked, &empty), 2u);
    EXPECT_EQ(ca_dmi_bldAttrChngLst(context, &list, &ca_id_dmi_logId, &locked, nullptr), 2u);
    EXPECT_EQ(ca_dmi_stateChngNotif(context, &list, 1, -1, list, "unknown source"), 2u);
    // Makes the global tables look uninitialised. ca_dmi_init below has to put them right again,
    // for the emission here and for later tests that encode with them.
    dmi_encode_matrix[0].first = dmi_decode_matrix[0].first = ASN_STATE_VALUE_ARRAY;
    EXPECT_EQ(ca_dmi_stateChngNotif(context, source, 1, -1, list, "tables not ready"), 2u);
    ca_dmi_init(context);
    EXPECT_EQ(ca_dmi_stateChngNotif(context, source, 1, -1, list, nullptr), 0u);
    EXPECT_THAT(seen, ElementsAre("59 03 02 0A 0E: 30 18 0A 01 01 31 13 " + kLocking));
}

TEST_F(Emitters, AChangeListThatFailsHalfwayIsLeftAsItWas) {
    ca_ident_t local{"local", "9", {}};
    char* list = lockingChange();
    ca_dmi_bldAttrChngLst(context, &list, &local, nullptr, Public(null()).descriptor());
    // The front change cannot be encoded, and its turn comes after the locking change's.
    auto* front = reinterpret_cast<ca_dmi_attrChng_t*>(list);
    // No form that the encoder knows. By the time it gets here the locking change is already
    // encoded, so the failure comes with the work half done.
    front->attributeId.choice = 3;
    EXPECT_EQ(ca_dmi_attrValChngNotif(context, source, -1, -1, list, nullptr), 2u);
    front->attributeId.choice = CA_DMI_LOCAL_FORM;
    // With the choice restored, the same list must give both changes, so the failed attempt used
    // up neither.
    EXPECT_EQ(ca_dmi_attrValChngNotif(context, source, -1, -1, list, nullptr), 0u);
    EXPECT_THAT(seen,
                ElementsAre("59 03 02 0A 01: 30 1E 31 1C 30 07 81 01 09 A2 02 05 00 " + kLocking));
}

TEST_F(Emitters, AChangeTooLargeForTheScratchArrivesWhole) {
    ca_ident_t local{"local", "9", {}};
    const std::string large(3000, 'x');
    const OM_descriptor value = xom::string(0, OM_S_OCTET_STRING, large);
    EXPECT_EQ(
        ca_dmi_attrValChngNotifSingle(context, source, -1, -1, nullptr, &local, nullptr, &value),
        0u);
    // The lengths build up from the 3000 octets, 0B B8. The string's header makes it 0B BC, the
    // identifier and the A2 header 0B C3, and two more headers 0B C7 and 0B CB.
    EXPECT_THAT(seen, ElementsAre("59 03 02 0A 01: 30 82 0B CB 31 82 0B C7 30 82 0B C3 81 01 09 "
                                  "A2 82 0B BC 04 82 0B B8 " +
                                  toHex(large)));
}

// Object and change information is encoded without the tables, as the tables would encode it.
TEST_F(Emitters, InformationIsEncodedAsTheTablesEncodeIt) {
    ca_ident_t local{"local", "9", {}};
    // A text of 200 octets needs one further octet for its length and one of 1100 needs two, so
    // both long forms are covered.
    const std::string longText(200, 'l'), overflowing(1100, 'o');
    const OM_descriptor big = xom::string(0, OM_S_OCTET_STRING, longText);
    // Each list is built twice alike: once for the emitter, once for the tables, which consume it.
    const std::function<char*()> lists[] = {
        [&] { return lockingChange(); },
        [&] {
            char* list = lockingChange();
            ca_dmi_bldAttrChngLst(context, &list, &local, nullptr, &big);
            return list;
        },
        [&] { // More changes than the encoder holds on its stack.
            char* list = nullptr;
            // Identifiers alternate, and each third change, starting with the first, has no old
            // value, so 6 of the 17 go out without one.
            for (int each = 0; each < 17; ++each)
                ca_dmi_bldAttrChngLst(context, &list,
                                      each % 2 ? &local : &ca_id_dmi_administrativeState,
                                      each % 3 ? &unlocked : nullptr, &locked);
            return list;
        },
    };
    // Covers absent, zero and empty values, and the step from 127 to 128, at which an integer
    // grows from one content octet to two.
    const struct {
        OM_enumeration sourceIndicator;
        OM_integer id;
        const char* text;
    } described[] = {
        {-1, -1, nullptr},
        {0, 0, ""},
        {2, 127, "t"},
        {200, 128, longText.c_str()},
        {1, INT32_MAX, overflowing.c_str()},
    };
    // Turns the emitters' convention, in which a negative number or a null pointer means absent,
    // into the flags that the tables go by. The text buffer is released into the record, which
    // owns it from then on.
    const auto describe = [](auto& record, const auto& with) {
        record.sourceIndicatorPresent = with.sourceIndicator >= 0;
        record.sourceIndicator = std::max(with.sourceIndicator, 0);
        record.notificationIdentifierPresent = with.id >= 0;
        record.notificationIdentifier = std::max(with.id, OM_integer{0});
        record.additionalTextPresent = with.text != nullptr;
        record.additionalText = with.text ? bufferOf(with.text).release() : nullptr;
    };
    const auto byTables = [](auto& record, int32_t type) {
        semtra::Buffer out;
        if (asn_encode(dmi_encode_matrix, dmi_decode_matrix, type, &record, out.address()) != 0)
            return std::string("failed");
        return hexOf(out.get());
    };
    // Takes the one recorded notification, cuts off the event type in front of ": " and clears the
    // record. It is meant to be called once after each emission, or the count no longer fits.
    const auto emitted = [&] {
        EXPECT_EQ(seen.size(), 1u);
        const std::string last = seen.empty() ? "" : seen.back();
        seen.clear();
        return last.substr(last.find(": ") + 2);
    };
    for (const auto& with : described) {
        ASSERT_EQ(
            ca_dmi_objCreNotif(context, source, with.sourceIndicator, OM_FALSE, with.id, with.text),
            0u);
        ca_dmi_objectInfo_t object{};
        describe(object, with);
        EXPECT_EQ(emitted(), byTables(object, CA_DMI_TYPE_OBJECT_INFO)) << with.sourceIndicator;
        for (const auto& list : lists) {
            ASSERT_EQ(ca_dmi_attrValChngNotif(context, source, with.sourceIndicator, with.id,
                                              list(), with.text),
                      0u);
            // A fresh record with a second, equal list is needed, since the emitter has already
            // taken the first one.
            ca_dmi_changeInfo_t change{};
            describe(change, with);
            change.changeDefinition = reinterpret_cast<ca_dmi_attrChng_t*>(list());
            EXPECT_EQ(emitted(), byTables(change, CA_DMI_TYPE_CHANGE_INFO)) << with.sourceIndicator;
        }
    }
}

TEST_F(Emitters, FiltersSeeOnlyWhatANotificationCarries) {
    OM_integer id = 3;
    // One emitter of object information and one of change information, both with an identifier and
    // without a source indicator.
    const std::function<void()> emitters[] = {
        [&] { ca_dmi_objCreNotif(context, source, -1, OM_FALSE, id, nullptr); },
        [&] { ca_dmi_relChngNotif(context, source, -1, id, lockingChange(), nullptr); }};
    for (const auto& emit : emitters) {
        EXPECT_FALSE(holds(emit, ca_id_dmi_sourceIndicator));
        // An absent attribute must not equal zero, even though a zero may stand in its field.
        EXPECT_FALSE(holds(emit, ca_id_dmi_sourceIndicator, enumerated(0)));
        EXPECT_TRUE(holds(emit, ca_id_dmi_notificationIdentifier));
        EXPECT_TRUE(holds(emit, ca_id_dmi_notificationIdentifier, integer(3)));
        // A value of another syntax makes the item false. It is still evaluated, or holds() would
        // complain about the -1.
        EXPECT_FALSE(holds(emit, ca_id_dmi_notificationIdentifier, graphic("abc")));
    }

    ca_dmi_alarm_t alarm{};
    // Captures the alarm by reference, so the same lambda emits the new contents after the alarm
    // is assigned again below.
    const auto emit = [&] { ca_dmi_equipAlrmNotif(context, source, &alarm); };
    alarm.probableCause = "2.9.3.2.0.0.1";
    alarm.trendIndication = CA_DMI_ABSENT;
    EXPECT_TRUE(holds(emit, ca_id_dmi_probableCause, oid("2.9.3.2.0.0.1")));
    EXPECT_FALSE(holds(emit, ca_id_dmi_probableCause, oid("2.9.3.2.0.0.2")));
    EXPECT_FALSE(holds(emit, ca_id_dmi_probableCause, integer(2)));
    // Absent fields match neither the zero left in them nor, for the trend, the marker -1.
    EXPECT_FALSE(holds(emit, ca_id_dmi_backedUpStatus, boolean(false)));
    EXPECT_FALSE(holds(emit, ca_id_dmi_trendIndication, enumerated(-1)));
    EXPECT_FALSE(holds(emit, ca_id_dmi_backUpObject));
    EXPECT_FALSE(holds(emit, ca_id_dmi_perceivedSeverity, enumerated(CA_DMI_MINOR)));

    // The initialisers go by the order of the fields. The backed-up status is now present but
    // false, which has to match where the absent one above did not.
    alarm = {"2", {}, CA_DMI_MINOR, OM_TRUE, OM_FALSE, source, {}, 1, OM_FALSE, {}, {}, {}, {}};
    EXPECT_TRUE(holds(emit, ca_id_dmi_probableCause, integer(2)));
    EXPECT_TRUE(holds(emit, ca_id_dmi_backedUpStatus, boolean(false)));
    EXPECT_TRUE(holds(emit, ca_id_dmi_trendIndication, enumerated(1)));
    EXPECT_TRUE(holds(emit, ca_id_dmi_backUpObject, encoded(kNameOfSystem)));
    EXPECT_TRUE(holds(emit, ca_id_dmi_perceivedSeverity, enumerated(CA_DMI_MINOR)));
}

// As a get gives them to a manager: a report and a reply carry a value alike.
TEST_F(Emitters, ValuesEncodeByTheirSyntax) {
    // For these string syntaxes the syntax number is also the tag, so the expected octets can be
    // built from it.
    for (const OM_syntax syntax : {4, 6, 7, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        EXPECT_EQ(encode(text(syntax, "1")), toHex(std::string(1, syntax)) + " 01 31");
    EXPECT_EQ(encode(enumerated(300)), "0A 02 01 2C");
    EXPECT_EQ(encode(boolean(true)), "01 01 FF");
    // An encoding is passed on as it stands, here even with an indefinite length.
    EXPECT_EQ(encode(encoded("30 80 00 00")), "30 80 00 00");
    // The first octet of a bit string's value counts the unused bits, from 0 to 7. An empty value
    // goes out with a count of 0, and the count of 8 below is refused.
    EXPECT_EQ(encode(text(OM_S_BIT_STRING, "\x01\xFE")), "03 02 01 FE");
    EXPECT_EQ(encode(text(OM_S_BIT_STRING, "")), "03 01 00");
    // What the stack would have to judge is no value to report.
    EXPECT_EQ(encode(text(OM_S_BIT_STRING, "\x08\xFE")), "code 2");
    // This value announces five octets but has one, and the next has another value after its end.
    // An encoding must be exactly one complete value.
    EXPECT_EQ(encode(encoded("30 05 02")), "code 2");
    EXPECT_EQ(encode(encoded("02 01 05 05 00")), "code 2");
    EXPECT_EQ(encode(text(OM_S_ENCODING_STRING, "")), "code 2");

    // A syntax without an encoding still succeeds: it prints a notice and writes the integer 0.
    testing::internal::CaptureStdout();
    OM_descriptor object{};
    object.type = MP_ATTRIBUTE_VALUE;
    object.syntax = OM_S_OBJECT;
    semtra::Buffer integer;
    EXPECT_EQ(ca_dmi_encode_val(context, &object, integer.address()), OM_SUCCESS);
    EXPECT_EQ(hexOf(integer.get()), "02 01 00");
    // Nine octets show the line break after the eighth, and a null buffer is printed as NULL.
    ca_dmi_printbuf(bufferOf("123456789").get());
    ca_dmi_printbuf(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SYNTAX NOT SUPPORTED YET. Default integer !\nBUFFER IS 9 OCTETS LONG\n\n"
              "0x31\t0x32\t0x33\t0x34\t0x35\t0x36\t0x37\t0x38\t\n0x39\t\n\n\nNULL\n\n\n");
}

// Values are written straight into their buffers, under the codec's own provider and under an
// application's: they give what the tables give, but for a true BOOLEAN, which a get writes FF.
TEST_F(Emitters, ValuesEncodeAsTheTablesDoAtEveryLength) {
    const auto fromTables = [](int32_t type, void* record) {
        semtra::Buffer out;
        EXPECT_EQ(asn_encode(dmi_encode_matrix, dmi_decode_matrix, type, record, out.address()), 0);
        return out;
    };
    // The tables take the number of unused bits from what asn_vbm_pri sets on the buffer, not from
    // the octets.
    const auto tableString = [&](int32_t type, std::string octets, int unusedBits = 0) {
        semtra::Buffer contents = bufferOf(octets);
        asn_vbm_pri(contents.get(), unusedBits);
        return fromTables(type, contents.address());
    };
    const auto tableWord = [&](int32_t type, int32_t word) { return fromTables(type, &word); };

    struct Case {
        Value value;
        semtra::Buffer expected;
    };
    std::vector<Case> cases;
    const std::pair<OM_syntax, int32_t> strings[] = {
        {OM_S_OCTET_STRING, CA_DMI_TYPE_OCTET_STRING},
        {OM_S_OBJECT_IDENTIFIER_STRING, CA_DMI_TYPE_OBJECT_IDENTIFIER},
        {OM_S_PRINTABLE_STRING, CA_DMI_TYPE_PRINTABLE_STRING},
        {OM_S_GRAPHIC_STRING, CA_DMI_TYPE_GRAPHIC_STRING}};
    // Around the one octet of a short length, the long ones, and a buffer's block of 128.
    for (const std::size_t length : {0, 1, 125, 126, 127, 128, 200, 255, 256, 300, 70000}) {
        // A repeating alphabet shows misplaced blocks, which equal octets would hide: position 128
        // holds 'y', not 'a'.
        std::string octets(length, 'a');
        for (std::size_t at = 0; at < length; ++at)
            octets[at] = static_cast<char>('a' + at % 26);
        for (const auto& [syntax, type] : strings)
            cases.push_back({text(syntax, octets), tableString(type, octets)});
        // An empty bit string has no bits to leave unused, so its count must be 0.
        const int unusedBits = length == 0 ? 0 : 3;
        // The descriptor carries the count in front of the octets, whereas the tables are given it
        // separately.
        cases.push_back(
            {text(OM_S_BIT_STRING, std::string(1, static_cast<char>(unusedBits)) + octets),
             tableString(CA_DMI_TYPE_BIT_STRING, octets, unusedBits)});
    }
    // The values on either side of a change in length: 127 and -128 fit one content octet, 128 and
    // -129 need two, and the extremes need four.
    for (const int32_t word : {0, 1, 127, 128, -128, -129, 65535, INT32_MIN, INT32_MAX}) {
        cases.push_back({integer(word), tableWord(CA_DMI_TYPE_INTEGER, word)});
        // An enumeration differs from an integer in its tag alone, so the first octet of the
        // integer's encoding is overwritten.
        semtra::Buffer enumeration = tableWord(CA_DMI_TYPE_INTEGER, word);
        const uint8_t tag = 0x0A;
        asn_wrb(enumeration.get(), &tag, 1);
        cases.push_back({enumerated(word), std::move(enumeration)});
    }
    cases.push_back({boolean(false), tableWord(CA_DMI_TYPE_BOOLEAN, 0)});
    cases.push_back({boolean(true), bufferOf(std::string("\x01\x01\xff", 3))});
    cases.push_back({null(), tableWord(CA_DMI_TYPE_NULL, 0)});

    // The copy has the same functions at another address, so a difference in the results can come
    // from nothing but how the provider is recognised.
    Asn_vbm_table applications = asn_vbm_funcs;
    for (Asn_vbm_table* provider : {&asn_vbm_funcs, &applications}) {
        for (const Case& each : cases) {
            // The provider under test is installed for the encoding alone and taken out again
            // before the result is read, compared and freed.
            asn_vbm_restore(provider);
            semtra::Buffer out;
            Public given(each.value);
            const OM_descriptor* value = given.descriptor();
            EXPECT_EQ(ca_dmi_encode_val(context, value, out.address()), OM_SUCCESS);
            asn_vbm_restore(&asn_vbm_funcs);
            const Asn_buf_cb* made = out.get();
            ASSERT_TRUE(made) << "syntax " << value->syntax << ", " << value->value.string.length;
            EXPECT_TRUE(made->cursor == made->first && made->cursor_offset == made->first->offset)
                << "a new buffer is rewound: syntax " << value->syntax << ", length " << made->size;
            // The number kept with the buffer must agree as well, as comparing the octets would
            // not show a difference there.
            EXPECT_EQ(asn_vbm_pri(out.get(), ASN_PRI_READ),
                      asn_vbm_pri(each.expected.get(), ASN_PRI_READ));
            ASSERT_EQ(semtra::octetsOf(out.get()), semtra::octetsOf(each.expected.get()))
                << "syntax " << value->syntax << ", length " << made->size;
        }
    }
}

TEST_F(Emitters, PackagesAndClasses) {
    OM_string packages{};
    // Begins with a zeroed string, which the first call turns into a set. Each package adds 7
    // octets, so the set's length is 0E after two.
    EXPECT_EQ(ca_dmi_add_package(&ca_id_dmi_modePackage, &packages), 0u);
    EXPECT_EQ(ca_dmi_add_package(&ca_id_dmi_duration, &packages), 0u);
    EXPECT_EQ(toHex(xom::view(packages)), "31 0E 06 05 59 03 02 04 1A 06 05 59 03 02 04 0A");
    // Cuts off the second package, while the set's header still announces 14 octets and only 7
    // follow. The call must refuse the mismatch and leave the string as it was.
    packages.length = 9;
    EXPECT_EQ(ca_dmi_add_package(&ca_id_dmi_duration, &packages), 2u);
    EXPECT_EQ(toHex(xom::view(packages)), "31 0E 06 05 59 03 02 04 1A");
    ca_xom_strfree(&packages);

    // The form decides the tag: a global class goes out under 80 with its object identifier, a
    // local one under 81 with its number.
    for (const auto& [id, hex] : {std::pair{Agent::systemClass.classId, "80 05 59 03 02 03 0D"},
                                  {xom::integer(MP_LOCAL_FORM, 7), "81 01 07"}}) {
        OM_descriptor encoding{};
        EXPECT_EQ(ca_dmi_encode_objectClass(&id, &encoding), 0u);
        EXPECT_EQ(toHex(xom::view(encoding.value.string)), hex);
        // The encoding is allocated for the caller, who has to free it on each pass.
        ca_xom_strfree(&encoding.value.string);
    }
}

} // namespace
} // namespace test
