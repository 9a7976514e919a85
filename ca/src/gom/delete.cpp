// The default delete method. What the name binding allows is for the class's hook to decide.
#include "ca/src/builder.h"
#include "ca/src/gom/method.h"
#include "ca/src/value.h"
#include "usr_caGo.h"

using namespace quaro;

namespace {

// A refusal of any kind reaches the manager as processingFailure.
xom::Handle ca_gomDelError(Builder& builder, ca_context_t* context, const OM_descriptor& error) {
    if (error.value.enumeration != MP_E_PROCESSING_FAILURE)
        trace(context, "GOM DELETE: invalid error code returned by delete function");
    return builder.serviceError(MP_E_PROCESSING_FAILURE, nullptr,
                                "GOM DELETE: fails to create MP_C_CMIS_SERVICE_ERROR");
}

// Leaving AccessState::Delete comes first, so a repeated response with this invoke identifier is
// turned away by the awaits test in ca_gom_delete_rsp.
OM_return_code complete(Atom& atom, const Subject& subject, const OM_descriptor* error) {
    atom.accessState = AccessState::Idle;
    atom.setInTransition(false);
    Builder builder(subject.context);
    // An error status replaces the delete result that ca_gomDelMethodRsp left in the atom; without
    // one, that prepared result is what finish gets.
    if (error && isErrorStatus(*error))
        atom.result = ca_gomDelError(builder, subject.context, *error);
    // If the service error could not be built, the atom is failed instead of finished, and the
    // builder's code is what the caller gets.
    const OM_return_code code =
        builder.ok() ? finish(atom, subject, atom.result.get()) : fail(atom, subject);
    runtimeOf(subject.context).operations.ca_updateOperationCtx(atom);
    return builder.ok() ? code : builder.code();
}

} // namespace

OM_return_code quaro::ca_gomDelMethodRsp(Atom& atom, const Subject& subject) {
    if (const auto ended = applyFilter(atom, subject))
        return *ended;
    const auto hook = instanceHooks(subject.moClass()).delete_;
    if (!hook) {
        trace(subject.context, "GOM DELETE: cannot delete this object instance");
        return fail(atom, subject);
    }

    // Built first, so that no object is deleted without the manager being told.
    Builder builder(subject.context);
    atom.result = builder.make(XOM_ID(MP_C_CMIS_DELETE_RESULT), {});
    builder.check(addClassAndInstance(atom.result.get(), subject.node));
    if (!builder.ok())
        return fail(atom, subject);

    // The state is set before the hook runs because the hook may answer through ca_gom_delete_rsp
    // before it returns, and that answer counts only while the atom awaits a delete.
    atom.setInTransition(true);
    atom.accessState = AccessState::Delete;
    atom.deletes = true;
    subject.makeCurrent();
    const OM_return_code code = hook(subject.context, atom.handle, OM_TRUE, subject.usrRef,
                                     &subject.node, subject.accessRef);
    // Still awaiting after a failed hook means that no answer came, so the state and the access
    // are undone here. If an answer did come, complete has already dealt with the atom.
    if (code != OM_SUCCESS && atom.awaits(AccessState::Delete)) {
        atom.accessState = AccessState::Idle;
        subject.freeAccess();
    }
    return code;
}

OM_return_code ca_gom_delete_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                 void* accessRef, OM_descriptor* error) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        const auto atom = runtime.operations.find(invokeId);
        if (!atom || !atom->awaits(AccessState::Delete))
            return failure(context, "ca_delete_rsp: invalid invoke identifier provided",
                           OM_SUCCESS);
        return complete(*atom, {context, *atom->node, usrRef, accessRef}, error);
    });
}
