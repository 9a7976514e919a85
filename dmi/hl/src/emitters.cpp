// The emitters of X.730 to X.733. A notification can cause others before it returns, so all that
// an emitter builds lives on its stack. A record only borrows the caller's lists, and is encoded
// without being consumed: an encoding that fails halfway leaves the caller its list as it was.
#include "dmi/hl/src/change_list.h"
#include "dmi/hl/src/info_encoding.h"
#include "dmi/hl/src/record.h"
#include "dmi/hl/src/support.h"
#include "dmi/libasn1/src/encoder.h"

using namespace semtra;

namespace {

struct Traces {
    const char* noMemory;
    const char* notEncoded;
};

constexpr Traces kObjectTraces{"malloc fails for object info", "fails to encode object info"};
constexpr Traces kChangeTraces{"malloc fails for change info",
                               "fails to encode AttributeValueChangeInfo"};
constexpr Traces kAlarmTraces{"malloc fails for alarm info", "fails to encode alarm info"};

// A caller's list that a record holds for its encoding, and gives back unreleased.
template <typename Node>
class Lent {
public:
    explicit Lent(Node*& link) : link_(link) {}
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    ~Lent() { link_ = nullptr; }

private:
    Node*& link_;
};

// The information of an object or change notification. Of all that it holds, it owns only its
// additional text: the caller's list is lent.
template <typename Value, ca_dmi_type_index Type>
class Described {
public:
    static constexpr ca_dmi_type_index type = Type;

    Value& operator*() { return value_; }
    Value* operator->() { return &value_; }

    // The components that ObjectInfo and AttributeValueChangeInfo have in common.
    void describe(OM_enumeration sourceIndicator, OM_integer notificationId, const char* text) {
        value_.sourceIndicatorPresent = sourceIndicator >= 0;
        value_.sourceIndicator = std::max(sourceIndicator, 0);
        value_.notificationIdentifierPresent = notificationId >= 0;
        value_.notificationIdentifier = std::max(notificationId, 0);
        value_.additionalTextPresent = text != nullptr;
        if (text && !text_.assign(text))
            throw std::bad_alloc();
        value_.additionalText = text_.get();
    }

private:
    Value value_{};
    Buffer text_;
};

// The information of object and change notifications has an encoder of its own; the other kinds
// take the tables.
template <typename Value, ca_dmi_type_index Type>
std::optional<std::span<uint8_t>> encodingOf(Described<Value, Type>& info,
                                             std::span<uint8_t> scratch, std::string& overflow) {
    return encodeInfo(*info, scratch, overflow);
}

template <typename Info>
std::optional<std::span<uint8_t>> encodingOf(Info& info, std::span<uint8_t> scratch,
                                             std::string& overflow) {
    return encodeCopying(dmi_encode_matrix, dmi_decode_matrix, Info::type, &*info, scratch,
                         overflow);
}

struct Emission {
    ca_context_t* context;
    ca_gdmo_notif_t* notification;
    void* usrRef;
    const Traces& traces;

    // `build` fills the record, and `information` is what the evaluators of filters get to see.
    template <typename Info, typename Build>
    OM_return_code run(Info& info, void* information, Build build) const {
        const OM_return_code built = guarded(build);
        if (built == OM_MEMORY_INSUFFICIENT)
            return failure(context, traces.noMemory, built);
        if (built != OM_SUCCESS)
            return built;

        uint8_t scratch[kEncodingScratchSize];
        std::string overflow;
        std::optional<std::span<uint8_t>> encoding;
        try {
            encoding = encodingOf(info, scratch, overflow);
        } catch (const std::bad_alloc&) {
            return OM_FUNCTION_DECLINED;
        }
        return encoding ? handOff(information, *encoding) : failure(context, traces.notEncoded);
    }

    OM_return_code handOff(void* information, std::span<uint8_t> encoding) const {
        ca_dmi_event_info_t event{information, static_cast<OM_sint32>(encoding.size()),
                                  reinterpret_cast<char*>(encoding.data()), notification};
        OM_descriptor eventInfo{OM_NO_MORE_TYPES, CA_DMI_S_EVENT_INFO, {{0, &event}}};
        return ca_notifyUsrRef(context, &notification->eventType, &eventInfo, usrRef);
    }
};

OM_return_code emitSingle(ca_context_t* context, ca_gdmo_notif_t* notification, void* usrRef,
                          OM_enumeration sourceIndicator, OM_integer notificationId,
                          const char* text, ca_ident_t* attribute, const OM_descriptor* oldValue,
                          const OM_descriptor* newValue) {
    ChangeList change;
    if (const OM_return_code code = change.add(context, attribute, oldValue, newValue))
        return code;
    return change.emit(context, notification, usrRef, sourceIndicator, notificationId, text);
}

} // namespace

OM_return_code ca_dmi_objectInfoNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                      void* usrRef, OM_enumeration sourceIndicator,
                                      OM_integer notificationId, const char* text) {
    Described<ca_dmi_objectInfo_t, CA_DMI_TYPE_OBJECT_INFO> info;
    return Emission{context, notification, usrRef, kObjectTraces}.run(info, &*info, [&] {
        info.describe(sourceIndicator, notificationId, text);
        return OM_SUCCESS;
    });
}

