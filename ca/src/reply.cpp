/*
 * Turns an answer into a form that can be sent for its request. classify finds the reply type from
 * the object's class; makeSingle then shapes the answer for the one reply of a request, or
 * makeLinkable for one of several linked replies. The two work in opposite directions: the first
 * wraps list errors in a service error, the second takes a service error apart. Builders collect
 * the failures on the way, and their code is returned at the end. Apart from this, resultTags
 * learns the tags of a result by encoding a sample.
 */
#include "ca/src/reply.h"

#include "ca/src/runtime.h"
#include "ca/src/send.h"
#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"

namespace quaro {

namespace {

constexpr OM_sint kAnyPrimitive = 0;

struct Form {
    OM_sint primitive;
    OM_type type;
    OM_object_identifier classId;
};

// Searched from the top, and the first match wins: an object that is an instance of two listed
// classes gets the type of the upper line. The create result carries OM_NO_MORE_TYPES where the
// others name an attribute.
const Form kForms[] = {
    {MP_GET_IND, MP_GET_RESULT, XOM_ID(MP_C_CMIS_GET_RESULT)},
    {MP_GET_IND, MP_GET_LIST_ERROR, XOM_ID(MP_C_CMIS_GET_LIST_ERROR)},
    {MP_SET_IND, MP_SET_RESULT, XOM_ID(MP_C_CMIS_SET_RESULT)},
    {MP_SET_IND, MP_SET_LIST_ERROR, XOM_ID(MP_C_CMIS_SET_LIST_ERROR)},
    {MP_ACTION_IND, MP_ACTION_RESULT, XOM_ID(MP_C_CMIS_ACTION_RESULT)},
    {MP_ACTION_IND, MP_ACTION_ERROR, XOM_ID(MP_C_ACTION_ERROR)},
    {MP_DELETE_IND, MP_DELETE_RESULT, XOM_ID(MP_C_CMIS_DELETE_RESULT)},
    {MP_DELETE_IND, MP_DELETE_ERROR, XOM_ID(MP_C_DELETE_ERROR)},
    {MP_CREATE_IND, OM_NO_MORE_TYPES, XOM_ID(MP_C_CMIS_CREATE_RESULT)},
    {kAnyPrimitive, MP_PROCESSING_FAILURE, XOM_ID(MP_C_PROCESSING_FAILURE)},
    {kAnyPrimitive, MP_ERROR_STATUS, XOM_ID(MP_C_CMIS_SERVICE_ERROR)},
};

bool isExactly(OM_private_object object, OM_object_identifier classId) {
    return object && xom::isPrivate(object) &&
           xom::Object::from(object).objectClass().id == xom::view(classId);
}

Answer built(OM_type type, xom::Handle object) {
    OM_private_object borrowed = object.get();
    return {type, borrowed, std::move(object), true};
}

// Whether the answer has a place for class and instance that the runtime may fill.
bool takesName(const Answer& answer) {
    return answer.type != MP_PROCESSING_FAILURE && answer.type != MP_ERROR_STATUS;
}

// A service error, as its problem and its parameter, which may be null.
struct Error {
    OM_integer problem;
    OM_private_object parameter;
};

// A processing failure that brings its parameter is passed on as it is, borrowed from the service
// error. Any other problem is replaced by the runtime's default failure, which shows neither its
// number nor its parameter.
Answer ca_buildProcFailFromSerErr(Builder& builder, const Atom& atom, const Error& error) {
    if (error.problem == MP_E_PROCESSING_FAILURE && error.parameter)
        return {MP_PROCESSING_FAILURE, error.parameter};
    return built(MP_PROCESSING_FAILURE, ca_buildDefaultProcFail(builder, atom));
}

// Serves the primitives other than delete and action, and treats whatever is not a get as a set. A
// set answered with MP_E_GET_LIST_ERROR therefore does not match and becomes a processing failure.
Answer listErrorIn(Builder& builder, const Atom& atom, const Error& error) {
    const bool isGet = atom.operation->primitive == MP_GET_IND;
    if (error.problem != (isGet ? MP_E_GET_LIST_ERROR : MP_E_SET_LIST_ERROR))
        return ca_buildProcFailFromSerErr(builder, atom, error);
    // The missing parameter is recorded in the builder, so replaceServiceError returns the error
    // although an answer with a null object comes back.
    if (!error.parameter)
        builder.check(OM_NO_SUCH_OBJECT, isGet ? "CA GET: Fails to extract PARAMETER"
                                               : "CA SET: Fails to extract PARAMETER");
    return {OM_type(isGet ? MP_GET_LIST_ERROR : MP_SET_LIST_ERROR), error.parameter};
}

Answer actionErrorFrom(Builder& builder, const Atom& atom, const Error& error) {
    OM_descriptor detail = xom::object(MP_ACTION_TYPE, error.parameter);
    switch (error.problem) {
    case MP_E_NO_SUCH_ACTION: break;
    case MP_E_NO_SUCH_ARGUMENT: detail.type = MP_ACTION_ARGUMENT; break;
    case MP_E_INVALID_ARGUMENT_VALUE: detail.type = MP_ARGUMENT_VALUE; break;
    default: return ca_buildProcFailFromSerErr(builder, atom, error);
    }
    // Tested after the switch, so that problems without an action error form need no parameter.
    // With a null parameter the result is the default processing failure.
    if (!error.parameter) {
        trace(atom.context(), "CA ACTION: Fails to extract MP_PARAMETER");
        return ca_buildProcFailFromSerErr(builder, atom, error);
    }
    // For an unknown action the parameter is an object that holds the action type, and the detail
    // must name that part; the other two cases pass the parameter whole.
    if (error.problem == MP_E_NO_SUCH_ACTION)
        detail.value.object = builder.part(error.parameter, MP_ACTION_TYPE,
                                           "CA ACTION: Fails to extract ACTION_TYPE");
    return built(MP_ACTION_ERROR,
                 buildActionError(builder, *atom.node, error.problem, detail,
                                  {"CA ACTION: Fails to create MP_C_ACTION_ERROR",
                                   "CA ACTION: Fails to MP_C_ERROR_INFO",
                                   "CA ACTION: Fails to create MP_C_ACTION_ERROR_INFO",
                                   "CA ACTION: Fails to add MP_ACTION_ERROR_INFO"}));
}

Answer ca_buildDeleteErr(Builder& builder, const Atom& atom, const Error& error) {
    if (error.problem == MP_E_ACCESS_DENIED)
        return built(MP_DELETE_ERROR,
                     builder.make(XOM_ID(MP_C_DELETE_ERROR),
                                  {xom::enumeration(MP_DELETE_ERROR_INFO, MP_E_ACCESS_DENIED)},
                                  "CA DELETE: Fails to create MP_C_DELETE_ERROR"));
    Answer answer = ca_buildProcFailFromSerErr(builder, atom, error);
    if (!builder.ok())
        trace(atom.context(), "CA DELETE: Fails to build Processing Failure");
    return answer;
}

// A linked reply cannot carry a service error: each becomes the nearest thing that it can.
OM_return_code replaceServiceError(const Atom& atom, Answer& answer) {
    const OM_sint primitive = atom.operation->primitive;
    const xom::Values problem(answer.object, MP_PROBLEM);
    if (problem.empty()) {
        trace(atom.context(), "%s: Fails to extract %s", serviceOf(primitive)->label,
              primitive == MP_DELETE_IND ? "MP_PROBLEM" : "PROBLEM");
        return OM_FUNCTION_DECLINED;
    }
    const Error error{problem[0].value.integer, xom::subobject(answer.object, MP_PARAMETER)};
    // Read before `answer` is overwritten. The new answer may borrow from the old object, so it
    // takes over the mark.
    const bool forStackOnly = answer.forStackOnly; // Of what is taken from the error.
    Builder builder(atom.context());
    if (primitive == MP_DELETE_IND) {
        answer = ca_buildDeleteErr(builder, atom, error);
    } else if (primitive == MP_ACTION_IND) {
        answer = actionErrorFrom(builder, atom, error);
        if (!builder.ok())
            trace(atom.context(), "CA ACTION: Fails to build ACTION ERROR");
    } else {
        answer = listErrorIn(builder, atom, error);
    }
    answer.forStackOnly |= forStackOnly;
    return builder.code();
}

// The encoded form serves when the object goes to the stack alone and the trace does not print it;
// in the other cases class and instance are added as ordinary attributes.
OM_return_code addName(const Atom& atom, const Answer& answer) {
    return !answer.forStackOnly || printsReplies(atom.context(), atom.operation->primitive)
               ? addClassAndInstance(answer.object, *atom.node)
               : addEncodedClassAndInstance(answer.object, *atom.node,
                                            runtimeOf(atom.context()).lastSuperior);
}

// Adds the class and instance of the object to a single reply, for agents that ask for it.
void ca_forceMocMoi(const Atom& atom, const Answer& answer) {
    // A create has to be excluded by its primitive, as the OM_NO_MORE_TYPES of its result passes
    // takesName.
    if (atom.operation->primitive != MP_CREATE_IND && takesName(answer))
        addName(atom, answer); // The reply is valid without them.
}

} // namespace

// Finds the tags that the codec puts around a result of this class and around its attribute list,
// by encoding a sample with an empty list and reading the tags back. An output of another shape
// gives no tags.
std::optional<ResultTags> resultTags(xmp::ClassArc arc, OM_object_identifier classId) {
    using namespace std::string_view_literals;
    constexpr ber::Bytes kClass = "\x06\x01\x01"sv;
    constexpr ber::Bytes kInstance = "\xa2\x00"sv;
    constexpr ber::Bytes kList = "\x31\x00"sv;
    const OM_descriptor probe[] = {
        xom::ofClass(classId), xom::string(MP_MANAGED_OBJECT_CLASS, OM_S_ENCODING_STRING, kClass),
        xom::string(MP_MANAGED_OBJECT_INSTANCE, OM_S_ENCODING_STRING, kInstance),
        xom::string(MP_ATTRIBUTE_LIST, OM_S_ENCODING_STRING, kList), xom::kEnd};
    ber::Writer writer;
    if (!xmp::encodeObject(arc, probe, writer))
        return {};
    const auto result = ber::onlyElement(writer.bytes());
    if (!result || !result->contents.starts_with(std::string(kClass) + std::string(kInstance)))
        return {};
    // Skips the 5 octets of class and instance, 3 and 2. The rest must be a single empty
    // constructed element, and its tag is taken as found, not as in kList.
    const auto list = ber::onlyElement(result->contents.substr(kClass.size() + kInstance.size()));
    if (!list || !list->contents.empty() || !list->tag.constructed)
        return {};
    return ResultTags{result->tag, list->tag};
}

// A set that the stack refuses prints its reply under any trace.
bool printsReplies(const ca_context_t* context, OM_sint primitive) {
    return (context->trace & CA_L_OBJECTS) != 0 ||
           (primitive == MP_SET_IND && context->trace != CA_L_NO_TRACE);
}

// `answer` borrows the object, and is left alone unless a class matches. An error of om_instance
// ends the search; no match gives OM_FUNCTION_DECLINED.
OM_return_code classify(OM_sint primitive, OM_private_object object, Answer& answer) {
    for (const Form& form : kForms) {
        if (form.primitive != primitive && form.primitive != kAnyPrimitive)
            continue;
        // The runtime's own answers are of the class itself: no walk up its superclasses.
        OM_boolean matches = isExactly(object, form.classId) ? OM_TRUE : OM_FALSE;
        if (matches == OM_FALSE)
            if (const OM_return_code code = om_instance(object, form.classId, &matches))
                return code;
        if (matches) {
            answer = {form.type, object};
            return OM_SUCCESS;
        }
    }
    return OM_FUNCTION_DECLINED;
}

OM_return_code makeSingle(const Atom& atom, Answer& answer) {
    const OM_sint primitive = atom.operation->primitive;
    // Comes before any wrapping: a service error takes no name, and the attributes belong in the
    // object that becomes its parameter.
    if (runtimeOf(atom.context()).addMocAndMoi)
        ca_forceMocMoi(atom, answer);

    // MP_SET_LIST_ERROR leaves as MP_ERROR_STATUS with problem MP_E_SET_LIST_ERROR and the list
    // error as its parameter. A processing failure is wrapped only for a delete; answers of other
    // types go out as they are.
    OM_integer problem = MP_E_PROCESSING_FAILURE;
    if (answer.type == MP_GET_LIST_ERROR)
        problem = MP_E_GET_LIST_ERROR;
    else if (answer.type == MP_SET_LIST_ERROR)
        problem = MP_E_SET_LIST_ERROR;
    else if (answer.type != MP_PROCESSING_FAILURE || primitive != MP_DELETE_IND)
        return OM_SUCCESS;
    Builder builder(atom.context());
    answer = built(MP_ERROR_STATUS, builder.serviceError(problem, answer.object));
    return builder.code();
}

OM_return_code makeLinkable(const Atom& atom, Answer& answer) {
    // The replacement comes first, since it changes the type that decides about the name: a delete
    // that ended in MP_E_ACCESS_DENIED becomes MP_DELETE_ERROR and then gets its name below.
    if (answer.type == MP_ERROR_STATUS)
        if (const OM_return_code code = replaceServiceError(atom, answer))
            return code;
    return takesName(answer) ? addName(atom, answer) : OM_SUCCESS;
}

// Needs an atom with a node, because it names the object: a create has none until its instance is
// made.
xom::Handle ca_buildDefaultProcFail(Builder& builder, const Atom& atom) {
    const OM_string& errorId = runtimeOf(atom.context()).specificErrorId;
    const xom::Handle info = builder.make(
        XOM_ID(MP_C_SPECIFIC_ERROR_INFO),
        {{MP_ERROR_ID, OM_S_OBJECT_IDENTIFIER_STRING, {errorId}}, {MP_ERROR_INFO, OM_S_NULL, {}}},
        "CA: fails to create MP_C_SPECIFIC_ERROR");
    return builder.make(XOM_ID(MP_C_PROCESSING_FAILURE),
                        {xom::object(MP_MANAGED_OBJECT_CLASS, atom.node->classObj()),
                         xom::object(MP_MANAGED_OBJECT_INSTANCE, InstanceName(*atom.node).get()),
                         xom::object(MP_SPECIFIC_ERROR_INFO, info.get())},
                        "CA: fails to create MP_C_PROCESSING_FAILURE");
}

// Nests three objects: the action error holds an action error info with the status, which holds an
// error info with the detail, whose type tells what was wrong. No step returns early; callers ask
// the builder whether the whole was made.
xom::Handle buildActionError(Builder& builder, const Node& node, OM_enumeration status,
                             const OM_descriptor& detail, const ActionErrorLines& lines) {
    xom::Handle error = builder.make(XOM_ID(MP_C_ACTION_ERROR), {}, lines.error);
    builder.check(addClassAndInstance(error.get(), node));
    const xom::Handle info = builder.make(XOM_ID(MP_C_ERROR_INFO), {detail}, lines.info);
    const xom::Handle errorInfo = builder.make(
        XOM_ID(MP_C_ACTION_ERROR_INFO),
        {xom::enumeration(MP_ERROR_STATUS, status), xom::object(MP_ERROR_INFO, info.get())},
        lines.errorInfo);
    builder.add(error.get(), xom::object(MP_ACTION_ERROR_INFO, errorInfo.get()), lines.addition);
    return error;
}

} // namespace quaro
