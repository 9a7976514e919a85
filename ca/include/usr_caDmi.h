/* The notifications of X.730 to X.733, and the start-up of the DMI libraries.
 * Functions return an XOM code: OM_FUNCTION_DECLINED for what cannot be encoded or is missing. */
#ifndef USR_CA_DMI_H
#define USR_CA_DMI_H

#include "usr_caDefs.h"
#include "usr_caDmiId.h"
#include "usr_caDmiTypes.h"
#include "usr_caNoti.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Values of the X.721 attributes. */
#define CA_DMI_T_SOURCEINDICATOR_resource 0
#define CA_DMI_T_SOURCEINDICATOR_management 1
#define CA_DMI_T_SOURCEINDICATOR_unknown 2

#define CA_DMI_LOCKED 0
#define CA_DMI_UNLOCKED 1
#define CA_DMI_SHUTTING_DOWN 2

#define CA_DMI_DISABLED 0
#define CA_DMI_ENABLED 1

#define CA_DMI_IDLE 0
#define CA_DMI_ACTIVE 1
#define CA_DMI_BUSY 2

#define CA_DMI_INDETERMINATE 0
#define CA_DMI_CRITICAL 1
#define CA_DMI_MAJOR 2
#define CA_DMI_MINOR 3
#define CA_DMI_WARNING 4
#define CA_DMI_CLEARED 5

#define CA_DMI_LESS_SEVERE 0
#define CA_DMI_NO_CHANGE 1
#define CA_DMI_MORE_SEVERE 2

/* For a source indicator, notification identifier or trend that is not given. */
#define CA_DMI_ABSENT (-1)

/* ---- Start-up ---- */

/* Readies the codec's tables; call it before ca_init. The context is not used. */
OM_return_code ca_dmi_init(ca_context_t* context);

/* The scheduling packages that discriminators and logs are to have. */
#define CA_EFD_DURATION_PACKAGE 0x01
#define CA_EFD_DAILY_PACKAGE 0x02
#define CA_EFD_WEEKLY_PACKAGE 0x04
#define CA_EFD_ALL_PACKAGES 0x07
#define CA_LOG_DURATION_PACKAGE 0x10
#define CA_LOG_DAILY_PACKAGE 0x20
#define CA_LOG_WEEKLY_PACKAGE 0x40
#define CA_LOG_ALL_PACKAGES 0x70

/* libvendral. Call it once, after ca_init and before the first discriminator, log or notification.
 * Both lists end with NULL and must outlive the context. The instances of `superior` contain the
 * discriminators and logs; `binding` may be NULL, and counts only for a superior other than the
 * system of X.721 and the managedElement of M.3100. */
OM_return_code ca_dmi_object_init(ca_context_t* context, ca_generic_attribute_t** genericAttributes,
                                  ca_gdmo_notif_t** notifications, ca_ident_t* binding,
                                  ca_class_t* superior, unsigned char packages);

/* libvendral. Puts every discriminator and log on or off duty, and emits their pending changes. */
OM_return_code ca_dmi_tick(ca_context_t* context);

/* ---- Lists of changes and attributes ---- */

/* A change list is a chain of ca_dmi_attrChng_t, which callers hold as char*. Both builders put
 * one entry in front of the list, or leave it as it was. oldValue may be NULL. */
OM_return_code ca_dmi_bldAttrChngLst(ca_context_t* context, char** list, ca_ident_t* attribute,
                                     const OM_descriptor* oldValue, const OM_descriptor* newValue);
OM_return_code ca_dmi_bldAttrLst(ca_context_t* context, ca_dmi_attr_t** list, ca_ident_t* attribute,
                                 const OM_descriptor* value);

/* Notes what one request has done to an attribute, so that each attribute that it changes is in
 * the list once: its first change puts an entry in front, with both values; a later one gives
 * that entry its new value, and takes the entry out when that is the value from before the
 * request again. oldValue may be NULL. */
