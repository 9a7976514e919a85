/*
 * Sends event reports and leads their confirmations back to the contexts that wait for them. A
 * confirmed request finds its node, makes a context in the runtime's EventList, sends the report
 * and files the context under the invoke identifier that the stack returned; an unconfirmed one
 * goes to the stack without a context. The confirmation finds the context by that identifier, runs
 * the eventConfirm hook where there is one to run, and frees the context. One map of the list owns
 * the contexts by address and the other points to them by identifier, so both must be kept in
 * step.
 */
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

OM_return_code requestFor(ca_context_t* context, OM_object mpContext, OM_uint mode,
                          OM_object argument, const Naming& naming, intptr_t* out) {
    // An unconfirmed report needs no node, so its naming is not looked up. Its `out` receives the
    // invoke identifier, where a confirmed request gives the address of its context.
    if (mode != MP_T_CONFIRMED)
        return ca_processUnConfirmedEvent(context, mpContext, argument, nullptr, out);
    if (!context)
        return OM_FUNCTION_DECLINED;
    Node* node = nullptr;
    if (const auto code = withRuntime(
            context, [&](Runtime&) { return locate(context, "FIND TREE", naming, node); }))
        return failure(context, "ca_event_req: error when trying to find EFD in tree", code);
    // The lookup can succeed and still leave no node, hence the test for null after the test of
    // the code.
    if (!node || node->isRoot())
        return failure(context, "ca_event_req: unknown EFD in tree");
    return ca_processConfirmedEvent(context, mpContext, argument, node, out);
}

} // namespace

EventContext& EventList::ca_createEventCtx(Node* node) {
    auto event = std::make_unique<EventContext>();
    EventContext& made = *event;
    // The key is the address of the object itself, which does not change when the unique_ptr moves
    // into the map, so `made` stays valid and `take` can find the context by the pointer that was
    // given out.
    contexts_.emplace(&made, std::move(event));
    made.node = NodeRef(node);
    return made;
}

void EventList::sent(EventContext& event, OM_sint32 invokeId) {
    event.invokeId = invokeId;
    byInvokeId_.try_emplace(invokeId, &event);
}

EventContext* EventList::confirmationOf(OM_sint32 invokeId) {
    const auto found = byInvokeId_.find(invokeId);
    if (found == byInvokeId_.end())
        return nullptr;
    EventContext* const event = found->second;
    byInvokeId_.erase(found);
    return event;
}

std::unique_ptr<EventContext> EventList::take(const void* address) {
    const auto found = contexts_.find(address);
    // While its hook runs, a context is refused like an unknown address, so a hook that frees its
    // own event does not take it away from ca_processEventReportCnf.
    if (found == contexts_.end() || found->second->confirming)
        return nullptr;
    std::unique_ptr<EventContext> event = std::move(found->second);
    contexts_.erase(found);
    // The identifier alone is not enough: a context that was not sent still has invokeId 0, and
    // freeing it must not remove the entry of another report that was sent under 0.
    if (const auto sent = byInvokeId_.find(event->invokeId);
        sent != byInvokeId_.end() && sent->second == event.get())
        byInvokeId_.erase(sent);
    return event;
}

void EventList::clear() {
    // The identifiers go first, so that none is left pointing to a context that the next step
    // destroys.
    byInvokeId_.clear();
    std::erase_if(contexts_, [](const auto& entry) { return !entry.second->confirming; });
}

OM_return_code ca_createEventCtx(ca_context_t* context, void* caRef, void** eventCtx) {
    if (!eventCtx)
        return OM_FUNCTION_DECLINED;
    *eventCtx = nullptr;
    return withRuntime(context, [&](Runtime& runtime) {
        *eventCtx = &runtime.eventList.ca_createEventCtx(asNode(caRef));
        return OM_SUCCESS;
    });
}

// Its node reference goes with it, which frees a node that waited for it to be deleted.
OM_return_code ca_freeEventCtx(void* eventCtx) {
    if (!eventCtx)
        return OM_SUCCESS;
    return guarded([&] {
        // No agent is named, so the lists of the runtimes are tried in turn. The context that
        // `take` hands over is a temporary here and is destroyed once the test is made.
        for (Runtime& runtime : allRuntimes())
            if (runtime.eventList.take(eventCtx))
                return OM_SUCCESS;
        std::fputs("ca_freeEventCtx: something strange happened\n", stdout);
        return OM_FUNCTION_DECLINED;
    });
}

OM_return_code ca_processEventReportCnf(ca_context_t* context, OM_sint32 invokeId, OM_sint status,
                                        OM_private_object result) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        trace(context, "CORE AGENT: Received event confirmation");
        EventContext* const event = runtime.eventList.confirmationOf(invokeId);
        if (!event)
            return failure(context, "CORE AGENT: No context associated to the event", OM_SUCCESS);
        Node* node = event->node.get();
        // The node may have been deleted while the report was out. Its hook is then skipped, but
        // the context is freed all the same.
        if (node && !node->deleted && node->moClass && node->moClass->eventConfirm) {
            // Until the hook returns, the context is the runtime's to free.
            event->confirming = true;
            node->moClass->eventConfirm(context, status, result, node, event, node->usrRef);
            // Must be cleared before the free below, since `take` refuses a context that is still
            // confirming.
            event->confirming = false;
        }
        ca_freeEventCtx(event);
        return OM_SUCCESS;
    });
}

OM_return_code ca_processConfirmedEvent(ca_context_t* context, OM_object mpContext,
                                        OM_object argument, void* caRef, intptr_t* out) {
    store(out, 0);
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        // Made before the report is sent, so that a lack of memory shows while nothing has left.
        // It is filed afterwards, because the identifier comes from the stack.
        void* made = nullptr;
        if (const OM_return_code code = ca_createEventCtx(context, caRef, &made))
            return failure(context, "ca_event_req: malloc failed", code);
        auto& event = *static_cast<EventContext*>(made);

        trace(context, "CORE AGENT: send out confirmed event report");
        OM_sint32 invokeId = 0;
        const MP_status status =
            mp_event_report_req(context->session, mpContext, argument, nullptr, &invokeId);
        if (status == MP_SUCCESS) {
            runtime.eventList.sent(event, invokeId);
            store(out, reinterpret_cast<intptr_t>(&event));
            return OM_SUCCESS;
        }
        ca_freeEventCtx(&event);
        if (status != MP_E_BAD_ADDRESS && status != MP_E_COMMUNICATIONS_PROBLEM)
            return requestFailure(context, status);
        trace(context, "CORE AGENT: mp_event_report_req failed.");
        trace(context, "CORE AGENT: destination address is may be invalid.");
        if (context->trace != CA_L_NO_TRACE)
            examine(mpContext);
        return OM_FUNCTION_DECLINED;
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
