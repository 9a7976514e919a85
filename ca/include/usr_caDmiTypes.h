/* The X.721 syntaxes: their indexes in the DMI tables, and the records that hold their values.
 *
 * An OPTIONAL component follows its presence word (1 or 0). A CHOICE starts with the number of
 * its alternative, counted from 1. SET OF and SEQUENCE OF are lists of nodes from asn_allocmem.
 * An ANY, an object instance and an AE title are buffers that hold a whole encoding. */
#ifndef USR_CA_DMI_TYPES_H
#define USR_CA_DMI_TYPES_H

#include "usr_caAsnCodec.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each with the record that asn_encode and asn_decode take for it. */
enum ca_dmi_type_index {
    CA_DMI_TYPE_EVENT_TYPE_ID = 3,              /* ca_dmi_form_t */
    CA_DMI_TYPE_OBJECT_CLASS = 6,               /* ca_dmi_form_t */
    CA_DMI_TYPE_AE_TITLE = 23,                  /* ca_dmi_name_t */
    CA_DMI_TYPE_OBJECT_INSTANCE = 29,           /* ca_dmi_name_t */
    CA_DMI_TYPE_ATTRIBUTE_LIST = 34,            /* ca_dmi_attr_t* */
    CA_DMI_TYPE_CHANGE_DEFINITION = 46,         /* ca_dmi_attrChng_t* */
    CA_DMI_TYPE_PACKAGES = 75,                  /* ca_dmi_bufferNode_t* */
    CA_DMI_TYPE_TIME24 = 87,                    /* ca_dmi_time24_t */
    CA_DMI_TYPE_OBSERVED_VALUE = 90,            /* ca_dmi_observedValue_t */
    CA_DMI_TYPE_CAPACITY_ALARM_THRESHOLD = 108, /* ca_dmi_integerNode_t* */
    CA_DMI_TYPE_MANAGEMENT_EXTENSION = 121,     /* ca_dmi_extension_t */
    CA_DMI_TYPE_AVAILABILITY_STATUS = 168,      /* ca_dmi_integerNode_t* */
    CA_DMI_TYPE_DESTINATION = 205,              /* ca_dmi_destination_t */
    CA_DMI_TYPE_INTERVALS_OF_DAY = 210,         /* ca_dmi_intervalNode_t* */
    CA_DMI_TYPE_DAYS_OF_WEEK = 227,             /* Asn_buf_cb* */
    CA_DMI_TYPE_WEEK_MASK = 231,                /* ca_dmi_weekNode_t* */
    CA_DMI_TYPE_OBJECT_INFO = 250,              /* ca_dmi_objectInfo_t */
    CA_DMI_TYPE_CHANGE_INFO = 258,              /* ca_dmi_changeInfo_t */
    CA_DMI_TYPE_ALARM_INFO = 274,               /* ca_dmi_alarmInfo_t */

    /* The universal types: int32_t for INTEGER and BOOLEAN, else Asn_buf_cb*. */
    CA_DMI_TYPE_VISIBLE_STRING = 280,
    CA_DMI_TYPE_VIDEOTEX_STRING = 282,
    CA_DMI_TYPE_UTC_TIME = 284,
    CA_DMI_TYPE_TELETEX_STRING = 286,
    CA_DMI_TYPE_PRINTABLE_STRING = 288,
    CA_DMI_TYPE_OCTET_STRING = 289,
    CA_DMI_TYPE_OBJECT_IDENTIFIER = 290,
    CA_DMI_TYPE_NUMERIC_STRING = 294,
    CA_DMI_TYPE_NULL = 295,
    CA_DMI_TYPE_INTEGER = 296,
    CA_DMI_TYPE_IA5_STRING = 297,
    CA_DMI_TYPE_GRAPHIC_STRING = 298,
    CA_DMI_TYPE_GENERALIZED_TIME = 299,
    CA_DMI_TYPE_GENERAL_STRING = 301,
    CA_DMI_TYPE_BOOLEAN = 302,
    CA_DMI_TYPE_BIT_STRING = 303,
    CA_DMI_TYPE_COUNT = 305, /* The INTEGER that size constraints are checked as. */

    CA_DMI_TABLE_SIZE = 306
};

