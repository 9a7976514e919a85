#include "ca/src/event_report.h"

#include "ca/src/mit/locate.h"
#include "ca/src/runtime.h"
#include "ca/src/trace.h"

using namespace quaro;

namespace {

OM_return_code requestFailure(ca_context_t* context, MP_status status) {
    trace(context, "CORE AGENT: mp_event_report_req failed with error:");
    traceStatus(context, status);
    return OM_FUNCTION_DECLINED;
}

// Null when memory is short. Made ahead of the request, so that no report leaves without one.
EventList::node_type ca_createEventCtx(EventList& list, Node* node) {
    constexpr OM_sint32 kNoInvokeId = 0;
    try {
        return list.extract(list.try_emplace(kNoInvokeId, EventContext{NodeRef(node)}).first);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

OM_return_code requestFor(ca_context_t* context, OM_object mpContext, OM_uint mode,
                          OM_object argument, const Naming& naming, intptr_t* out) {
    if (mode != MP_T_CONFIRMED)
        return ca_processUnConfirmedEvent(context, mpContext, argument, nullptr, out);
    if (!context)
        return OM_FUNCTION_DECLINED;
    Node* node = nullptr;
    if (const auto code = withRuntime(
            context, [&](Runtime&) { return locate(context, "FIND TREE", naming, node); }))
        return failure(context, "ca_event_req: error when trying to find EFD in tree", code);
    if (!node || node->isRoot())
        return failure(context, "ca_event_req: unknown EFD in tree");
    return ca_processConfirmedEvent(context, mpContext, argument, node, out);
}

} // namespace

OM_return_code ca_processEventReportCnf(ca_context_t* context, OM_sint32 invokeId, OM_sint status,
                                        OM_private_object result) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        trace(context, "CORE AGENT: Received event confirmation");
        const auto entry = runtime.eventList.extract(invokeId);
        if (!entry)
            return failure(context, "CORE AGENT: No context associated to the event", OM_SUCCESS);
        Node* node = entry.mapped().node.get();
        if (node && !node->deleted && node->moClass && node->moClass->eventConfirm)
            node->moClass->eventConfirm(context, status, result, node, &entry.mapped(),
                                        node->usrRef);
        return OM_SUCCESS;
    });
}

OM_return_code ca_processConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                        OM_object argument, void* caRef, intptr_t* out) {
    store(out, 0);
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        EventList::node_type entry = ca_createEventCtx(runtime.eventList, asNode(caRef));
        if (!entry)
            return failure(context, "ca_event_req: malloc failed");

        trace(context, "CORE AGENT: send out confirmed event report");
        const MP_status status =
            mp_event_report_req(context->session, mpContext, argument, nullptr, &entry.key());
        if (status == MP_E_BAD_ADDRESS || status == MP_E_COMMUNICATIONS_PROBLEM) {
            trace(context, "CORE AGENT: mp_event_report_req failed.");
            trace(context, "CORE AGENT: destination address is may be invalid.");
            if (context->trace != CA_L_NO_TRACE)
                examine(mpContext);
            return OM_FUNCTION_DECLINED;
        }
        if (status != MP_SUCCESS)
            return requestFailure(context, status);
        const auto inserted = runtime.eventList.insert(std::move(entry));
        store(out, reinterpret_cast<intptr_t>(&inserted.position->second));
        return OM_SUCCESS;
    });
}

OM_return_code ca_processUnConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                          OM_object argument, void*, intptr_t* out) {
    if (!context)
        return OM_FUNCTION_DECLINED;
    trace(context, "CORE AGENT: send out unconfirmed event report");
    OM_sint32 invokeId = 0;
    const MP_status status =
        mp_event_report_req(context->session, mpContext, argument, nullptr, &invokeId);
    store(out, invokeId);
    return status == MP_SUCCESS ? OM_SUCCESS : requestFailure(context, status);
}

OM_return_code ca_eventReqUsrRef(ca_context_t* context, OM_object mpContext, OM_uint mode,
                                 OM_object argument, void* usrRef, intptr_t* out) {
    return requestFor(context, mpContext, mode, argument, {nullptr, nullptr, usrRef, nullptr}, out);
}

OM_return_code ca_eventReqCaRef(ca_context_t* context, OM_object mpContext, OM_uint mode,
                                OM_object argument, void* caRef, intptr_t* out) {
    return requestFor(context, mpContext, mode, argument, {nullptr, nullptr, nullptr, caRef}, out);
}
