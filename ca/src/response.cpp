#include "ca/src/response.h"

#include "ca/src/mit/name.h"
#include "ca/src/reply.h"
#include "ca/src/runtime.h"
#include "ca/src/send.h"
#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"
#include "platform/xmp/response.h"
#include "usr_caImp.h"
#include "usr_caResp.h"

namespace quaro {

namespace {

void ca_dealWithXmpError(ca_context_t* context, const Service& service, MP_status status) {
    trace(context, "%s: %s failed with error message:", service.responder, service.callName);
    traceStatus(context, status);
    trace(context, "ca_dealWithXmpError: the error to process is:");
    OMPexaminStatus(status);
}

// `unbuilt` is the line for a reply that the stack refuses to encode, in place of those of a failed
// send; null for none. `call(service, context)` gives the stack the reply, which is traced.
template <class Call>
MP_status sendBy(Atom& atom, const OM_descriptor* reply, const char* unbuilt, Call call) {
    Operation& operation = *atom.operation;
    ca_context_t* context = operation.context;
    const Service& service = *serviceOf(operation.primitive);
    ++operation.repliesSent;
    traceMessage(context, CA_L_RESPONSE, service.label, "message to send out for class", reply,
                 &atom.moClass());
    const MP_status status = call(service, context);
    if (status == MP_E_BAD_RESPONSE && unbuilt) {
        trace(context, "%s", unbuilt);
    } else if (status != MP_SUCCESS) {
        if (operation.primitive == MP_SET_IND && context->trace != CA_L_NO_TRACE)
            examine(reply);
        ca_dealWithXmpError(context, service, status);
    }
    // The manager has gone, and a scope may have a million replies still to come.
    if (status == MP_E_NO_SUCH_OPERATION || status == MP_E_COMMUNICATIONS_PROBLEM)
        operation.answered = true;
    return status;
}

MP_status send(Atom& atom, const OM_descriptor* reply, const char* unbuilt = nullptr) {
    return sendBy(atom, reply, unbuilt, [&](const Service& service, ca_context_t* context) {
        return service.call(context->session, context->mpContext, reply, atom.operation->invokeId);
    });
}

// The reply is not traced as an object: there is none.
MP_status sendEncoded(Atom& atom, ber::Writer& encoded, Reply reply) {
    return sendBy(atom, nullptr, nullptr, [&](const Service& service, ca_context_t* context) {
        return xmp::respondEncoded(context->session, service.primitive, atom.operation->invokeId,
                                   encoded, reply == Reply::Linked);
    });
}

// One that cannot be encoded reaches the manager as processingFailure: the stack sees to that.
void sendClosing(Atom& atom, const OM_descriptor* response) {
    atom.operation->answered = true;
    if (send(atom, response) == MP_E_BAD_RESPONSE)
        atom.operation->internalError = true;
}

// The stack puts a linked reply together as it encodes it: one that it refuses could not be built.
// The line names what it was to carry, where there is a line for that.
const char* unbuiltLine(OM_sint primitive, OM_type type, bool fromServiceError) {
    if (primitive == MP_ACTION_IND && type == MP_ACTION_ERROR)
        return "CA ACTION: Fails to build LINKED_REPLY with ACTION ERROR";
    if (primitive == MP_ACTION_IND && type == MP_PROCESSING_FAILURE)
        return "CA ACTION: Fails to build LINKED_REPLY with PROC FAIL";
    if (primitive == MP_DELETE_IND && fromServiceError)
        return "CA DELETE: Fails to build LINKED_REPLY";
    return nullptr;
}

// `value` is the reply's one value: what it carries, by its type.
MP_status sendLinked(Atom& atom, const OM_descriptor& value, bool fromServiceError = false) {
    const Wrapper reply(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT), value);
    return send(atom, reply.get(),
                unbuiltLine(atom.operation->primitive, value.type, fromServiceError));
}

MP_status sendLinked(Atom& atom, OM_type type, OM_private_object content,
                     bool fromServiceError = false) {
    return sendLinked(atom, xom::object(type, content), fromServiceError);
}

OM_return_code sendDefaultFailure(Atom& atom) {
    Builder builder(atom.context());
    const xom::Handle details = ca_buildDefaultProcFail(builder, atom);
    if (!atom.operation->linked && !atom.moreReplies) {
        if (const xom::Handle error = builder.serviceError(MP_E_PROCESSING_FAILURE, details.get()))
            sendClosing(atom, error.get());
    } else if (details &&
               sendLinked(atom, MP_PROCESSING_FAILURE, details.get()) == MP_E_BAD_RESPONSE) {
        return OM_WRONG_VALUE_MAKEUP;
    }
    return builder.code();
}

// A create has no object to name in its failure.
OM_return_code sendFailure(Atom& atom) {
    const bool ofCreate = atom.operation->primitive == MP_CREATE_IND;
    const OM_return_code code =
        ofCreate ? OM_SUCCESS : guarded([&] { return sendDefaultFailure(atom); });
    if (ofCreate || code != OM_SUCCESS)
        sendClosing(atom, ca_staticProcessingFailure);
    return code;
}

// Whether anyone still waits for the atom's answer.
bool isExpected(const Atom& atom) {
    const Operation& operation = *atom.operation;
    const char* responder = serviceOf(operation.primitive)->responder;
    if (operation.cancelled)
        trace(operation.context, "%s: operation has been cancelled", responder);
    else if (!operation.confirmed())
        trace(operation.context, "%s: operation is not confirmed", responder);
    else
        return !operation.answered;
    return false;
}

// The object has been deleted while its answer was awaited, by another request or by the
// application, and a manager may have been told so: no reply names it any more, but that of its
// own delete. Within a scope it has none; alone, it is no longer there. An object that its own
// method deletes is answered as the method says.
bool isGone(const Atom& atom) {
    return atom.node && atom.node->deleted && !atom.inDispatch && !atom.deletes &&
           atom.operation->primitive != MP_CREATE_IND;
}

OM_return_code respondGone(Atom& atom) {
    Operation& operation = *atom.operation;
    if (atom.live && isExpected(atom)) {
        trace(operation.context, "%s: no response to be sent",
              serviceOf(operation.primitive)->responder);
        if (!operation.linked) {
            operation.answered = true;
            ca_ServiceError(
                operation, MP_E_NO_SUCH_OBJECT_INSTANCE,
                xom::subobject(operation.argument.get(), MP_BASE_MANAGED_OBJECT_INSTANCE));
        }
    }
    runtimeOf(atom.context()).operations.ca_updateOperationCtx(atom);
    return OM_SUCCESS;
}

// A filter that one object cannot evaluate is invalid for the request: a scoped one gets the error
// as its only response, unless some object has answered already.
bool isAboutTheWholeRequest(const Answer& answer) {
    if (answer.type != MP_ERROR_STATUS)
        return false;
    const xom::Values problem(answer.object, MP_PROBLEM);
    return !problem.empty() && problem[0].value.integer == MP_E_INVALID_FILTER;
}

// The only reply that `writer` holds, closing the operation.
OM_return_code sendClosingEncoded(Atom& atom, ber::Writer& writer) {
    atom.operation->answered = true;
    if (sendEncoded(atom, writer, Reply::Only) == MP_E_BAD_RESPONSE)
        atom.operation->internalError = true;
    return OM_SUCCESS;
}

// A set's result for the stack alone, of an agent that asks for class and instance: the stack
// encodes the result, and its class and instance are written straight from the tree in front of
// what it holds, with no objects added for them: the instance as the set's notification wrote it,
// if one did. Empty where the answer takes the way of objects.
std::optional<OM_return_code> sendSetResult(Atom& atom, const Answer& answer) {
    const std::optional<ResultTags>& tags = setResultTags();
    Runtime& runtime = runtimeOf(atom.context());
    if (answer.type != MP_SET_RESULT || !answer.forStackOnly || !runtime.addMocAndMoi || !tags ||
        !xom::isPrivate(answer.object) || printsReplies(atom.context(), MP_SET_IND))
        return {};
    const xom::Object& object = xom::Object::from(answer.object);
    if (!object.values(MP_MANAGED_OBJECT_CLASS).empty() ||
        !object.values(MP_MANAGED_OBJECT_INSTANCE).empty())
        return {};
    ber::Writer writer;
    if (!xmp::encodeObject(XMP_CLASS(MP_C_CMIS_SET_RESULT), answer.object, writer))
        return {}; // It fails the way of objects, as it would have.
    const auto result = ber::onlyElement(writer.bytes());
    if (!result || result->tag != tags->result)
        return {};
    writer.rewind(result->contents.size());
    if (!putResult(writer, {}, tags->result, atom.node.get(),
                   atom.node->tree()->lastNotifiedSuperior()))
        return {};
    return sendClosingEncoded(atom, writer);
}

// A create's result for the stack alone, when its class, instance and list are given as their
// encodings, as the runtime makes it: written here as the stack would write it, each part checked
// as it would check it. Empty where the answer takes the way of objects.
std::optional<OM_return_code> sendCreateResult(Atom& atom, const Answer& answer) {
    static const std::optional<ResultTags> kTags =
        resultTags(XMP_CLASS(MP_C_CMIS_CREATE_RESULT), XOM_ID(MP_C_CMIS_CREATE_RESULT));
    if (atom.operation->primitive != MP_CREATE_IND || !answer.object || !answer.forStackOnly ||
        !kTags || !xom::isPrivate(answer.object) || printsReplies(atom.context(), MP_CREATE_IND))
        return {};
    const xom::Object& object = xom::Object::from(answer.object);
    if (object.objectClass().id != xom::view(XOM_ID(MP_C_CMIS_CREATE_RESULT)))
        return {};
    std::optional<ber::Element> parts[3]; // Class, instance and list.
    for (const OM_descriptor& value : object.values()) {
        const auto part = value.type == MP_MANAGED_OBJECT_CLASS      ? 0
                          : value.type == MP_MANAGED_OBJECT_INSTANCE ? 1
                          : value.type == MP_ATTRIBUTE_LIST          ? 2
                                                                     : -1;
        if (part < 0 || parts[part] || xom::syntaxOf(value) != OM_S_ENCODING_STRING ||
            (value.value.string.length != 0 && !value.value.string.elements))
            return {};
        parts[part] = ber::onlyElement(xom::view(value.value.string));
        if (!parts[part])
            return {};
    }
    ber::Writer writer;
    if (parts[2]) {
        ber::Tag tag = kTags->list;
        tag.constructed = parts[2]->tag.constructed;
        writer.element(tag, parts[2]->contents);
    }
    for (const int part : {1, 0})
        if (parts[part])
            writer.raw(parts[part]->whole);
    writer.wrap(kTags->result, 0);
    return sendClosingEncoded(atom, writer);
}

// A failure means that nothing was sent.
OM_return_code sendAnswer(Atom& atom, OM_private_object object, Giver giver) {
    const Operation& operation = *atom.operation;
    Answer answer;
    if (object)
        if (const OM_return_code code = classify(operation.primitive, object, answer))
            return code;
    answer.forStackOnly = giver == Giver::Runtime;

    if (!operation.linked) {
        if (const auto sent = sendSetResult(atom, answer))
            return *sent;
        if (const auto sent = sendCreateResult(atom, answer))
            return *sent;
        const OM_return_code code = object ? makeSingle(atom, answer) : OM_SUCCESS;
        if (code == OM_SUCCESS)
            sendClosing(atom, answer.object);
        return code;
    }
    if (!object) {
        trace(operation.context, "%s: no response to be sent",
              serviceOf(operation.primitive)->responder);
        return OM_SUCCESS;
    }
    if (isAboutTheWholeRequest(answer) && operation.repliesSent == 0) {
        atom.operation->refused = true;
        sendClosing(atom, answer.object);
        return OM_SUCCESS;
    }
    const bool fromServiceError = answer.type == MP_ERROR_STATUS;
    if (const OM_return_code code = makeLinkable(atom, answer))
        return code;
    if (sendLinked(atom, answer.type, answer.object, fromServiceError) == MP_E_BAD_RESPONSE)
        sendFailure(atom);
    return OM_SUCCESS;
}

bool isReadyLinkedReply(const Atom& atom, OM_private_object answer) {
    return atom.operation->primitive == MP_ACTION_IND &&
           xom::isInstance(answer, XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT));
}

