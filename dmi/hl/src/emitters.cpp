// The emitters of X.730 to X.733. A notification can cause others before it returns, so all that
// an emitter builds lives on its stack. The encoder consumes what it is given and may fail
// halfway: it only ever gets copies of the caller's lists.
#include "dmi/hl/src/change_list.h"
#include "dmi/hl/src/record.h"
#include "dmi/hl/src/support.h"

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

Asn_buf_cb* copyOf(std::string_view octets) {
    Asn_buf_cb* copy = nullptr;
    if (!makeBuffer(copy, octets))
        throw std::bad_alloc();
    return copy;
}

ca_dmi_attributeId_t copyOf(ca_dmi_attributeId_t identifier) {
    if (identifier.choice == CA_DMI_GLOBAL_FORM)
        identifier.value.globalForm = copyOf(octetsOf(identifier.value.globalForm));
    return identifier;
}

void copyValues(const ca_dmi_attrChng_t& original, ca_dmi_attrChng_t& copy) {
    copy.oldAttributeValuePresent = original.oldAttributeValuePresent;
    if (original.oldAttributeValuePresent)
        copy.oldAttributeValue = copyOf(octetsOf(original.oldAttributeValue));
    copy.newAttributeValue = copyOf(octetsOf(original.newAttributeValue));
}

void copyValues(const ca_dmi_attr_t& original, ca_dmi_attr_t& copy) {
    copy.attributeValue = copyOf(octetsOf(original.attributeValue));
}

template <typename Node>
void copyList(const Node* original, Node*& head) {
    for (Appender list(head); original; original = original->next) {
        Node& copy = list.add();
        copy.attributeId = copyOf(original->attributeId);
        copyValues(*original, copy);
    }
}

// The components that ObjectInfo and AttributeValueChangeInfo have in common.
template <typename Info>
void describe(Info& info, OM_enumeration sourceIndicator, OM_integer notificationId,
              const char* text) {
    info.sourceIndicatorPresent = sourceIndicator >= 0;
    info.sourceIndicator = std::max(sourceIndicator, 0);
    info.notificationIdentifierPresent = notificationId >= 0;
    info.notificationIdentifier = std::max(notificationId, 0);
    info.additionalTextPresent = text != nullptr;
    info.additionalText = copyOf(text ? text : "");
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

        std::optional<std::string> encoding;
        try {
            encoding = info.encode();
        } catch (const std::bad_alloc&) {
            return OM_FUNCTION_DECLINED;
        }
        return encoding ? handOff(information, *encoding) : failure(context, traces.notEncoded);
    }

    OM_return_code handOff(void* information, std::string& encoding) const {
        ca_dmi_event_info_t event{information, static_cast<OM_sint32>(encoding.size()),
                                  encoding.data(), notification};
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
    ObjectInfo info;
    return Emission{context, notification, usrRef, kObjectTraces}.run(info, &*info, [&] {
        describe(*info, sourceIndicator, notificationId, text);
        return OM_SUCCESS;
    });
}

OM_return_code ca_dmi_changeNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                  void* usrRef, OM_enumeration sourceIndicator,
                                  OM_integer notificationId, char* changes, const char* text) {
    if (!changes)
        return failure(context, "attributeValueChangeDefinition required");
    ChangeInfo info;
    const OM_return_code code =
        Emission{context, notification, usrRef, kChangeTraces}.run(info, &*info, [&] {
            describe(*info, sourceIndicator, notificationId, text);
            copyList(changesOf(changes), info->changeDefinition);
            return OM_SUCCESS;
        });
    return code == OM_SUCCESS ? ca_dmi_freeAttrChngLst(context, changes) : code;
}

OM_return_code ca_dmi_alarmInfoNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                     void* usrRef, ca_dmi_alarm_t* alarm) {
    if (!alarm)
        return failure(context, "ALARM INFO: probable cause is missing");
    AlarmInfo info;
    const OM_return_code code =
        Emission{context, notification, usrRef, kAlarmTraces}.run(info, alarm, [&] {
            const OM_return_code built = ca_dmi_buildAlarmInfo(context, alarm, &*info);
            const auto* changes = std::exchange(info->stateChangeDefinition, nullptr);
            const auto* attributes = std::exchange(info->monitoredAttributes, nullptr);
            copyList(changes, info->stateChangeDefinition);
            copyList(attributes, info->monitoredAttributes);
            return built;
        });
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
