// The records of lists, thresholds and alarms, built from what the caller describes.
#include "dmi/hl/src/change_list.h"
#include "dmi/hl/src/record.h"
#include "dmi/hl/src/support.h"
#include "dmi/libasn1/src/provider.h"

using namespace semtra;

namespace {

OM_return_code fill(Asn_buf_cb*& buffer, std::string_view octets) {
    return makeBuffer(buffer, octets) ? OM_SUCCESS : OM_MEMORY_INSUFFICIENT;
}

OM_return_code buildProbableCause(ca_dmi_alarm_t& alarm, ca_dmi_form_t& record) {
    if (!isDotted(alarm.probableCause)) {
        record.choice = CA_DMI_LOCAL_FORM;
        record.value.localForm = localFormOf(alarm.probableCause);
        return OM_SUCCESS;
    }
    OM_descriptor identifier{};
    if (const OM_return_code code = ca_encodeOID(alarm.probableCause, &identifier))
        return code;
    alarm.probableCauseEncoding = identifier.value.string;
    record.choice = CA_DMI_GLOBAL_FORM;
    return fill(record.value.globalForm, xom::view(alarm.probableCauseEncoding));
}

OM_return_code buildBackUp(ca_context_t* context, ca_dmi_alarm_t& alarm,
                           ca_dmi_alarmInfo_t& record) {
    if (alarm.backedUpStatusPresent) {
        record.backedUpStatusPresent = 1;
        record.backedUpStatus = alarm.backedUpStatus == OM_TRUE;
    }
    if (!alarm.backUpObject)
        return OM_SUCCESS;
    OM_descriptor name{};
    if (const OM_return_code code = ca_dmi_encode_moi_usrRef(context, alarm.backUpObject, &name))
        return code;
    alarm.backUpObjectEncoding = name.value.string;
    record.backUpObjectPresent = name.value.string.length != 0;
    return fill(record.backUpObject, xom::view(alarm.backUpObjectEncoding));
}

// The codec's own buffers go back to their pools at once; an application's through its provider.
void release(Asn_buf_cb*& buffer) {
    if (asn_mem_prov == &asn_vbm_funcs)
        asn_relb(&buffer);
    else
        provider::release(buffer);
}

// A change that is being built, freed with what it holds unless it joins a list.
struct ChangeNode {
    ChangeNode() = default;
    ChangeNode(const ChangeNode&) = delete;
    ChangeNode& operator=(const ChangeNode&) = delete;
    ~ChangeNode() { ca_dmi_freeAttrChngLst(nullptr, reinterpret_cast<char*>(node)); }

    ca_dmi_attrChng_t* node = nullptr;
};

} // namespace

OM_return_code ca_buildAttributeId(ca_context_t*, ca_ident_t* attribute,
                                   ca_dmi_attributeId_t* record) {
    if (!attribute)
        return OM_FUNCTION_DECLINED;
    if (const OM_return_code code = encodeOnce(*attribute))
        return code;
    if (attribute->priv.type == MP_GLOBAL_FORM) {
        record->choice = CA_DMI_GLOBAL_FORM;
        return fill(record->value.globalForm, xom::view(attribute->priv.value.string));
    }
    record->choice = CA_DMI_LOCAL_FORM;
    record->value.localForm = attribute->priv.value.integer;
    return OM_SUCCESS;
}

