/* Answering requests, for classes that have methods of their own. Functions return an XOM code. */
#ifndef USR_CA_RESP_H
#define USR_CA_RESP_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each gives the answer of the one object that invokeId stands for: the operation's result, its
 * list, action or delete error, an MP_C_PROCESSING_FAILURE or an MP_C_CMIS_SERVICE_ERROR; or NULL
 * for nothing. The runtime sends it as the single reply or as a linked one, and closes the
 * operation after its last object. The answer stays the caller's, but may gain the object's class
 * and instance. An answer that cannot be used is replaced by a processing failure, and the reason
 * is returned. */
OM_return_code ca_get_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId);
OM_return_code ca_set_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId);
OM_return_code ca_delete_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId);
OM_return_code ca_create_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId);

/* As above. An MP_C_CMIS_LINKED_REPLY_ARGUMENT is sent as it is and leaves invokeId valid, so that
 * one object can give several replies; a NULL answer ends them. */
OM_return_code ca_action_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId);

/* Whether the invokeId given to a method, or to a create method, still awaits its answer. */
OM_return_code ca_checkInvokeId(ca_context_t* context, OM_sint32 invokeId, OM_boolean* found);
OM_return_code ca_checkCreateInvokeId(ca_context_t* context, OM_sint32 invokeId, OM_boolean* found);

/* What to do after a response call of the stack has failed for the object that invokeId stands
 * for: prints the status, and ends the object's part of the operation as an answer would (the
 * closing response of a linked series follows its last object). The operation, as ca_examinOperCtx
 * prints it, may be given to be checked, or be NULL. OM_SUCCESS, once ca_init has run. */
OM_return_code ca_dealWithXmpError(ca_context_t* context, void* operation, OM_sint32 invokeId,
                                   OM_sint32 status);

/* Sends a response, or the empty one for NULL, with the response call of the primitive (MP_GET_IND
 * and its siblings) for the stack's invoke identifier, without any bookkeeping of the runtime: the
 * closing response of a linked series, or an answer to a request that no object answered. A
 * refusal by the stack is only traced. The mode is not used. OM_SUCCESS, once ca_init has run. */
OM_return_code ca_sendRsp(ca_context_t* context, OM_sint primitive, OM_sint mode,
                          OM_sint32 invokeId, OM_object response);

/* Sends an MP_C_CMIS_SERVICE_ERROR with the problem (an X.711 error number) and, unless NULL, the
 * parameter, which stays the caller's; nothing when the mode is MP_T_NON_CONFIRMED. When the error
 * cannot be built, processingFailure is sent. OM_SUCCESS, once ca_init has run. */
OM_return_code ca_ServiceError(ca_context_t* context, OM_integer problem, OM_object parameter,
                               OM_sint32 invokeId, OM_sint primitive, OM_sint mode);

#ifdef __cplusplus
}
#endif

#endif
