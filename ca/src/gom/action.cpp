// The default action method, and the replies of action functions.
#include "ca/src/gom/method.h"
#include "ca/src/reply.h"
#include "ca/src/value.h"
#include "usr_caGo.h"

using namespace quaro;

namespace {

// Builds the replies of one object. In linked form they are whole linked reply arguments.
class ActionReply {
public:
    // Failures gather in the builder: `build` asks once at the end whether all went well, so the
    // helpers pass on what they made without tests of their own.
    explicit ActionReply(const Atom& atom) : atom_(atom), builder_(atom.context()) {}

    // Null when it cannot be built.
    xom::Handle build(OM_descriptor& reply) {
        xom::Handle answer = isErrorStatus(reply) ? ca_gomBuildActionErr(reply.value.enumeration)
                                                  : ca_gombuildAction(reply);
        return builder_.ok() ? std::move(answer) : nullptr;
    }

private:
    OM_private_object actionInfo() { return builder_.part(atom_.argument(), MP_ACTION_INFO); }

    OM_descriptor actionType() {
        return xom::object(MP_ACTION_TYPE, builder_.part(actionInfo(), MP_ACTION_TYPE));
    }

    xom::Handle typeAndClass(OM_object_identifier classId, const char* line) {
        return builder_.make(
            classId, {actionType(), xom::object(MP_MANAGED_OBJECT_CLASS, atom_.node->classObj())},
            line);
    }

    xom::Handle noSuchArgument() {
        const xom::Handle id = typeAndClass(XOM_ID(MP_C_NO_SUCH_ACTION_ID),
                                            "GOM ACTION: Failed to create no such action id");
        return builder_.make(XOM_ID(MP_C_NO_SUCH_ARGUMENT), {xom::object(MP_ACTION_ID, id.get())},
                             "GOM ACTION: Failed to create no such argument");
    }

    xom::Handle invalidArgument() {
        return builder_.make(XOM_ID(MP_C_INVALID_ARGUMENT_VALUE),
                             {xom::object(MP_ACTION_VALUE, actionInfo())},
                             "GOM ACTION: Failed to create invalid argument");
    }

    xom::Handle linked(OM_type type, const xom::Handle& content) {
        return builder_.make(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT),
                             {xom::object(type, content.get())},
                             "GOM ACTION: Failed to create LINKED_REPLY_ARGUMENT");
    }

    xom::Handle ca_gombuildAction(OM_descriptor& reply);
    xom::Handle ca_gomBuildActionErr(OM_enumeration status) {
        return atom_.moreReplies ? ca_gomBuildActionErrLink(status)
                                 : ca_gomBuildActionErrUnLink(status);
    }
    xom::Handle ca_gomBuildActionErrUnLink(OM_enumeration status);
    xom::Handle ca_gomBuildActionErrLink(OM_enumeration status);

    const Atom& atom_;
    Builder builder_;
};

// Changes the type of the descriptor it is given, so that the value fits into the action reply. A
// descriptor without a value leaves the result bare. One of several replies also gets the object's
// class and instance, and is wrapped as a linked reply.
xom::Handle ActionReply::ca_gombuildAction(OM_descriptor& reply) {
    reply.type = MP_ACTION_REPLY_INFO;
    xom::Handle result = builder_.make(XOM_ID(MP_C_CMIS_ACTION_RESULT), {},
                                       "GOM ACTION: Fails to create MP_C_CMIS_ACTION_RESULT");
    if (reply.syntax != OM_S_NO_MORE_SYNTAXES) {
        // Needs atom.action, which ca_gomProcessAction sets before it calls the method. The error
        // replies read the type from the request instead, so invokeAction can build one when no
        // action was found.
        const Wrapper type = ca_gomBuildActionId(*atom_.action);
        const OM_descriptor actionReply[] = {xom::ofClass(XOM_ID(MP_C_ACTION_REPLY)),
                                             xom::object(MP_ACTION_TYPE, type.get()), reply,
                                             xom::kEnd};
        builder_.add(result.get(), xom::object(MP_ACTION_REPLY, actionReply),
                     "GOM ACTION: Fails to create MP_C_ACTION_REPLY");
    }
    if (!atom_.moreReplies)
        return result;
    builder_.check(addClassAndInstance(result.get(), *atom_.node));
    return linked(MP_ACTION_RESULT, result);
}

