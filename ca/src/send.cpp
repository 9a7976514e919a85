/*
 * Sends the agent's responses and CMIS errors to the stack. A table ties a request's primitive to
 * the stack call that answers it, and responses and errors alike go out through the one function
 * that looks that call up. An error is first built as an object; if that fails, a ready-made
 * processing failure goes out in its place. The exported functions at the end pack their loose
 * arguments into a Request and hand it to the same code, and are declined while the context has no
 * runtime.
 */
#include "ca/src/send.h"

#include "ca/src/builder.h"
#include "ca/src/runtime.h"
#include "usr_caImp.h"
#include "usr_caResp.h"

namespace quaro {

// The table is static, so the pointer returned stays good for the whole run.
const Service* serviceOf(OM_sint primitive) {
    static constexpr Service kServices[] = {
        {MP_GET_IND, "CA GET", "ca_get_rsp", "mp_get_rsp", mp_get_rsp},
        {MP_SET_IND, "CA SET", "ca_set_rsp", "mp_set_rsp", mp_set_rsp},
        {MP_ACTION_IND, "CA ACTION", "CA ACTION", "mp_action_rsp", mp_action_rsp},
        {MP_CREATE_IND, "CA CREATE", "ca_create_rsp", "mp_create_rsp", mp_create_rsp},
        {MP_DELETE_IND, "CA DELETE", "ca_delete_rsp", "mp_delete_rsp", mp_delete_rsp},
        {MP_CANCEL_GET_IND, "CA CANCEL GET", "CA CANCEL", "mp_cancel_get_rsp", mp_cancel_get_rsp},
    };
    for (const Service& service : kServices)
        if (service.primitive == primitive)
            return &service;
    return nullptr;
}

// The caller learns of no failure: a primitive without a service, such as an event report's, is
// traced and nothing is sent.
void ca_sendRsp(const Request& request, const OM_descriptor* response) {
    ca_context_t* context = request.context;
    const Service* service = serviceOf(request.primitive);
    if (!service) {
        if (request.primitive == MP_EVENT_REPORT_CNF || request.primitive == MP_EVENT_REPORT_IND)
            trace(context, "CA SEND OUT: Strange as should send an event");
        else
            trace(context, "CA SEND OUT: Not recognised primitive !!");
        return;
    }
    traceMessage(context, CA_L_RESPONSE, service->label, "message to send out", response);
    const MP_status status =
        service->call(context->session, context->mpContext, response, request.invokeId);
    if (status != MP_SUCCESS) {
        trace(context, "CA SEND OUT: error message when sending response:");
        traceStatus(context, status);
    }
}

namespace {

// `parameter` is its value, or null for none.
void sendServiceError(const Request& request, OM_integer problem, const OM_descriptor* parameter) {
    ca_context_t* context = request.context;
    if (!request.confirmed())
        return trace(context, "CA SEND OUT: Service error for non confirmed oper");
    Builder builder(context);
    xom::Handle error =
        builder.make(XOM_ID(MP_C_CMIS_SERVICE_ERROR), {xom::integer(MP_PROBLEM, problem)});
    if (parameter)
        builder.add(error.get(), *parameter);
    // Asked once, after both the object and its optional parameter, so a failure of either leads
    // to the fallback below.
    if (builder.ok())
        return ca_sendRsp(request, error.get());

    trace(context, "CA SEND OUT: failed to build Service-Error (%u)", builder.code());
    if (context->trace != CA_L_NO_TRACE && parameter && xom::syntaxOf(*parameter) == OM_S_OBJECT)
        examine(parameter->value.object);
    // This object needs no building, so the manager still gets an answer to its confirmed request.
    ca_sendRsp(request, ca_staticProcessingFailure);
}

} // namespace

// Wraps the object in a descriptor of type MP_PARAMETER. Null is passed on as null, or the error
// would be given a parameter with no object in it. `value` may be local because the error is built
// and sent before this returns.
void ca_ServiceError(const Request& request, OM_integer problem, const OM_descriptor* parameter) {
    const OM_descriptor value = xom::object(MP_PARAMETER, parameter);
    sendServiceError(request, problem, parameter ? &value : nullptr);
}

void ca_ServiceError(const Request& request, OM_integer problem, const OM_descriptor& parameter) {
    sendServiceError(request, problem, &parameter);
}

} // namespace quaro

using namespace quaro;

// OM_SUCCESS does not mean that the response went out: a refusal by the stack is traced, not
// returned.
OM_return_code ca_sendRsp(ca_context_t* context, OM_sint primitive, OM_sint mode,
                          OM_sint32 invokeId, OM_object response) {
    return withRuntime(context, [&](Runtime&) {
        quaro::ca_sendRsp(Request{context, invokeId, primitive, mode}, response);
        return OM_SUCCESS;
    });
}

OM_return_code ca_ServiceError(ca_context_t* context, OM_integer problem, OM_object parameter,
                               OM_sint32 invokeId, OM_sint primitive, OM_sint mode) {
    return withRuntime(context, [&](Runtime&) {
        quaro::ca_ServiceError(Request{context, invokeId, primitive, mode}, problem, parameter);
        return OM_SUCCESS;
    });
}