OM_return_code respondTo(ca_context_t* context, OM_sint primitive, OM_private_object answer,
                         OM_sint32 handle) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        const auto atom = runtime.operations.find(handle);
        if (atom && atom->operation->primitive == primitive)
            return respond(*atom, answer);
        trace(context, "%s: invalid invoke identifier provided", serviceOf(primitive)->responder);
        return OM_SUCCESS;
    });
}

OM_return_code checkHandle(ca_context_t* context, OM_sint32 handle, bool ofCreate,
                           OM_boolean* found) {
    return withRuntime(context, [&](Runtime& runtime) {
        const auto atom = runtime.operations.find(handle);
        store(found, atom && (atom->operation->primitive == MP_CREATE_IND) == ofCreate);
        return OM_SUCCESS;
    });
}

} // namespace

OM_return_code respond(Atom& atom, OM_private_object answer, Giver giver) {
    if (isGone(atom))
        return respondGone(atom);
    OM_return_code code = OM_SUCCESS;
    if (atom.live && isExpected(atom)) {
        if (isReadyLinkedReply(atom, answer)) {
            const MP_status status = send(atom, answer);
            if (status == MP_SUCCESS)
                return OM_SUCCESS;
            if (status == MP_E_BAD_RESPONSE)
                sendFailure(atom);
        } else {
            code = guarded([&] { return sendAnswer(atom, answer, giver); });
            if (code != OM_SUCCESS)
                sendFailure(atom);
        }
    }
    runtimeOf(atom.context()).operations.ca_updateOperationCtx(atom);
    return code;
}

