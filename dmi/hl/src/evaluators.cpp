// Filter items on the attributes of the library's notifications.
#include "ca/kit/substring_components.h"
#include "dmi/hl/src/support.h"
#include "usr_caDmi.h"

#include <string>
#include <string_view>

using namespace semtra;

namespace {

// One filter item, and where its outcome goes.
struct Item {
    const OM_descriptor* asserted;
    OM_type type;
    int* result;

    bool has(OM_syntax syntax) const { return asserted && xom::syntaxOf(*asserted) == syntax; }

    bool isNumber(OM_syntax syntax, OM_integer number) const {
        return has(syntax) && asserted->value.integer == number;
    }

    bool isString(OM_syntax syntax, const OM_string& octets) const {
        return has(syntax) && xom::view(asserted->value.string) == xom::view(octets);
    }

    // An attribute that the notification does not carry is neither present nor equal. Only a
    // text is matched by substrings.
    OM_return_code decide(bool carried, bool equal) const {
        *result = carried && (type == MP_PRESENT || (type != MP_SUBSTRINGS && equal));
        return OM_SUCCESS;
    }

    // A GraphicString: equality, or the components of a substrings item, of that syntax too.
    OM_return_code decideText(bool carried, std::string_view text) const {
        if (type != MP_SUBSTRINGS)
            return decide(carried, isString(OM_S_GRAPHIC_STRING, xom::asString(text)));
        bool misfit = false; // A component of another syntax matches nothing.
        *result = carried && quaro::matchSubstringComponents(asserted, OM_S_GRAPHIC_STRING,
                                                             xom::asString(text), misfit);
        return OM_SUCCESS;
    }

    OM_return_code decideNumber(bool carried, OM_integer number) const {
        return decide(carried,
                      isNumber(OM_S_INTEGER, number) || isNumber(OM_S_ENUMERATION, number));
    }
};

template <typename Info>
const Info& informationOf(const ca_dmi_event_info_t* event) {
    return *static_cast<const Info*>(event->information);
}

std::string octetsOf(const Asn_buf_cb* buffer) {
    std::string octets;
    for (const Asn_buf_frag* part = buffer ? buffer->first : nullptr; part; part = part->next)
        octets.append(reinterpret_cast<const char*>(part->data) + part->offset, part->length);
    return octets;
}

template <typename Info>
OM_return_code textOf(ca_dmi_event_info_t* event, OM_descriptor* asserted, OM_type type,
                      int* result) {
    const auto& info = informationOf<Info>(event);
    return Item{asserted, type, result}.decideText(info.additionalTextPresent,
                                                   octetsOf(info.additionalText));
}

} // namespace

OM_return_code ca_valid_dmi_g_present(ca_context_t*, OM_type itemType) {
    return itemType == MP_PRESENT ? OM_SUCCESS : OM_FUNCTION_DECLINED;
}

OM_return_code ca_valid_dmi_g_equalityPresent(ca_context_t* context, OM_type itemType) {
    return itemType == MP_EQUALITY ? OM_SUCCESS : ca_valid_dmi_g_present(context, itemType);
}

OM_return_code ca_eval_objectInfo_sourceIndicator(ca_context_t*, ca_dmi_event_info_t* event,
                                                  OM_descriptor* asserted, OM_type type,
                                                  int* result) {
    const auto& info = informationOf<ca_dmi_objectInfo_t>(event);
    return Item{asserted, type, result}.decideNumber(info.sourceIndicatorPresent,
                                                     info.sourceIndicator);
}

OM_return_code ca_eval_objectInfo_notificationIdentifier(ca_context_t*, ca_dmi_event_info_t* event,
                                                         OM_descriptor* asserted, OM_type type,
                                                         int* result) {
    const auto& info = informationOf<ca_dmi_objectInfo_t>(event);
    return Item{asserted, type, result}.decideNumber(info.notificationIdentifierPresent,
                                                     info.notificationIdentifier);
}

OM_return_code ca_eval_attributeValueChange_sourceIndicator(ca_context_t*,
                                                            ca_dmi_event_info_t* event,
                                                            OM_descriptor* asserted, OM_type type,
                                                            int* result) {
    const auto& info = informationOf<ca_dmi_changeInfo_t>(event);
    return Item{asserted, type, result}.decideNumber(info.sourceIndicatorPresent,
                                                     info.sourceIndicator);
}

