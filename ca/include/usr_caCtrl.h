/* Starting the runtime, its receive loop, and its dumps. Functions return an XOM code. */
#ifndef USR_CA_CTRL_H
#define USR_CA_CTRL_H

#include "usr_caDefs.h"

#include <cmip/xmp.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Binds the session and encodes the identifiers of the NULL-terminated class list, which must
 * outlive the context. Returns OM_SUCCESS, or the reason why the agent cannot run. */
OM_return_code ca_init(ca_class_t** listOfClass, ca_context_t* context);

/* Waits for one message, at most context->timeout seconds, and handles it. While a scoped request
 * is served in slices, it does not wait, and serves the next slice after the message, if any.
 * OM_FUNCTION_DECLINED when waiting or receiving failed; the loop may go on. */
OM_return_code ca_callback(ca_context_t* context);

/* Whether single replies name their class and instance, as linked replies always do. */
OM_return_code ca_addMocAndMoi(ca_context_t* context, OM_boolean flag);

/* Sets the error identifier of processing failures (BER contents). The caller keeps the octets. */
OM_return_code ca_changeSpecificErrorId(ca_context_t* context, const OM_string* identifier);

/* The start-up pass of ca_init over its class list: encodes the identifiers and makes the class
 * objects. Once it has succeeded, a further call does nothing and gives OM_SUCCESS. */
OM_return_code ca_metaInitMethod(ca_context_t* context);

/* The class of a list that ca_init was given whose identifier is the one in an
 * MP_C_OBJECT_CLASS; NULL for none, or for a list that no agent was started with. */
ca_class_t* ca_metaFindDescForClass(ca_class_t** classes, OM_private_object classObject);

/* Whether the class of the instance caRef has a method for the indication (MP_GET_IND and its
 * siblings). OM_SUCCESS. */
OM_return_code ca_metaIsMethodFor(OM_sint primitive, void* caRef, OM_boolean* has);

/* That method, or NULL. Its type is the slot's own: ca_mode_method_t for MP_ACTION_IND,
 * MP_CANCEL_GET_IND and MP_SET_IND, ca_create_method_t for MP_CREATE_IND, ca_method_t otherwise. */
void (*ca_metaGetMethodFor(OM_sint primitive, void* caRef))(void);

/* Print to context->traceFile: the open operations, the whole tree, one subtree. */
OM_return_code ca_examinOperCtx(ca_context_t* context);
OM_return_code ca_examinTree(ca_context_t* context);
OM_return_code ca_examinTreeFrom(ca_context_t* context, void* caRef);

/* Prints the subtree of a valid caRef, or nothing for NULL, to the stream. */
OM_return_code ca_examinRecTree(ca_context_t* context, FILE* stream, void* caRef);

/* The output of OMPexamin during a tree dump, which installs it with OMPCustomizeOMPexamin and
 * puts the previous one back after: writes the text to the stream of the last tree dump, which
 * must still be open, or to stdout before the first. */
void _ca_OMPexamin(const char* text);

/* Prints one open operation, named by the address that ca_examinOperCtx prints for it, to the
 * stream (stdout for NULL). OM_FUNCTION_DECLINED when no agent has such an operation open. */
OM_return_code ca_examinOneOperCtx(void* operation, FILE* stream);

/* What the receive loop does with a failure of the stack: it traces the status and, for a session
 * that is no longer valid, binds a new one in its place; the open requests are then forgotten.
 * OM_FUNCTION_DECLINED when that bind fails, OM_SUCCESS otherwise. */
OM_return_code ca_ReceivedError(ca_context_t* context, MP_status status);

#ifdef __cplusplus
}
#endif

#endif
