/*
 * Carries the default methods from their start to their answer. An entry point finds the
 * operation's atom, and start either runs the method's continuation at once or, where the class
 * has a read hook, marks the atom as awaiting a read and calls the hook; ca_gom_read_rsp later
 * resumes that same continuation. A write is completed likewise through ca_gom_write_rsp. The
 * atom's accessState joins the two halves: a completion that finds it in another state is
 * declined. The work on an object then ends in finish or fail, which lead to an answer if one is
 * due.
 */
#include "ca/src/gom/method.h"

#include "ca/src/dispatch.h"
#include "ca/src/reply.h"
#include "usr_caGo.h"

namespace quaro {

namespace {

using Continuation = OM_return_code (*)(Atom& atom, const Subject& subject);

// A null continuation means that the primitive has no such step; awaiting relies on this to word
// its trace.
struct Method {
    OM_sint primitive;
    // Where this is set, a read hook that fails is still followed by the object's free hook, with
    // a null access reference.
    bool freesAfterFailedRead;
    const char* label;
    const char* entryLabel;
    const char* readFailureLabel;
    Continuation afterRead;
    Continuation afterWrite;
};

// Create has no step after a read, so start must not be given an atom of that primitive: it would
// call a null continuation.
constexpr Method kMethods[] = {
    {MP_GET_IND, true, "GOM GET", "GOM GET", "GOM GET", ca_gomGetMethodRsp, nullptr},
    {MP_SET_IND, false, "GOM SET", "GOM SET", "GOM SET REQ", ca_gomSetMethodRsp, ca_gomSetRsp},
    {MP_ACTION_IND, false, "GOM ACTION", "GOM ACTION REQ", "GOM ACTION", invokeAction, nullptr},
    {MP_DELETE_IND, true, "GOM DELETE", "GOM DELETE", "GOM DELETE", ca_gomDelMethodRsp, nullptr},
    {MP_CREATE_IND, false, "GOM CREATE", nullptr, nullptr, nullptr, ca_gomCreSummUp},
};

const Method& methodOf(const Atom& atom) {
    // Stands in for an unlisted primitive so that traces still have a label; its continuations are
    // null.
    static constexpr Method kInvalid{0, false, "GOM invalid operation", {}, {}, {}, {}};
    for (const Method& method : kMethods)
        if (method.primitive == atom.operation->primitive)
            return method;
    return kInvalid;
}

void traceReceivedAs(const char* label, const Atom& atom) {
    if (!(atom.context()->trace & CA_L_GOM_IN))
        return;
    traceMessage(atom.context(), CA_L_GOM_IN, label, "message received for class", atom.argument(),
                 &atom.moClass());
}

void traceAnswer(const Atom& atom, const OM_descriptor* answer) {
    if (!(atom.context()->trace & CA_L_GOM_OUT))
        return;
    traceMessage(atom.context(), CA_L_GOM_OUT, methodOf(atom).label,
                 "message to send out for class", answer, &atom.moClass());
}

// Returns OM_SUCCESS once the atom has been answered or is waiting for its read. Without a read
// hook the continuation's own result is passed up, and that may be a failure still to be answered.
OM_return_code start(Atom& atom, void* usrRef) {
    const Method& method = methodOf(atom);
    const Subject subject{atom.context(), *atom.node, usrRef, nullptr};
    traceReceivedAs(method.entryLabel, atom);
    if (subject.node.deleted) {
        ca_gomProcFail(atom);
        return OM_SUCCESS;
    }
    const auto read = accessHooks(subject.moClass()).read;
    if (!read)
        return method.afterRead(atom, subject);

    atom.setInTransition(method.primitive == MP_DELETE_IND);
    // Set before the hook is called, because the hook may call ca_gom_read_rsp before it returns,
    // and that accepts only an atom that already awaits the read.
    atom.accessState = AccessState::Read;
    subject.makeCurrent();
    if (read(subject.context, method.primitive, atom.handle, usrRef) == OM_SUCCESS)
        return OM_SUCCESS;
    trace(subject.context, "%s: read callback fails", method.readFailureLabel);
    // If the completion came from inside the hook, the atom no longer awaits the read and its
    // continuation has run. A failure code from the hook must not then lead to a second answer.
    if (atom.awaits(AccessState::Read)) {
        atom.accessState = AccessState::Idle;
        if (method.freesAfterFailedRead)
            subject.freeAccess();
        ca_gomProcFail(atom);
    }
    return OM_SUCCESS;
}

OM_return_code runMethod(ca_context_t* context, OM_sint32 handle, OM_sint primitive, void* usrRef) {
    return withAtom(context, handle, primitive, [&](Atom& atom) { return start(atom, usrRef); });
}

// No dispatcher is behind a completion to answer for a failure.
void resume(Atom& atom, Continuation continuation, void* usrRef, void* accessRef) {
    // Reset before the continuation runs: a repeated completion is declined, and a state that the
    // continuation sets for a following write is not overwritten.
    atom.accessState = AccessState::Idle;
    const Subject subject{atom.context(), *atom.node, usrRef, accessRef};
    if (guarded([&] { return continuation(atom, subject); }) != OM_SUCCESS)
        ca_gomProcFail(atom);
    endIfUnconfirmed(atom);
}

// The atom of a handle if it waits for that completion; else null.
std::shared_ptr<Atom> awaiting(ca_context_t* context, OM_sint32 handle, AccessState state,
                               const char* completion) {
    // The shared pointer goes to the caller, which keeps the atom alive through resume even if
    // answering removes it from the table.
    auto atom = runtimeOf(context).operations.find(handle);
    if (atom && atom->awaits(state))
        return atom;
    // Tells a completion that the method never has from one that merely comes at the wrong time. A
    // get that awaits its read and is given ca_gom_write_rsp is misdirected, as its afterWrite is
    // null; a set in the same state has an afterWrite, so the call is only invalid.
    const bool misdirected =
        atom && atom->accessState != AccessState::Idle &&
        !(state == AccessState::Read ? methodOf(*atom).afterRead : methodOf(*atom).afterWrite);
    trace(context,
          misdirected ? "GOM TOOL: call to %s for invalid primitive"
                      : "GOM TOOL: invalid call to %s",
          completion);
    return nullptr;
}

} // namespace

void traceReceived(const Atom& atom) {
    traceReceivedAs(methodOf(atom).label, atom);
}

// An empty result tells the caller to go on with the object. Any value, OM_SUCCESS included, means
// that the object's access has been freed and the caller must return that value at once.
std::optional<OM_return_code> applyFilter(Atom& atom, const Subject& subject) {
    if (!atom.operation->filter)
        return {};
    OM_boolean matches = OM_FALSE;
    xom::Handle error;
    const OM_return_code code = ca_gomEvalFilter(subject.context, &subject.node, subject.accessRef,
                                                 atom.argument(), &matches, xom::Out(error));
    // The node is looked at again because it may have been deleted while the filter was evaluated.
    if (code != OM_SUCCESS || subject.node.deleted) {
        trace(subject.context, "%s: Failed to assess filter", methodOf(atom).label);
        return fail(atom, subject);
    }
    if (!error && matches)
        return {};
    if (!error)
        trace(subject.context, "%s: filter assessed to false", methodOf(atom).label);
    // Reached with an error object to send, or with null for an object that the filter does not
    // match.
    return finish(atom, subject, error.get());
}

// A null answer is not traced but still goes to respond.
OM_return_code giveAnswer(Atom& atom, OM_private_object answer) {
    if (!atom.live || !atom.confirmed())
        return OM_SUCCESS;
    if (answer)
        traceAnswer(atom, answer);
    return respond(atom, answer, Giver::Runtime);
}

OM_return_code runDefaultMethod(Atom& atom, void* usrRef) {
    return guarded([&] { return start(atom, usrRef); });
}

OM_return_code giveEncodedAnswer(Atom& atom, ber::Writer& encoded, Reply reply) {
    if (!atom.live || !atom.confirmed())
        return OM_SUCCESS;
    traceAnswer(atom, nullptr); // Its line alone: it prints no objects.
    return respondEncoded(atom, encoded, reply);
}

void ca_gomProcFail(Atom& atom, Then then) {
    // The object built here serves the trace alone, so it is made only when the trace would print
    // it; respondWithFailure works from the atom.
    if (atom.live && atom.confirmed() && atom.node && (atom.context()->trace & CA_L_GOM_OUT)) {
        Builder builder(atom.context());
        traceAnswer(atom, ca_buildDefaultProcFail(builder, atom).get());
    }
    if (respondWithFailure(atom, then) != OM_SUCCESS)
        trace(atom.context(), "GOM: Failed to build processing failure object");
}

OM_return_code finish(Atom& atom, const Subject& subject, OM_private_object answer) {
    subject.freeAccess();
    return giveAnswer(atom, answer);
}

// Always OM_SUCCESS, since the failure has been dealt with here: any other code would make resume
// call ca_gomProcFail a second time.
OM_return_code fail(Atom& atom, const Subject& subject) {
    subject.freeAccess();
    ca_gomProcFail(atom);
    return OM_SUCCESS;
}

} // namespace quaro

