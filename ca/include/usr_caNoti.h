/* Notifications, their way to discriminators and logs, and event reports.
 * Unless said otherwise, functions return an XOM code. */
#ifndef USR_CA_NOTI_H
#define USR_CA_NOTI_H

#include <stdint.h>

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The syntax word of an eventInfo descriptor whose value.string.elements points to a
 * ca_dmi_event_info_t. It is also the bit OM_S_PRIVATE: compare the whole word, unmasked. */
#define CA_DMI_S_EVENT_INFO 2048

/* What an emitter of libsemtra lends to the discriminators and logs. */
typedef struct ca_dmi_event_info {
    void* information; /* a ca_dmi_objectInfo_t, ca_dmi_changeInfo_t or ca_dmi_alarm_t */
    OM_sint32 length;
    char* encoding; /* the information in BER */
    struct ca_gdmo_notif* definition;
} ca_dmi_event_info_t;

/* An attribute that a discriminator's filter may name for any notification. */
typedef struct ca_generic_attribute {
    ca_ident_t* id;
    /* Turns an asserted value into what the evaluators compare; NULL to have it copied. */
    OM_return_code (*decode)(ca_context_t* context, OM_descriptor* asserted, OM_descriptor* value);
    /* OM_FUNCTION_DECLINED for a type of filter item that does not suit the attribute. */
    OM_return_code (*validate)(ca_context_t* context, OM_type itemType);
    OM_return_code (*free)(OM_descriptor* value); /* releases what `decode` made; may be NULL */
} ca_generic_attribute_t;

/* Stores 1 when the filter item holds for the notification, else 0. */
typedef OM_return_code ca_notif_eval_t(ca_context_t* context, ca_dmi_event_info_t* event,
                                       OM_descriptor* asserted, OM_type itemType, int* result);

typedef struct ca_notif_attribute {
    ca_ident_t* id;
    ca_notif_eval_t* eval;
} ca_notif_attribute_t;

/* A notification, with the attributes that a filter can test on it. */
typedef struct ca_gdmo_notif {
    const char* oid;
    OM_descriptor eventType;           /* filled by ca_dmi_object_init */
    ca_notif_attribute_t** attributes; /* up to NULL */
} ca_gdmo_notif_t;

/* Offer a notification of an instance to every discriminator and log, through their `potential`
 * hooks. The descriptors are only lent. OM_FUNCTION_DECLINED for an unknown instance. */
OM_return_code ca_notifyUsrRef(ca_context_t* context, OM_descriptor* eventType,
                               OM_descriptor* eventInfo, void* usrRef);
OM_return_code ca_notifyCaRef(ca_context_t* context, OM_descriptor* eventType,
                              OM_descriptor* eventInfo, void* caRef);

/* The offer itself, for a caRef that is known to be valid. */
OM_return_code ca_efdLogMechanism(ca_context_t* context, OM_descriptor* eventType,
                                  OM_descriptor* eventInfo, void* caRef);

/* Send one event report; both objects stay the caller's. OM_FUNCTION_DECLINED when the stack
 * refuses it. *out, if given, receives the invoke identifier of an unconfirmed report, or the
 * event context of a confirmed one, which the eventConfirm hook of caRef's class will be given. */
OM_return_code ca_processConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                        OM_object argument, void* caRef, intptr_t* out);
/* What the receive loop does with the confirmation of an event report that invokeId stood for:
 * hands it to the eventConfirm hook of the class that asked for the report, and forgets the
 * report. OM_SUCCESS. */
OM_return_code ca_processEventReportCnf(ca_context_t* context, OM_sint32 invokeId, OM_sint status,
                                        OM_private_object result);

OM_return_code ca_processUnConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                          OM_object argument, void* caRef, intptr_t* out);

/* The event context that ca_processConfirmedEvent keeps for a report until its confirmation,
 * holding caRef (which may be NULL) in memory until it is freed. OM_FUNCTION_DECLINED without a
 * context or an output, or when memory is short. */
OM_return_code ca_createEventCtx(ca_context_t* context, void* caRef, void** eventCtx);
/* Frees an event context and lets go of its caRef. Nothing for NULL. For anything that is no
 * event context, or one whose eventConfirm hook runs (the runtime frees it after the hook),
 * prints "ca_freeEventCtx: something strange happened" on stdout, frees nothing and returns
 * OM_FUNCTION_DECLINED. */
OM_return_code ca_freeEventCtx(void* eventCtx);

/* One of the two above, by mode, on behalf of an instance that is looked up first. */
OM_return_code ca_eventReqUsrRef(ca_context_t* context, OM_object mpContext, OM_uint mode,
                                 OM_object argument, void* usrRef, intptr_t* out);
OM_return_code ca_eventReqCaRef(ca_context_t* context, OM_object mpContext, OM_uint mode,
                                OM_object argument, void* caRef, intptr_t* out);

/* For libraries of discriminator and log classes. All give NULL, or do nothing, before ca_init. */

/* The class list given to ca_init, and those of its classes that have CA_T_EFD or CA_T_LOG.
 * Both end with NULL and are lent. */
ca_class_t* const* ca_getClasses(const ca_context_t* context);
ca_class_t* const* ca_getEfdLogClasses(const ca_context_t* context);

/* The agent's list of generic notification attributes, which the runtime only points to. */
void ca_setGenericAttributes(ca_context_t* context, ca_generic_attribute_t** attributes);
ca_generic_attribute_t** ca_getGenericAttributes(const ca_context_t* context);

#ifdef __cplusplus
}
#endif

#endif