OM_return_code ca_eval_attributeValueChange_notificationIdentifier(ca_context_t*,
                                                                   ca_dmi_event_info_t* event,
                                                                   OM_descriptor* asserted,
                                                                   OM_type type, int* result) {
    const auto& info = informationOf<ca_dmi_changeInfo_t>(event);
    return Item{asserted, type, result}.decideNumber(info.notificationIdentifierPresent,
                                                     info.notificationIdentifier);
}

OM_return_code ca_eval_attributeValueChange_attrValChngDef(ca_context_t*, ca_dmi_event_info_t*,
                                                           OM_descriptor* asserted, OM_type type,
                                                           int* result) {
    return Item{asserted, type, result}.decide(true, true);
}

OM_return_code ca_eval_alarmInfo_probableCause(ca_context_t*, ca_dmi_event_info_t* event,
                                               OM_descriptor* asserted, OM_type type, int* result) {
    const auto& alarm = informationOf<ca_dmi_alarm_t>(event);
    const Item item{asserted, type, result};
    return item.decide(
        true, isDotted(alarm.probableCause)
                  ? item.isString(OM_S_OBJECT_IDENTIFIER_STRING, alarm.probableCauseEncoding)
                  : item.isNumber(OM_S_INTEGER, localFormOf(alarm.probableCause)));
}

OM_return_code ca_eval_alarmInfo_perceivedSeverity(ca_context_t*, ca_dmi_event_info_t* event,
                                                   OM_descriptor* asserted, OM_type type,
                                                   int* result) {
    const auto& alarm = informationOf<ca_dmi_alarm_t>(event);
    const Item item{asserted, type, result};
    return item.decide(true, item.isNumber(OM_S_ENUMERATION, alarm.perceivedSeverity));
}

OM_return_code ca_eval_alarmInfo_backedUpStatus(ca_context_t*, ca_dmi_event_info_t* event,
                                                OM_descriptor* asserted, OM_type type,
                                                int* result) {
    const auto& alarm = informationOf<ca_dmi_alarm_t>(event);
    const Item item{asserted, type, result};
    const bool backedUp = alarm.backedUpStatus == OM_TRUE;
    return item.decide(alarm.backedUpStatusPresent,
                       item.has(OM_S_BOOLEAN) && (asserted->value.boolean != 0) == backedUp);
}

OM_return_code ca_eval_alarmInfo_backUpObject(ca_context_t*, ca_dmi_event_info_t* event,
                                              OM_descriptor* asserted, OM_type type, int* result) {
    const auto& alarm = informationOf<ca_dmi_alarm_t>(event);
    const Item item{asserted, type, result};
    return item.decide(alarm.backUpObject != nullptr,
                       item.isString(OM_S_ENCODING_STRING, alarm.backUpObjectEncoding));
}

OM_return_code ca_eval_alarmInfo_trendIndication(ca_context_t*, ca_dmi_event_info_t* event,
                                                 OM_descriptor* asserted, OM_type type,
                                                 int* result) {
    const auto& alarm = informationOf<ca_dmi_alarm_t>(event);
    const Item item{asserted, type, result};
    return item.decide(alarm.trendIndication >= 0,
                       item.isNumber(OM_S_ENUMERATION, alarm.trendIndication));
}

OM_return_code ca_eval_objectInfo_additionalText(ca_context_t*, ca_dmi_event_info_t* event,
                                                 OM_descriptor* asserted, OM_type type,
                                                 int* result) {
    return textOf<ca_dmi_objectInfo_t>(event, asserted, type, result);
}

OM_return_code ca_eval_attributeValueChange_additionalText(ca_context_t*,
                                                           ca_dmi_event_info_t* event,
                                                           OM_descriptor* asserted, OM_type type,
                                                           int* result) {
    return textOf<ca_dmi_changeInfo_t>(event, asserted, type, result);
}

OM_return_code ca_eval_alarmInfo_additionalText(ca_context_t*, ca_dmi_event_info_t* event,
                                                OM_descriptor* asserted, OM_type type,
                                                int* result) {
    const auto& alarm = informationOf<ca_dmi_alarm_t>(event);
    const Item item{asserted, type, result};
    return item.decideText(alarm.additionalText != nullptr,
                           alarm.additionalText ? alarm.additionalText : "");
}
