/* Notifications, their way to discriminators and logs, and event reports. */
#ifndef USR_CA_NOTI_H
#define USR_CA_NOTI_H

#include <stdint.h>

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Offer a notification of an instance to every discriminator and log, through their `potential`
 * hooks. The descriptors are only lent. OM_FUNCTION_DECLINED for an unknown instance. */
OM_return_code ca_notifyUsrRef(ca_context_t* context, OM_descriptor* eventType,
                               OM_descriptor* eventInfo, void* usrRef);
OM_return_code ca_notifyCaRef(ca_context_t* context, OM_descriptor* eventType,
                              OM_descriptor* eventInfo, void* caRef);

/* Send one event report; both objects stay the caller's. OM_FUNCTION_DECLINED when the stack
 * refuses it. *out, if given, receives the invoke identifier of an unconfirmed report, or the
 * event context of a confirmed one, which the eventConfirm hook of caRef's class will be given. */
OM_return_code ca_processConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                        OM_object argument, void* caRef, intptr_t* out);
OM_return_code ca_processUnConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                          OM_object argument, void* caRef, intptr_t* out);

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

/* The agent's list of generic notification attributes, which the runtime only keeps. */
struct ca_generic_attribute;
void ca_setGenericAttributes(ca_context_t* context, struct ca_generic_attribute** attributes);
struct ca_generic_attribute** ca_getGenericAttributes(const ca_context_t* context);

#ifdef __cplusplus
}
#endif

#endif