// Three statuses go out without a parameter and two with one that describes the argument. What the
// switch does not list, MP_E_NO_SUCH_ACTION included, is sent as MP_E_NO_SUCH_ACTION with the
// action type and the class.
xom::Handle ActionReply::ca_gomBuildActionErrUnLink(OM_enumeration status) {
    xom::Handle parameter;
    switch (status) {
    case MP_E_ACCESS_DENIED:
    case MP_E_PROCESSING_FAILURE:
    case MP_E_COMPLEXITY_LIMITATION: break;
    case MP_E_NO_SUCH_ARGUMENT: parameter = noSuchArgument(); break;
    case MP_E_INVALID_ARGUMENT_VALUE: parameter = invalidArgument(); break;
    default:
        status = MP_E_NO_SUCH_ACTION;
        parameter = typeAndClass(XOM_ID(MP_C_NO_SUCH_ACTION),
                                 "GOM ACTION: Failed to create MP_C_NO_SUCH_ACTION");
    }
    return builder_.serviceError(status, parameter.get(),
                                 "GOM ACTION: Failed to create MP_C_CMIS_SERVICE_ERROR");
}

xom::Handle ActionReply::ca_gomBuildActionErrLink(OM_enumeration status) {
    ActionErrorLines lines{nullptr, "GOM ACTION: Failed to create error info",
                           "GOM ACTION: Failed to create MP_C_ACTION_ERROR_INFO",
                           "GOM ACTION: Failed to add MP_ACTION_ERROR_INFO"};
    // Declared outside the branches because `detail` refers to the object that it owns, which has
    // to live until buildActionError has used it. `detail` starts as the action type and is
    // replaced for the two argument errors.
    xom::Handle parameter;
    OM_descriptor detail = actionType();
    if (status == MP_E_NO_SUCH_ARGUMENT) {
        parameter = noSuchArgument();
        detail = xom::object(MP_ACTION_ARGUMENT, parameter.get());
    } else if (status != MP_E_ACCESS_DENIED && status != MP_E_NO_SUCH_ACTION) {
        lines.info = "GOM ACTION: Failed to create MP_C_ERROR_INFO";
        if (status == MP_E_INVALID_ARGUMENT_VALUE) {
            parameter = invalidArgument();
            detail = xom::object(MP_ARGUMENT_VALUE, parameter.get());
        } else {
            status = MP_E_NO_SUCH_ACTION;
        }
    }
    return linked(MP_ACTION_ERROR, buildActionError(builder_, *atom_.node, status, detail, lines));
}

OM_return_code ca_gomProcessAction(Atom& atom, const Subject& subject, ca_action_t& action,
                                   OM_private_object actionInfo) {
    subject.makeCurrent();
    __ca_gom_action_p = atom.action = &action;
    if (!action.action) {
        trace(subject.context, "GOM ACTION: Action type defined but no method");
        return finish(atom, subject, nullptr);
    }

    // Stays in scope during the call of the method, since infoArg is a plain descriptor whose
    // value may point into what was read here.
    const xom::Values given(actionInfo, MP_ACTION_INFO_ARG);
    if (given.code() != OM_SUCCESS)
        return fail(atom, subject);
    OM_descriptor infoArg = given.empty() ? xom::kEnd : given[0];
    // Set before the call because the method may reply from within it, and ca_gom_action_rsp
    // ignores a reply for an atom that does not await one. An unconfirmed atom is not put in this
    // state: endIfUnconfirmed ends it only when it is Idle.
    if (atom.confirmed())
        atom.accessState = AccessState::Action;
    const OM_return_code code = action.action(subject.context, atom.handle, atom.operation->mode,
                                              &infoArg, subject.usrRef, subject.accessRef);
    // An unconfirmed action is over when its method returns, whatever the code. A confirmed one
    // that succeeded may still reply later. One that failed before its last reply is set to Idle,
    // so that a late reply is ignored, and then answered as a failure; if the last reply had
    // already gone, the code changes nothing.
    if (!atom.confirmed()) {
        subject.freeAccess();
    } else if (code != OM_SUCCESS && atom.awaits(AccessState::Action)) {
        atom.accessState = AccessState::Idle;
        if (!atom.moreReplies) // Otherwise each reply has called it.
            subject.freeAccess();
        ca_gomProcFail(atom);
    }
    return OM_SUCCESS;
}