namespace {

// An answer that `send` gives the stack; a failure when it cannot.
template <class Send>
OM_return_code respondBy(Atom& atom, Send send) {
    if (isGone(atom))
        return respondGone(atom);
    OM_return_code code = OM_SUCCESS;
    if (atom.live && isExpected(atom)) {
        code = guarded([&] {
            send();
            return OM_SUCCESS;
        });
        if (code != OM_SUCCESS)
            sendFailure(atom);
    }
    runtimeOf(atom.context()).operations.ca_updateOperationCtx(atom);
    return code;
}

} // namespace

OM_return_code respondEncoded(Atom& atom, ber::Writer& encoded, Reply reply) {
    return respondBy(atom, [&] {
        if (reply == Reply::Only)
            sendClosingEncoded(atom, encoded);
        else if (sendEncoded(atom, encoded, reply) == MP_E_BAD_RESPONSE)
            sendFailure(atom);
    });
}

OM_return_code respondWithFailure(Atom& atom, Then then) {
    if (isGone(atom))
        return respondGone(atom);
    const OM_return_code code = atom.live && isExpected(atom) ? sendFailure(atom) : OM_SUCCESS;
    if (then == Then::End)
        runtimeOf(atom.context()).operations.ca_updateOperationCtx(atom);
    return code;
}

} // namespace quaro