OM_return_code ca_dmi_noteAttrChng(ca_context_t* context, char** list, ca_ident_t* attribute,
                                   const OM_descriptor* oldValue, const OM_descriptor* newValue);

/* Free a list that no emitter has taken. They accept NULL. */
OM_return_code ca_dmi_freeAttrChngLst(ca_context_t* context, char* list);
OM_return_code ca_dmi_freeAttrLst(ca_context_t* context, ca_dmi_attr_t* list);

/* ---- Describing an alarm ---- */

typedef struct ca_dmi_observed {
    OM_syntax syntax; /* OM_S_INTEGER; any other means a real */
    union {
        OM_integer integer;
        OM_real real;
    } value;
} ca_dmi_observed_t;

typedef struct ca_dmi_level {
    OM_sint32 choice; /* CA_DMI_LEVEL_UP; any other means down */
    ca_dmi_observed_t high;
    OM_boolean lowPresent; /* read only for up */
    ca_dmi_observed_t low;
} ca_dmi_level_t;

typedef struct ca_dmi_threshold {
    ca_ident_t* triggeredThreshold;
    ca_dmi_observed_t observedValue;
    OM_boolean thresholdLevelPresent;
    ca_dmi_level_t thresholdLevel;
    OM_boolean armTimePresent;
    char armTime[28]; /* a GeneralizedTime; empty is absent */
} ca_dmi_threshold_t;

typedef struct ca_dmi_alarm {
    const char* probableCause;       /* a dotted identifier or a decimal number */
    OM_string probableCauseEncoding; /* the emitter's, while it runs */
    OM_enumeration perceivedSeverity;
    OM_boolean backedUpStatusPresent;
    OM_boolean backedUpStatus;      /* only OM_TRUE is true */
    void* backUpObject;             /* a usrRef, or NULL */
    OM_string backUpObjectEncoding; /* the emitter's, while it runs */
    OM_enumeration trendIndication; /* negative is absent */
    OM_boolean thresholdInfoPresent;
    ca_dmi_threshold_t thresholdInfo;
    char* stateChangeDefinition;        /* a change list, or NULL */
    ca_dmi_attr_t* monitoredAttributes; /* or NULL */
    const char* additionalText;         /* or NULL */
} ca_dmi_alarm_t;

/* ---- Emitters ----
 * Each offers a notification of the instance usrRef to all discriminators and logs before it
 * returns. A negative sourceIndicator or notificationId and a NULL text are left out. */

/* `flag` is not used. */
OM_return_code ca_dmi_objCreNotif(ca_context_t* context, void* usrRef,
                                  OM_enumeration sourceIndicator, OM_boolean flag,
                                  OM_integer notificationId, const char* text);
OM_return_code ca_dmi_objDelNotif(ca_context_t* context, void* usrRef,
                                  OM_enumeration sourceIndicator, OM_boolean flag,
                                  OM_integer notificationId, const char* text);

/* With OM_SUCCESS they have taken the change list; otherwise it is intact and the caller's. */
OM_return_code ca_dmi_attrValChngNotif(ca_context_t* context, void* usrRef,
                                       OM_enumeration sourceIndicator, OM_integer notificationId,
                                       char* changes, const char* text);
OM_return_code ca_dmi_stateChngNotif(ca_context_t* context, void* usrRef,
                                     OM_enumeration sourceIndicator, OM_integer notificationId,
                                     char* changes, const char* text);
OM_return_code ca_dmi_relChngNotif(ca_context_t* context, void* usrRef,
                                   OM_enumeration sourceIndicator, OM_integer notificationId,
                                   char* changes, const char* text);

/* The same for one change. oldValue may be NULL. */
OM_return_code ca_dmi_attrValChngNotifSingle(ca_context_t* context, void* usrRef,
                                             OM_enumeration sourceIndicator,
                                             OM_integer notificationId, const char* text,
                                             ca_ident_t* attribute, const OM_descriptor* oldValue,
                                             const OM_descriptor* newValue);