OM_return_code ca_dmi_changeNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                  void* usrRef, OM_enumeration sourceIndicator,
                                  OM_integer notificationId, char* changes, const char* text) {
    if (!changes)
        return failure(context, "attributeValueChangeDefinition required");
    Described<ca_dmi_changeInfo_t, CA_DMI_TYPE_CHANGE_INFO> info;
    const OM_return_code code =
        Emission{context, notification, usrRef, kChangeTraces}.run(info, &*info, [&] {
            info.describe(sourceIndicator, notificationId, text);
            info->changeDefinition = changesOf(changes);
            return OM_SUCCESS;
        });
    return code == OM_SUCCESS ? ca_dmi_freeAttrChngLst(context, changes) : code;
}

OM_return_code ca_dmi_alarmInfoNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                     void* usrRef, ca_dmi_alarm_t* alarm) {
    if (!alarm)
        return failure(context, "ALARM INFO: probable cause is missing");
    AlarmInfo info;
    const Lent changes(info->stateChangeDefinition);
    const Lent attributes(info->monitoredAttributes);
    const OM_return_code code = Emission{context, notification, usrRef, kAlarmTraces}.run(
        info, alarm, [&] { return ca_dmi_buildAlarmInfo(context, alarm, &*info); });
    ca_xom_strfree(&alarm->probableCauseEncoding);
    ca_xom_strfree(&alarm->backUpObjectEncoding);
    if (code == OM_SUCCESS) {
        ca_dmi_freeAttrChngLst(context, std::exchange(alarm->stateChangeDefinition, nullptr));
        ca_dmi_freeAttrLst(context, std::exchange(alarm->monitoredAttributes, nullptr));
    }
    return code;
}

OM_return_code ca_dmi_objCreNotif(ca_context_t* context, void* usrRef, OM_enumeration source,
                                  OM_boolean, OM_integer id, const char* text) {
    return ca_dmi_objectInfoNotif(context, clas_p_objectCreation, usrRef, source, id, text);
}

OM_return_code ca_dmi_objDelNotif(ca_context_t* context, void* usrRef, OM_enumeration source,
                                  OM_boolean, OM_integer id, const char* text) {
    return ca_dmi_objectInfoNotif(context, clas_p_objectDeletion, usrRef, source, id, text);
}

OM_return_code ca_dmi_attrValChngNotif(ca_context_t* context, void* usrRef, OM_enumeration source,
                                       OM_integer id, char* changes, const char* text) {
    return ca_dmi_changeNotif(context, clas_p_attributeValueChange, usrRef, source, id, changes,
                              text);
}

OM_return_code ca_dmi_attrValChngNotifSingle(ca_context_t* context, void* usrRef,
                                             OM_enumeration source, OM_integer id, const char* text,
                                             ca_ident_t* attribute, const OM_descriptor* oldValue,
                                             const OM_descriptor* newValue) {
    return emitSingle(context, clas_p_attributeValueChange, usrRef, source, id, text, attribute,
                      oldValue, newValue);
}

OM_return_code ca_dmi_stateChngNotif(ca_context_t* context, void* usrRef, OM_enumeration source,
                                     OM_integer id, char* changes, const char* text) {
    return ca_dmi_changeNotif(context, clas_p_stateChange, usrRef, source, id, changes, text);
}

OM_return_code ca_dmi_stateChngNotifSingle(ca_context_t* context, void* usrRef,
                                           OM_enumeration source, OM_integer id, const char* text,
                                           ca_ident_t* attribute, const OM_descriptor* oldValue,
                                           const OM_descriptor* newValue) {
    return emitSingle(context, clas_p_stateChange, usrRef, source, id, text, attribute, oldValue,
                      newValue);
}

OM_return_code ca_dmi_relChngNotif(ca_context_t* context, void* usrRef, OM_enumeration source,
                                   OM_integer id, char* changes, const char* text) {
    return ca_dmi_changeNotif(context, clas_p_relationChange, usrRef, source, id, changes, text);
}

OM_return_code ca_dmi_relChngNotifSingle(ca_context_t* context, void* usrRef, OM_enumeration source,
                                         OM_integer id, const char* text, ca_ident_t* attribute,
                                         const OM_descriptor* oldValue,
                                         const OM_descriptor* newValue) {
    return emitSingle(context, clas_p_relationChange, usrRef, source, id, text, attribute, oldValue,
                      newValue);
}

OM_return_code ca_dmi_commsAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm) {
    return ca_dmi_alarmInfoNotif(context, clas_p_commsAlarm, usrRef, alarm);
}

OM_return_code ca_dmi_envAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm) {
    return ca_dmi_alarmInfoNotif(context, clas_p_envAlarm, usrRef, alarm);
}

OM_return_code ca_dmi_equipAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm) {
    return ca_dmi_alarmInfoNotif(context, clas_p_equipAlarm, usrRef, alarm);
}

OM_return_code ca_dmi_procErrAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm) {
    return ca_dmi_alarmInfoNotif(context, clas_p_procErrAlarm, usrRef, alarm);
}

OM_return_code ca_dmi_qualOfSvceAlrmNotif(ca_context_t* context, void* usrRef,
                                          ca_dmi_alarm_t* alarm) {
    return ca_dmi_alarmInfoNotif(context, clas_p_qualSvceAlarm, usrRef, alarm);
}