OM_return_code sendReply(Atom& atom, const Subject& subject, OM_descriptor& reply, bool more) {
    // A reply may come long after the method was called, with other actions run in between, so the
    // current subject and action are set again.
    subject.makeCurrent();
    __ca_gom_action_p = atom.action;
    // Stays set once a reply has announced more, and must be set before the answer is built, which
    // takes its form from it. With `more` true, true and false, the third reply is linked like the
    // first two; a single reply with false leaves the flag as it was.
    atom.moreReplies |= more;

    OM_return_code code = OM_SUCCESS;
    // When the answer cannot be built, the atom fails. It goes on waiting only if more replies are
    // announced and the operation is not linked yet.
    if (const xom::Handle answer = ActionReply(atom).build(reply))
        code = giveAnswer(atom, answer.get());
    else
        ca_gomProcFail(atom, more && !atom.operation->linked ? Then::AwaitMore : Then::End);
    // Comes after the answer was built and given, because the reply may still refer to the
    // encoding that is released here.
    if (atom.action->freeEncoding)
        atom.action->freeEncoding(&reply);
    subject.freeAccess();
    // After the last reply a call without an answer closes the atom, and its code is the one
    // returned. If the atom has already ended, by a failure for instance, it is not closed twice.
    return more || !atom.live ? code : giveAnswer(atom, nullptr);
}

} // namespace

OM_return_code quaro::invokeAction(Atom& atom, const Subject& subject) {
    traceReceived(atom);
    if (const auto ended = applyFilter(atom, subject))
        return *ended;

    OM_private_object actionInfo = xom::subobject(atom.argument(), MP_ACTION_INFO);
    ca_action_t* action = nullptr;
    // There are two ways to miss: a code other than 0 means that the search itself failed, while 0
    // with a null action means that the class does not know the type, which is answered below with
    // MP_E_NO_SUCH_ACTION.
    if (ca_gomFindActId(subject.moClass(), xom::subobject(actionInfo, MP_ACTION_TYPE), action)) {
        trace(subject.context, "GOM ACTION: Failed to find action type");
        return fail(atom, subject);
    }
    if (action)
        return ca_gomProcessAction(atom, subject, *action, actionInfo);

    OM_descriptor status = xom::enumeration(MP_ERROR_STATUS, MP_E_NO_SUCH_ACTION);
    const xom::Handle error = ActionReply(atom).build(status);
    return error ? finish(atom, subject, error.get()) : fail(atom, subject);
}

OM_return_code ca_gomInvokeAction(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                  void* accessRef) {
    return withAtom(context, invokeId, MP_ACTION_IND, [&](Atom& atom) {
        const Subject subject{context, *atom.node, usrRef, accessRef};
        // The node may have been deleted between the request and this call, so that is checked
        // before the filter and the method see it.
        return subject.node.deleted ? fail(atom, subject) : invokeAction(atom, subject);
    });
}

OM_return_code ca_gom_action_rsp(ca_context_t* context, OM_sint32 invokeId, void* usrRef,
                                 void* accessRef, OM_descriptor* reply, OM_boolean more) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        const auto atom = runtime.operations.find(invokeId);
        // A reply for an unknown identifier, or one that comes after the last reply, is dropped
        // and still reported as success.
        if (!atom || !atom->awaits(AccessState::Action))
            return OM_SUCCESS;
        OM_descriptor none = xom::kEnd;
        // A missing reply becomes the end descriptor, which gives a result without reply
        // information. Otherwise the caller's own descriptor is passed by reference, so its type
        // is changed and freeEncoding receives that same descriptor.
        return sendReply(*atom, {context, *atom->node, usrRef, accessRef}, reply ? *reply : none,
                         more != OM_FALSE);
    });
}