OM_return_code ca_dmi_stateChngNotifSingle(ca_context_t* context, void* usrRef,
                                           OM_enumeration sourceIndicator,
                                           OM_integer notificationId, const char* text,
                                           ca_ident_t* attribute, const OM_descriptor* oldValue,
                                           const OM_descriptor* newValue);
OM_return_code ca_dmi_relChngNotifSingle(ca_context_t* context, void* usrRef,
                                         OM_enumeration sourceIndicator, OM_integer notificationId,
                                         const char* text, ca_ident_t* attribute,
                                         const OM_descriptor* oldValue,
                                         const OM_descriptor* newValue);

/* With OM_SUCCESS they have taken the alarm's two lists and cleared both pointers; otherwise the
 * lists are intact and the caller's. */
OM_return_code ca_dmi_commsAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm);
OM_return_code ca_dmi_envAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm);
OM_return_code ca_dmi_equipAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm);
OM_return_code ca_dmi_procErrAlrmNotif(ca_context_t* context, void* usrRef, ca_dmi_alarm_t* alarm);
OM_return_code ca_dmi_qualOfSvceAlrmNotif(ca_context_t* context, void* usrRef,
                                          ca_dmi_alarm_t* alarm);

/* The three kinds of emitter, for any notification that has their syntax. */
OM_return_code ca_dmi_objectInfoNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                      void* usrRef, OM_enumeration sourceIndicator,
                                      OM_integer notificationId, const char* text);
OM_return_code ca_dmi_changeNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                  void* usrRef, OM_enumeration sourceIndicator,
                                  OM_integer notificationId, char* changes, const char* text);
OM_return_code ca_dmi_alarmInfoNotif(ca_context_t* context, ca_gdmo_notif_t* notification,
                                     void* usrRef, ca_dmi_alarm_t* alarm);

/* ---- Records from descriptions ---- */

/* Each fills a zero-filled record. After any result, the caller releases it as below. */
OM_return_code ca_buildAttributeId(ca_context_t* context, ca_ident_t* attribute,
                                   ca_dmi_attributeId_t* record);
OM_return_code ca_buildObservedValue(ca_context_t* context, const ca_dmi_observed_t* observed,
                                     ca_dmi_observedValue_t* record);
OM_return_code ca_buildThresLevelInd(ca_context_t* context, const ca_dmi_level_t* level,
                                     ca_dmi_thresholdLevelInd_t* record);
OM_return_code ca_dmi_buildThresInfo(ca_context_t* context, const ca_dmi_threshold_t* threshold,
                                     ca_dmi_thresholdInfo_t* record);

/* The record only points to the alarm's lists. The caller frees the alarm's two encodings. */
OM_return_code ca_dmi_buildAlarmInfo(ca_context_t* context, ca_dmi_alarm_t* alarm,
                                     ca_dmi_alarmInfo_t* record);

/* Release the buffers that the builders made. */
OM_return_code ca_dmi_freeAttrId(ca_dmi_attributeId_t* record);
OM_return_code ca_dmi_freeThresInfo(ca_dmi_thresholdInfo_t* record);
OM_return_code ca_dmi_freeAlarmInfo(ca_dmi_alarmInfo_t* record);

/* ---- Encoding values ---- */

/* The BER of a value, by its syntax, in a new buffer that the caller releases; NULL on failure. */
OM_return_code ca_dmi_encode_val(ca_context_t* context, const OM_descriptor* value,
                                 Asn_buf_cb** buffer);

/* The same for a string, as the given type. Returns `value`. */
const OM_descriptor* ca_dmi_encode_string(const OM_descriptor* value, int32_t type,
                                          Asn_buf_cb** buffer);

/* Puts a package in front of an encoded `packages` value, which is empty or made with malloc.
 * A failure leaves the value as it was. */
OM_return_code ca_dmi_add_package(ca_ident_t* package, OM_string* packages);