using namespace quaro;

// The object parameter is ignored, as in the other three entry points: the atom found by the
// handle already has the argument.
OM_return_code ca_gomGetMethod(ca_context_t* context, OM_private_object, OM_sint32 invokeId,
                               void* usrRef) {
    return runMethod(context, invokeId, MP_GET_IND, usrRef);
}

OM_return_code ca_gomSetMethod(ca_context_t* context, OM_uint, OM_private_object,
                               OM_sint32 invokeId, void* usrRef) {
    return runMethod(context, invokeId, MP_SET_IND, usrRef);
}

OM_return_code ca_gomActMethod(ca_context_t* context, OM_uint, OM_private_object,
                               OM_sint32 invokeId, void* usrRef) {
    return runMethod(context, invokeId, MP_ACTION_IND, usrRef);
}

OM_return_code ca_gomDelMethod(ca_context_t* context, OM_private_object, OM_sint32 invokeId,
                               void* usrRef) {
    return runMethod(context, invokeId, MP_DELETE_IND, usrRef);
}

OM_return_code ca_gom_read_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                               void* accessRef) {
    return withRuntime(context, [&](Runtime&) {
        const auto atom = awaiting(context, invokeId, AccessState::Read, "ca_gom_read_rsp");
        if (!atom)
            return OM_FUNCTION_DECLINED;
        // The object may have been deleted between the hook and its completion. Taking fail as the
        // continuation still frees the access reference before the failure is answered.
        resume(*atom, atom->node->deleted ? fail : methodOf(*atom).afterRead, usrRef, accessRef);
        return OM_SUCCESS;
    });
}

OM_return_code ca_gom_write_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                void* accessRef, OM_private_object result) {
    return withRuntime(context, [&](Runtime&) {
        const auto atom = awaiting(context, invokeId, AccessState::Write, "ca_gom_write_rsp");
        if (!atom)
            return OM_FUNCTION_DECLINED;
        // The caller may hand back the object that the atom already holds; the handle is then left
        // alone, not reset to its own pointer. A declined call returns before this and does not
        // touch the result.
        if (result != atom->result.get())
            atom->result.reset(result);
        const bool gone = atom->node && atom->node->deleted;
        resume(*atom, gone ? fail : methodOf(*atom).afterWrite, usrRef, accessRef);
        return OM_SUCCESS;
    });
}