extern Asn_enc_entry dmi_encode_matrix[CA_DMI_TABLE_SIZE];
extern Asn_dec_entry dmi_decode_matrix[CA_DMI_TABLE_SIZE];
extern int32_t dmict3[CA_DMI_TABLE_SIZE];
extern Asn_pool_desc dmiprib;

/* Makes the tables describe the records below; ca_dmi_init calls it. Returns 0. */
int dmi_fill_matrix(void);

/* asn_free for a type of these tables, whether or not they have been filled. */
void dmi_free_record(int32_t type, void* record);

typedef struct ca_dmi_integerNode {
    struct ca_dmi_integerNode* next;
    int32_t value;
} ca_dmi_integerNode_t;

typedef struct ca_dmi_bufferNode {
    struct ca_dmi_bufferNode* next;
    Asn_buf_cb* value;
} ca_dmi_bufferNode_t;

/* ---- Identifiers and names ---- */

#define CA_DMI_GLOBAL_FORM 1
#define CA_DMI_LOCAL_FORM 2

/* CHOICE { OBJECT IDENTIFIER, INTEGER }, under whichever tags. */
typedef struct ca_dmi_form {
    int32_t choice;
    union {
        Asn_buf_cb* globalForm;
        int32_t localForm;
    } value;
} ca_dmi_form_t;

typedef ca_dmi_form_t ca_dmi_attributeId_t;

typedef struct ca_dmi_formNode {
    struct ca_dmi_formNode* next;
    ca_dmi_form_t value;
} ca_dmi_formNode_t;

typedef struct ca_dmi_avaNode {
    struct ca_dmi_avaNode* next;
    Asn_buf_cb* type;
    Asn_buf_cb* value;
} ca_dmi_avaNode_t;

typedef struct ca_dmi_rdnNode {
    struct ca_dmi_rdnNode* next;
    ca_dmi_avaNode_t* avas;
} ca_dmi_rdnNode_t;

/* An ObjectInstance (RDNs, octets, local RDNs) or an AE title (RDNs, identifier). */
typedef struct ca_dmi_name {
    int32_t choice;
    union {
        ca_dmi_rdnNode_t* rdns;
        Asn_buf_cb* octets;
    } value;
} ca_dmi_name_t;

/* ---- Attributes of discriminators ---- */

#define CA_DMI_DESTINATION_SINGLE 1
#define CA_DMI_DESTINATION_MULTIPLE 2

typedef struct ca_dmi_destination {
    int32_t choice;
    union {
        Asn_buf_cb* single;
        ca_dmi_bufferNode_t* multiple;
    } value;
} ca_dmi_destination_t;

typedef struct ca_dmi_time24 {
    int32_t hour;
    int32_t minute;
} ca_dmi_time24_t;

typedef struct ca_dmi_intervalNode {
    struct ca_dmi_intervalNode* next;
    ca_dmi_time24_t intervalStart;
    ca_dmi_time24_t intervalEnd;
} ca_dmi_intervalNode_t;

typedef struct ca_dmi_weekNode {
    struct ca_dmi_weekNode* next;
    Asn_buf_cb* daysOfWeek;
    ca_dmi_intervalNode_t* intervalsOfDay;
} ca_dmi_weekNode_t;

/* ---- Parts of notifications ---- */

typedef struct ca_dmi_attr {
    struct ca_dmi_attr* next;
    ca_dmi_attributeId_t attributeId;
    Asn_buf_cb* attributeValue;
} ca_dmi_attr_t;

typedef struct ca_dmi_attrChng {
    struct ca_dmi_attrChng* next;
    ca_dmi_attributeId_t attributeId;
    int32_t oldAttributeValuePresent;
    Asn_buf_cb* oldAttributeValue;
    Asn_buf_cb* newAttributeValue;
} ca_dmi_attrChng_t;

typedef struct ca_dmi_correlated {
    struct ca_dmi_correlated* next;
    ca_dmi_integerNode_t* correlatedNotifications;
    int32_t sourceObjectInstPresent;
    Asn_buf_cb* sourceObjectInst;
} ca_dmi_correlated_t;

typedef struct ca_dmi_extension {
    Asn_buf_cb* identifier;
    int32_t significancePresent;
    int32_t significance;
    Asn_buf_cb* information;
} ca_dmi_extension_t;