/* The BER of an ObjectClass, or of an instance's name, in encoding->value.string; the caller frees
 * the octets. OM_NO_SUCH_OBJECT for an unknown instance. */
OM_return_code ca_dmi_encode_objectClass(const OM_descriptor* classId, OM_descriptor* encoding);
OM_return_code ca_dmi_encode_moi_usrRef(ca_context_t* context, void* usrRef,
                                        OM_descriptor* encoding);

/* Dumps a buffer on standard output, and returns it rewound. */
Asn_buf_cb* ca_dmi_printbuf(Asn_buf_cb* buffer);

/* ---- What filters can test: for the lists that ca_dmi_object_init is given ---- */

extern ca_gdmo_notif_t clas_p_attributeValueChange[1];
extern ca_gdmo_notif_t clas_p_commsAlarm[1];
extern ca_gdmo_notif_t clas_p_envAlarm[1];
extern ca_gdmo_notif_t clas_p_equipAlarm[1];
extern ca_gdmo_notif_t clas_p_objectCreation[1];
extern ca_gdmo_notif_t clas_p_objectDeletion[1];
extern ca_gdmo_notif_t clas_p_procErrAlarm[1];
extern ca_gdmo_notif_t clas_p_qualSvceAlarm[1];
extern ca_gdmo_notif_t clas_p_relationChange[1];
extern ca_gdmo_notif_t clas_p_stateChange[1];

extern ca_generic_attribute_t att_g_sourceIndicator[1];
extern ca_generic_attribute_t att_g_notificationIdentifier[1];
extern ca_generic_attribute_t att_g_attrValChngDef[1];
extern ca_generic_attribute_t att_g_probableCause[1];
extern ca_generic_attribute_t att_g_perceivedSeverity[1];
extern ca_generic_attribute_t att_g_backedUpStatus[1];
extern ca_generic_attribute_t att_g_backUpObject[1];
extern ca_generic_attribute_t att_g_trendIndication[1];

/* The attributes of the three syntaxes, for an application's own notifications. */
extern ca_notif_attribute_t* att_p_objectCreation[];
extern ca_notif_attribute_t* att_p_attributeValueChange[];
extern ca_notif_attribute_t* att_p_alarmInfo[];

/* Validators: they accept MP_PRESENT, and the second one MP_EQUALITY too. They decline the rest. */
OM_return_code ca_valid_dmi_g_present(ca_context_t* context, OM_type itemType);
OM_return_code ca_valid_dmi_g_equalityPresent(ca_context_t* context, OM_type itemType);

/* Evaluators. Every type of item but MP_PRESENT and MP_SUBSTRINGS is taken as equality. Only the
 * evaluators of additionalText match substrings: `asserted` then lists the item's components on
 * it, in their order, up to a descriptor of type OM_NO_MORE_TYPES. */
ca_notif_eval_t ca_eval_objectInfo_sourceIndicator;
ca_notif_eval_t ca_eval_objectInfo_notificationIdentifier;
ca_notif_eval_t ca_eval_attributeValueChange_sourceIndicator;
ca_notif_eval_t ca_eval_attributeValueChange_notificationIdentifier;
ca_notif_eval_t ca_eval_attributeValueChange_attrValChngDef;
ca_notif_eval_t ca_eval_alarmInfo_probableCause;
ca_notif_eval_t ca_eval_alarmInfo_perceivedSeverity;
ca_notif_eval_t ca_eval_alarmInfo_backedUpStatus;
ca_notif_eval_t ca_eval_alarmInfo_backUpObject;
ca_notif_eval_t ca_eval_alarmInfo_trendIndication;
ca_notif_eval_t ca_eval_objectInfo_additionalText;
ca_notif_eval_t ca_eval_attributeValueChange_additionalText;
ca_notif_eval_t ca_eval_alarmInfo_additionalText;

#ifdef __cplusplus
}
#endif

#endif
