/* The generic object methods: default methods that serve a class from its ca_gdmo_t, and the
 * functions with which its callbacks answer them. Unless said otherwise they return an XOM code,
 * and their arguments stay the caller's. */
#ifndef USR_CA_GO_H
#define USR_CA_GO_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* For the method slots of a ca_class_t that has CA_F_FILTER. They answer the request themselves;
 * a CMIS error is an answer, not a failure. */
OM_return_code ca_gomGetMethod(ca_context_t* context, OM_private_object argument,
                               OM_sint32 invokeId, void* usrRef);
OM_return_code ca_gomSetMethod(ca_context_t* context, OM_uint mode, OM_private_object argument,
                               OM_sint32 invokeId, void* usrRef);
OM_return_code ca_gomActMethod(ca_context_t* context, OM_uint mode, OM_private_object argument,
                               OM_sint32 invokeId, void* usrRef);
OM_return_code ca_gomCreMethod(ca_context_t* context, OM_private_object argument,
                               OM_sint32 invokeId);
OM_return_code ca_gomDelMethod(ca_context_t* context, OM_private_object argument,
                               OM_sint32 invokeId, void* usrRef);

/* The action method from the point where the object has been read. */
OM_return_code ca_gomInvokeAction(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                  void* accessRef);

/* For freeEncoding: releases a value whose octets come from malloc. */
OM_return_code ca_gomFreeEncodingMethod(OM_descriptor* value);

/* The completions below may be called inside the hook that was given invokeId, or at any time
 * afterwards. */

/* A `read` hook has finished. OM_FUNCTION_DECLINED when no read is awaited for invokeId: the
 * `free` hook is then not called for accessRef. */
OM_return_code ca_gom_read_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                               void* accessRef);

/* A confirmed `write` hook has finished. `result` is the one that the hook was given, or another
 * in its place; the runtime deletes both. An error in its place undoes a create.
 * OM_FUNCTION_DECLINED when no write is awaited. */
OM_return_code ca_gom_write_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                void* accessRef, OM_private_object result);

/* A reply of a confirmed action: a value, which goes to the action's freeEncoding afterwards, a
 * descriptor of syntax 0 for none, or an MP_ERROR_STATUS. `more` announces further replies. */
OM_return_code ca_gom_action_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                 void* accessRef, OM_descriptor* reply, OM_boolean more);

/* The outcome of a `delete_` hook, given before or after it removes the instance: `error` has the
 * type MP_ERROR_STATUS when the deletion was refused. */
OM_return_code ca_gom_delete_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                 void* accessRef, OM_descriptor* error);

/* Evaluate, for the instance caRef, the filter of an operation's argument, a filter, or one filter
 * item. For an assertion that does not fit its attribute *errorObject is an invalidFilter service
 * error, which the caller deletes; otherwise it is NULL. */
OM_return_code ca_gomEvalFilter(ca_context_t* context, void* caRef, void* accessRef,
                                OM_private_object argument, OM_boolean* result,
                                OM_private_object* errorObject);
OM_return_code ca_gomEvalFilterRec(ca_context_t* context, void* caRef, void* accessRef,
                                   OM_private_object filter, OM_boolean* result,
                                   OM_private_object* errorObject);
OM_return_code ca_gomEvalFilterItem(ca_context_t* context, void* caRef, void* accessRef,
                                    OM_private_object item, OM_boolean* result,
                                    OM_private_object* errorObject);

/* The comparison used for attributes without `eval`; *error tells that the syntaxes differ. */
OM_return_code ca_gomEvalUniversal(ca_context_t* context, OM_type kind,
                                   const OM_descriptor* asserted, const OM_descriptor* value,
                                   OM_boolean* result, OM_boolean* error);

/* Whether two plain values are equal. Never sets *error. */
OM_return_code ca_gomEvalEquality(ca_context_t* context, const OM_descriptor* a,
                                  const OM_descriptor* b, OM_boolean* result, OM_boolean* error);

/* Whether the changes that a set function makes are reported: OM_FALSE while a create gives its
 * new instance its first values, for which no attribute value change or state change is emitted.
 * A set function need not then work out what its value replaces. */
OM_boolean ca_gomChangesAreReported(ca_context_t* context);

/* The class, attribute and action whose callback is running (lent); stale outside a callback. */
ca_class_t* ca_gomGetCurrentClass(void);
ca_attribute_t* ca_gomGetCurrentAttr(void);
ca_action_t* ca_gomGetCurrentAction(void);
extern ca_class_t* __ca_gom_class_p;
extern ca_attribute_t* __ca_gom_attr_p;
extern ca_action_t* __ca_gom_action_p;

#ifdef __cplusplus
}
#endif

#endif