namespace {

bool sameOctets(Asn_buf_cb* a, Asn_buf_cb* b) {
    const auto first = provider::read(a);
    const auto second = provider::read(b);
    return first && second && *first == *second;
}

// Selector 0 stands for the global form, as in ca_dmi_freeAttrChngLst.
bool sameAttribute(const ca_dmi_attributeId_t& a, const ca_dmi_attributeId_t& b) {
    const bool local = a.choice == CA_DMI_LOCAL_FORM;
    if (local != (b.choice == CA_DMI_LOCAL_FORM))
        return false;
    return local ? a.value.localForm == b.value.localForm
                 : sameOctets(a.value.globalForm, b.value.globalForm);
}

// The entry for the attribute of `change`, and the link that leads to it; or null.
ca_dmi_attrChng_t** findChange(char** list, const ca_dmi_attrChng_t& change) {
    auto** link = reinterpret_cast<ca_dmi_attrChng_t**>(list);
    for (; *link; link = &(*link)->next)
        if (sameAttribute((*link)->attributeId, change.attributeId))
            return link;
    return nullptr;
}

// Fills the change and puts it in front of the list; `merge` first looks for an entry of the
// same attribute to give the new value instead.
OM_return_code addChange(ca_context_t* context, char** list, ca_ident_t* attribute,
                         const OM_descriptor* oldValue, const OM_descriptor* newValue, bool merge) {
    ChangeNode single;
    ca_dmi_attrChng_t& change = insertNode(single.node);
    OM_return_code code = ca_buildAttributeId(context, attribute, &change.attributeId);
    if (code == OM_SUCCESS)
        code = ca_dmi_encode_val(context, newValue, &change.newAttributeValue);
    if (code != OM_SUCCESS)
        return code;
    if (ca_dmi_attrChng_t** link = merge ? findChange(list, change) : nullptr) {
        ca_dmi_attrChng_t& entry = **link;
        std::swap(entry.newAttributeValue, change.newAttributeValue);
        // Back to the value from before the request: the entry is freed with the change.
        if (entry.oldAttributeValuePresent &&
            sameOctets(entry.oldAttributeValue, entry.newAttributeValue)) {
            *link = entry.next;
            entry.next = nullptr;
            single.node->next = &entry;
        }
        return OM_SUCCESS;
    }
    change.oldAttributeValuePresent = oldValue != nullptr;
    if (oldValue)
        code = ca_dmi_encode_val(context, oldValue, &change.oldAttributeValue);
    if (code == OM_SUCCESS) {
        change.next = changesOf(*list);
        *list = reinterpret_cast<char*>(std::exchange(single.node, nullptr));
    }
    return code;
}

} // namespace

OM_return_code ca_dmi_bldAttrChngLst(ca_context_t* context, char** list, ca_ident_t* attribute,
                                     const OM_descriptor* oldValue, const OM_descriptor* newValue) {
    return guarded([&] { return addChange(context, list, attribute, oldValue, newValue, false); });
}

OM_return_code ca_dmi_noteAttrChng(ca_context_t* context, char** list, ca_ident_t* attribute,
                                   const OM_descriptor* oldValue, const OM_descriptor* newValue) {
    return guarded([&] { return addChange(context, list, attribute, oldValue, newValue, true); });
}

OM_return_code ca_dmi_bldAttrLst(ca_context_t* context, ca_dmi_attr_t** list, ca_ident_t* attribute,
                                 const OM_descriptor* value) {
    return guarded([&] {
        Record<ca_dmi_attr_t*, CA_DMI_TYPE_ATTRIBUTE_LIST> single;
        ca_dmi_attr_t& entry = insertNode(*single);
        OM_return_code code = ca_buildAttributeId(context, attribute, &entry.attributeId);
        if (code == OM_SUCCESS)
            code = ca_dmi_encode_val(context, value, &entry.attributeValue);
        if (code == OM_SUCCESS) {
            entry.next = *list;
            *list = std::exchange(*single, nullptr);
        }
        return code;
    });
}

// What the walk of its type releases, written out for the list that each change notification
// frees: selector 0 stands for the first alternative, the global form.
OM_return_code ca_dmi_freeAttrChngLst(ca_context_t*, char* list) {
    for (ca_dmi_attrChng_t* change = changesOf(list); change;) {
        ca_dmi_attrChng_t* const next = change->next;
        if (change->attributeId.choice == 0 || change->attributeId.choice == CA_DMI_GLOBAL_FORM)
            release(change->attributeId.value.globalForm);
        if (change->oldAttributeValuePresent)
            release(change->oldAttributeValue);
        release(change->newAttributeValue);
        void* node = change;
        asn_freemem(&node, sizeof *change);
        change = next;
    }
    return OM_SUCCESS;
}

OM_return_code ca_dmi_freeAttrLst(ca_context_t*, ca_dmi_attr_t* list) {
    dmi_free_record(CA_DMI_TYPE_ATTRIBUTE_LIST, &list);
    return OM_SUCCESS;
}

OM_return_code ca_buildObservedValue(ca_context_t*, const ca_dmi_observed_t* observed,
                                     ca_dmi_observedValue_t* record) {
    if (observed->syntax == OM_S_INTEGER) {
        record->choice = CA_DMI_OBSERVED_INTEGER;
        record->value.integer = observed->value.integer;
    } else {
        record->choice = CA_DMI_OBSERVED_REAL;
        record->value.real = observed->value.real;
    }
    return OM_SUCCESS;
}