using namespace quaro;

OM_return_code ca_get_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId) {
    return respondTo(context, MP_GET_IND, answer, invokeId);
}

OM_return_code ca_set_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId) {
    return respondTo(context, MP_SET_IND, answer, invokeId);
}

OM_return_code ca_action_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId) {
    return respondTo(context, MP_ACTION_IND, answer, invokeId);
}

OM_return_code ca_delete_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId) {
    return respondTo(context, MP_DELETE_IND, answer, invokeId);
}

OM_return_code ca_create_rsp(ca_context_t* context, OM_private_object answer, OM_sint32 invokeId) {
    return respondTo(context, MP_CREATE_IND, answer, invokeId);
}

OM_return_code ca_checkInvokeId(ca_context_t* context, OM_sint32 invokeId, OM_boolean* found) {
    return checkHandle(context, invokeId, false, found);
}

OM_return_code ca_checkCreateInvokeId(ca_context_t* context, OM_sint32 invokeId,
                                      OM_boolean* found) {
    return checkHandle(context, invokeId, true, found);
}

OM_return_code ca_dealWithXmpError(ca_context_t* context, void* operation, OM_sint32 invokeId,
                                   OM_sint32 status) {
    return withRuntime(context, [&](Runtime& runtime) {
        trace(context, "ca_dealWithXmpError: the error to process is:");
        OMPexaminStatus(status);
        const auto atom = runtime.operations.find(invokeId);
        if (atom && (!operation || atom->operation.get() == operation))
            runtime.operations.ca_updateOperationCtx(*atom);
        return OM_SUCCESS;
    });
}