typedef struct ca_dmi_extensionNode {
    struct ca_dmi_extensionNode* next;
    ca_dmi_extension_t value;
} ca_dmi_extensionNode_t;

#define CA_DMI_OBSERVED_INTEGER 1
#define CA_DMI_OBSERVED_REAL 2

typedef struct ca_dmi_observedValue {
    int32_t choice;
    union {
        int32_t integer;
        double real;
    } value;
} ca_dmi_observedValue_t;

#define CA_DMI_LEVEL_UP 1
#define CA_DMI_LEVEL_DOWN 2

/* lowPresent is not read for CA_DMI_LEVEL_DOWN, which always has its low value. */
typedef struct ca_dmi_thresholdLevelInd {
    int32_t choice;
    ca_dmi_observedValue_t high;
    int32_t lowPresent;
    ca_dmi_observedValue_t low;
} ca_dmi_thresholdLevelInd_t;

typedef struct ca_dmi_thresholdInfo {
    ca_dmi_attributeId_t triggeredThreshold;
    ca_dmi_observedValue_t observedValue;
    int32_t thresholdLevelPresent;
    ca_dmi_thresholdLevelInd_t thresholdLevel;
    int32_t armTimePresent;
    Asn_buf_cb* armTime;
} ca_dmi_thresholdInfo_t;

/* ---- The information of notifications ---- */

typedef struct ca_dmi_objectInfo {
    int32_t sourceIndicatorPresent;
    int32_t sourceIndicator;
    int32_t attributeListPresent;
    ca_dmi_attr_t* attributeList;
    int32_t notificationIdentifierPresent;
    int32_t notificationIdentifier;
    int32_t correlatedNotificationsPresent;
    ca_dmi_correlated_t* correlatedNotifications;
    int32_t additionalTextPresent;
    Asn_buf_cb* additionalText;
    int32_t additionalInformationPresent;
    ca_dmi_extensionNode_t* additionalInformation;
} ca_dmi_objectInfo_t;

/* Of attribute value, state and relationship changes alike. */
typedef struct ca_dmi_changeInfo {
    int32_t sourceIndicatorPresent;
    int32_t sourceIndicator;
    int32_t attributeIdentifierListPresent;
    ca_dmi_formNode_t* attributeIdentifierList;
    ca_dmi_attrChng_t* changeDefinition;
    int32_t notificationIdentifierPresent;
    int32_t notificationIdentifier;
    int32_t correlatedNotificationsPresent;
    ca_dmi_correlated_t* correlatedNotifications;
    int32_t additionalTextPresent;
    Asn_buf_cb* additionalText;
    int32_t additionalInformationPresent;
    ca_dmi_extensionNode_t* additionalInformation;
} ca_dmi_changeInfo_t;

typedef struct ca_dmi_alarmInfo {
    ca_dmi_form_t probableCause;
    int32_t specificProblemsPresent;
    ca_dmi_formNode_t* specificProblems;
    int32_t perceivedSeverity;
    int32_t backedUpStatusPresent;
    int32_t backedUpStatus;
    int32_t backUpObjectPresent;
    Asn_buf_cb* backUpObject;
    int32_t trendIndicationPresent;
    int32_t trendIndication;
    int32_t thresholdInfoPresent;
    ca_dmi_thresholdInfo_t thresholdInfo;
    int32_t notificationIdentifierPresent;
    int32_t notificationIdentifier;
    int32_t correlatedNotificationsPresent;
    ca_dmi_correlated_t* correlatedNotifications;
    int32_t stateChangeDefinitionPresent;
    ca_dmi_attrChng_t* stateChangeDefinition;
    int32_t monitoredAttributesPresent;
    ca_dmi_attr_t* monitoredAttributes;
    int32_t proposedRepairActionsPresent;
    ca_dmi_formNode_t* proposedRepairActions;
    int32_t additionalTextPresent;
    Asn_buf_cb* additionalText;
    int32_t additionalInformationPresent;
    ca_dmi_extensionNode_t* additionalInformation;
} ca_dmi_alarmInfo_t;

#ifdef __cplusplus
}
#endif

#endif
