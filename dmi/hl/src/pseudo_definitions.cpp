// The notifications that the library emits, and the attributes that a filter can test on them.
#include "usr_caDmi.h"

namespace {

// The definitions in this unnamed namespace pair an attribute's identifier with the function that
// evaluates it in one type of record. The same identifier therefore appears again further on with
// another evaluator: here for ObjectInfo, below for AttributeValueChangeInfo and the alarms. Other
// files reach these objects only through the pointer lists that follow.
ca_notif_attribute_t att_objectInfo_sourceIndicator{&ca_id_dmi_sourceIndicator,
                                                    ca_eval_objectInfo_sourceIndicator};
ca_notif_attribute_t att_objectInfo_notificationIdentifier{
    &ca_id_dmi_notificationIdentifier, ca_eval_objectInfo_notificationIdentifier};

ca_notif_attribute_t att_objectInfo_additionalText{&ca_id_dmi_additionalText,
                                                   ca_eval_objectInfo_additionalText};

ca_notif_attribute_t att_attributeValueChange_sourceIndicator{
    &ca_id_dmi_sourceIndicator, ca_eval_attributeValueChange_sourceIndicator};
ca_notif_attribute_t att_attributeValueChange_notificationIdentifier{
    &ca_id_dmi_notificationIdentifier, ca_eval_attributeValueChange_notificationIdentifier};
// Only the attribute value change entries include the change definition; the object and alarm
// entries have no counterpart.
ca_notif_attribute_t att_attributeValueChange__attrValChngDef{
    &ca_id_dmi_attrValChngDef, ca_eval_attributeValueChange_attrValChngDef};

ca_notif_attribute_t att_attributeValueChange_additionalText{
    &ca_id_dmi_additionalText, ca_eval_attributeValueChange_additionalText};

ca_notif_attribute_t att_alarmInfo_probableCause{&ca_id_dmi_probableCause,
                                                 ca_eval_alarmInfo_probableCause};
ca_notif_attribute_t att_alarmInfo_perceivedSeverity{&ca_id_dmi_perceivedSeverity,
                                                     ca_eval_alarmInfo_perceivedSeverity};
ca_notif_attribute_t att_alarmInfo_backedUpStatus{&ca_id_dmi_backedUpStatus,
                                                  ca_eval_alarmInfo_backedUpStatus};
ca_notif_attribute_t att_alarmInfo_backUpObject{&ca_id_dmi_backUpObject,
                                                ca_eval_alarmInfo_backUpObject};
ca_notif_attribute_t att_alarmInfo_trendIndication{&ca_id_dmi_trendIndication,
                                                   ca_eval_alarmInfo_trendIndication};
ca_notif_attribute_t att_alarmInfo_additionalText{&ca_id_dmi_additionalText,
                                                  ca_eval_alarmInfo_additionalText};

} // namespace

// Both objectCreation and objectDeletion below point to this list, so an attribute added here is
// offered for both. The null pointer marks the end, as the array carries no count; a new entry has
// to go before it.
ca_notif_attribute_t* att_p_objectCreation[] = {
    &att_objectInfo_sourceIndicator,
    &att_objectInfo_notificationIdentifier,
    &att_objectInfo_additionalText,
    nullptr,
};
// Shared by attributeValueChange, relationChange and stateChange, so the evaluators here have to
// suit the record of all three.
ca_notif_attribute_t* att_p_attributeValueChange[] = {
    &att_attributeValueChange_sourceIndicator,
    &att_attributeValueChange_notificationIdentifier,
    &att_attributeValueChange__attrValChngDef,
    &att_attributeValueChange_additionalText,
    nullptr,
};
// Shared by the five alarm notifications below, whose definitions differ only in the identifier.
ca_notif_attribute_t* att_p_alarmInfo[] = {
    &att_alarmInfo_probableCause,
    &att_alarmInfo_perceivedSeverity,
    &att_alarmInfo_backedUpStatus,
    &att_alarmInfo_backUpObject,
    &att_alarmInfo_trendIndication,
    &att_alarmInfo_additionalText,
    nullptr,
};

// An array of one element lets the name serve as a pointer to the definition. The empty braces
// zero-fill the middle member; just the dotted identifier and the attribute list are given here.
// The last numbers have gaps, so an identifier cannot be told from a definition's place in this
// sequence.
ca_gdmo_notif_t clas_p_attributeValueChange[1] = {{"2.9.3.2.10.1", {}, att_p_attributeValueChange}};
ca_gdmo_notif_t clas_p_commsAlarm[1] = {{"2.9.3.2.10.2", {}, att_p_alarmInfo}};
ca_gdmo_notif_t clas_p_envAlarm[1] = {{"2.9.3.2.10.3", {}, att_p_alarmInfo}};
ca_gdmo_notif_t clas_p_equipAlarm[1] = {{"2.9.3.2.10.4", {}, att_p_alarmInfo}};
ca_gdmo_notif_t clas_p_objectCreation[1] = {{"2.9.3.2.10.6", {}, att_p_objectCreation}};
ca_gdmo_notif_t clas_p_objectDeletion[1] = {{"2.9.3.2.10.7", {}, att_p_objectCreation}};
ca_gdmo_notif_t clas_p_procErrAlarm[1] = {{"2.9.3.2.10.10", {}, att_p_alarmInfo}};
ca_gdmo_notif_t clas_p_qualSvceAlarm[1] = {{"2.9.3.2.10.11", {}, att_p_alarmInfo}};
ca_gdmo_notif_t clas_p_relationChange[1] = {{"2.9.3.2.10.12", {}, att_p_attributeValueChange}};
ca_gdmo_notif_t clas_p_stateChange[1] = {{"2.9.3.2.10.14", {}, att_p_attributeValueChange}};

// These definitions name no evaluator: they join the identifier to a checking function and leave
// the other two pointers null. They refer to the same identifier objects as the entries above.
ca_generic_attribute_t att_g_sourceIndicator[1] = {
    {&ca_id_dmi_sourceIndicator, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
ca_generic_attribute_t att_g_notificationIdentifier[1] = {
    {&ca_id_dmi_notificationIdentifier, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
// The one definition of this group that takes ca_valid_dmi_g_present; the others take
// ca_valid_dmi_g_equalityPresent.
ca_generic_attribute_t att_g_attrValChngDef[1] = {
    {&ca_id_dmi_attrValChngDef, nullptr, ca_valid_dmi_g_present, nullptr}};
ca_generic_attribute_t att_g_probableCause[1] = {
    {&ca_id_dmi_probableCause, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
ca_generic_attribute_t att_g_perceivedSeverity[1] = {
    {&ca_id_dmi_perceivedSeverity, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
ca_generic_attribute_t att_g_backedUpStatus[1] = {
    {&ca_id_dmi_backedUpStatus, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
ca_generic_attribute_t att_g_backUpObject[1] = {
    {&ca_id_dmi_backUpObject, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
ca_generic_attribute_t att_g_trendIndication[1] = {
    {&ca_id_dmi_trendIndication, nullptr, ca_valid_dmi_g_equalityPresent, nullptr}};
