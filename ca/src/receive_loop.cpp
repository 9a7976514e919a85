// One pass of the agent's loop, and recovery from errors of the stack.
#include "ca/src/dispatch.h"
#include "ca/src/runtime.h"
#include "ca/src/trace.h"
#include "platform/xom/turn.h"
#include "usr_caCtrl.h"

#include <algorithm>

using namespace quaro;

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

OM_sint32 millisecondsToWait(OM_sint32 seconds) {
    if (seconds == MP_WAIT_FOREVER)
        return MP_WAIT_FOREVER;
    return std::clamp<std::int64_t>(seconds * kMillisecondsPerSecond, 0, INT32_MAX);
}

// Invoke identifiers belong to a session. In the next one they would stand for other requests.
void forgetRequests(Runtime& runtime) {
    while (!runtime.operations.opList().empty()) {
        const std::shared_ptr<Operation> operation = runtime.operations.opList().front();
        runtime.operations.ca_freeOperCtx(*operation);
    }
    runtime.eventList.clear();
}

OM_return_code rebind(ca_context_t* context) {
    mp_unbind(context->session);
    forgetRequests(runtimeOf(context));
    OM_private_object bound = nullptr;
    if (const MP_status status = mp_bind(context->session, context->wks, &bound)) {
        traceStatus(context, status);
        return OM_FUNCTION_DECLINED;
    }
    om_delete(std::exchange(context->session, bound));
    return OM_SUCCESS;
}

OM_return_code recover(ca_context_t* context, MP_status status) {
    trace(context, "ca_ReceivedError: the error to process is:");
    OMPexaminStatus(status);
    switch (status) {
    case MP_NO_WORKSPACE:
        return failure(context, "ca_ReceivedError: No workspace ! What should we do ??",
                       OM_SUCCESS);
    case MP_INSUFFICIENT_RESOURCES:
        return failure(context, "ca_ReceivedError: Insufficient resources", OM_SUCCESS);
    case MP_INVALID_SESSION:
        trace(context, "ca_ReceivedError: Invalid session: Try to open new session");
        return rebind(context);
    case MP_E_SESSION_TERMINATED:
        trace(context, "ca_ReceivedError: session terminated: open a new session");
        return rebind(context);
    default: return OM_SUCCESS;
    }
}

OM_return_code stackFailure(ca_context_t* context, MP_status status) {
    traceStatus(context, status);
    recover(context, status);
    return OM_FUNCTION_DECLINED;
}

OM_return_code receive(ca_context_t* context) {
    Request request{context, 0, 0, 0};
    OM_sint kind = MP_NOTHING;
    MP_status outcome = MP_SUCCESS;
    xom::Handle object;
    const MP_status status = mp_receive(context->session, &request.mode, &request.primitive, &kind,
                                        &outcome, xom::Out(object), &request.invokeId);
    if (status != MP_SUCCESS) {
        trace(context, "CA: mp_receive failed with error message:");
        return stackFailure(context, status);
    }

    OM_return_code code = OM_SUCCESS;
    if (kind == MP_INCOMING)
        code = ca_processIndication(request, std::move(object));
    else if (kind == MP_COMPLETED || kind == MP_PARTIAL)
        ca_processConfirmation(request, outcome, object.get());
    else
        return OM_SUCCESS;

    if (!(context->trace & CA_L_OPERATIONS))
        return code;
    trace(context, "CA: Examin internal operations");
    return ca_examinOperCtx(context);
}

// Whether a message waits, or one has come in the time.
bool hasMessage(ca_context_t* context, OM_sint32 milliseconds, OM_return_code& code) {
    MP_waiting_sessions sessions[] = {{context->session, OM_FALSE}, {}};
    if (const auto status = mp_wait(sessions, context->wks, milliseconds)) {
        trace(context, "CA: mp_wait failed with error message:");
        OMPexaminStatus(status);
        code = stackFailure(context, status);
        return false;
    }
    return sessions[0].activated;
}

// What a pass answers to the messages that it takes stays in the stack until they are served, and
// then leaves in one write for each manager; so do the linked replies of a slice. A session that
// has been bound again in between was not held.
class Pass {
public:
    explicit Pass(ca_context_t* context) : context_(context), session_(context->session) {
        OMPholdOutput(session_, OM_TRUE);
    }
    Pass(const Pass&) = delete;
    ~Pass() {
        if (context_->session == session_)
            OMPholdOutput(session_, OM_FALSE);
    }

private:
    ca_context_t* context_;
    OM_private_object session_;
};

// After the first message, the pass takes those that the stack has at hand, until one fails or
// the turn is over: the rest wait for the next pass, after the others' input has been read.
OM_return_code serveMessages(ca_context_t* context) {
    OM_return_code code = OM_SUCCESS;
    do
        code = receive(context);
    while (code == OM_SUCCESS && !xom::turn::isOver() && hasMessage(context, 0, code));
    return code;
}

// An agent that waits on the session's descriptor must not wait while slices are left that may
// be served; for a walk whose manager is behind, the stack makes the descriptor readable.
void noteWorkLeft(ca_context_t* context, Runtime& runtime) {
    const bool left = ca_hasSliceToServe(runtime);
    if (left != runtime.workLeft && OMPsetWorkLeft(context->session, left) == MP_SUCCESS)
        runtime.workLeft = left;
}

} // namespace

OM_return_code ca_ReceivedError(ca_context_t* context, MP_status status) {
    return withRuntime(context, [&](Runtime&) { return recover(context, status); });
}

// While a scoped request is served in slices, the pass only looks for messages, and then serves
// the next slice. While every walk waits for its manager to read, the pass waits as when idle.
// What a pass does is one turn (xom/turn.h), which the stack begins as it waits: the messages that
// the pass takes end with it, and so does the slice, after a few units of its own.
OM_return_code ca_callback(ca_context_t* context) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        const bool busy = ca_hasSliceToServe(runtime);
        OM_return_code code = OM_SUCCESS;
        const bool arrived =
            hasMessage(context, busy ? 0 : millisecondsToWait(context->timeout), code);
        if (!arrived && !busy && code == OM_SUCCESS && !runtime.operations.hasWalks())
            trace(context, "CA: No message received for %lu sec",
                  static_cast<unsigned long>(static_cast<OM_uint32>(context->timeout)));
        if (arrived) {
            const Pass pass(context);
            code = serveMessages(context);
        }
        // The answers to the messages leave before the slice is served: they wait for no walk.
        if (runtime.operations.hasWalks()) {
            const Pass pass(context);
            ca_continueScoping(runtime);
        }
        noteWorkLeft(context, runtime);
        return code;
    });
}