OM_return_code ca_buildThresLevelInd(ca_context_t* context, const ca_dmi_level_t* level,
                                     ca_dmi_thresholdLevelInd_t* record) {
    const bool up = level->choice == CA_DMI_LEVEL_UP;
    record->choice = up ? CA_DMI_LEVEL_UP : CA_DMI_LEVEL_DOWN;
    ca_buildObservedValue(context, &level->high, &record->high);
    record->lowPresent = !up || level->lowPresent;
    if (record->lowPresent)
        ca_buildObservedValue(context, &level->low, &record->low);
    return OM_SUCCESS;
}

OM_return_code ca_dmi_buildThresInfo(ca_context_t* context, const ca_dmi_threshold_t* threshold,
                                     ca_dmi_thresholdInfo_t* record) {
    if (!threshold->triggeredThreshold)
        return failure(context, "THRESHOLD INFO: id is missing");
    if (const OM_return_code code = ca_buildAttributeId(context, threshold->triggeredThreshold,
                                                        &record->triggeredThreshold))
        return code;
    ca_buildObservedValue(context, &threshold->observedValue, &record->observedValue);
    if (threshold->thresholdLevelPresent) {
        ca_buildThresLevelInd(context, &threshold->thresholdLevel, &record->thresholdLevel);
        record->thresholdLevelPresent = 1;
    }
    if (!threshold->armTimePresent || threshold->armTime[0] == '\0')
        return OM_SUCCESS;
    record->armTimePresent = 1;
    const auto& time = threshold->armTime;
    return fill(record->armTime, {time, std::find(time, std::end(time), '\0')});
}

OM_return_code ca_dmi_buildAlarmInfo(ca_context_t* context, ca_dmi_alarm_t* alarm,
                                     ca_dmi_alarmInfo_t* record) {
    alarm->probableCauseEncoding = alarm->backUpObjectEncoding = {};
    if (!alarm->probableCause)
        return failure(context, "ALARM INFO: probable cause is missing");
    if (const OM_return_code code = buildProbableCause(*alarm, record->probableCause))
        return code;
    record->perceivedSeverity = alarm->perceivedSeverity;
    if (const OM_return_code code = buildBackUp(context, *alarm, *record))
        return code;
    if (alarm->trendIndication >= 0) {
        record->trendIndicationPresent = 1;
        record->trendIndication = alarm->trendIndication;
    }
    if (alarm->thresholdInfoPresent) {
        // Present already, so that what a failure leaves in it is released.
        record->thresholdInfoPresent = 1;
        if (const OM_return_code code =
                ca_dmi_buildThresInfo(context, &alarm->thresholdInfo, &record->thresholdInfo))
            return code;
    }
    record->stateChangeDefinition = changesOf(alarm->stateChangeDefinition);
    record->stateChangeDefinitionPresent = alarm->stateChangeDefinition != nullptr;
    record->monitoredAttributes = alarm->monitoredAttributes;
    record->monitoredAttributesPresent = alarm->monitoredAttributes != nullptr;
    record->additionalTextPresent = alarm->additionalText != nullptr;
    return alarm->additionalText ? fill(record->additionalText, alarm->additionalText) : OM_SUCCESS;
}

OM_return_code ca_dmi_freeAttrId(ca_dmi_attributeId_t* record) {
    if (record->choice == CA_DMI_GLOBAL_FORM)
        asn_relb(&record->value.globalForm);
    return OM_SUCCESS;
}

OM_return_code ca_dmi_freeThresInfo(ca_dmi_thresholdInfo_t* record) {
    if (record->armTimePresent)
        asn_relb(&record->armTime);
    return ca_dmi_freeAttrId(&record->triggeredThreshold);
}

OM_return_code ca_dmi_freeAlarmInfo(ca_dmi_alarmInfo_t* record) {
    if (record->backUpObjectPresent)
        asn_relb(&record->backUpObject);
    if (record->thresholdInfoPresent)
        ca_dmi_freeThresInfo(&record->thresholdInfo);
    if (record->additionalTextPresent)
        asn_relb(&record->additionalText);
    return ca_dmi_freeAttrId(&record->probableCause);
}
