/*
 * Two constant tables drive the translation between CMIP and XMP: one pairs operation codes with
 * primitives, modes and classes, the other gives the parameter that an error carries. On the way
 * out, encodeError picks a helper by the class of the response; the helper finds a code and a
 * parameter, and putError checks the code and writes the parameter. On the way in, decodeError
 * uses the same error table to turn a code and its octets into a service error. Nothing is kept
 * between calls.
 */
#include "platform/xmp/cmip.h"

#include "xmp.h"
#include "xmp_cmis.h"

#include <algorithm>

namespace xmp::cmip {

namespace {

// Fills two members of a row, the indication and the confirmation: PRIMITIVE(GET) gives
// MP_GET_IND, MP_GET_CNF.
#define PRIMITIVE(name) MP_##name##_IND, MP_##name##_CNF
#define CLASSES(name) XMP_CLASS(MP_C_CMIS_##name##_ARGUMENT), XMP_CLASS(MP_C_CMIS_##name##_RESULT)
// The type is MP_PARAMETER, so that decodeValue adds the value to the service error where
// putServiceError looks for it.
#define PARAMETER(name) objectField(MP_PARAMETER, XMP_CLASS(MP_C_##name))

// Order matters to operationFor, which takes the first match: a non-confirmed row must stand
// before the confirmed one of the same primitive, or it would never be found. Code 2 has no row,
// as it is kLinkedReply.
constexpr Operation kOperations[] = {
    {0, PRIMITIVE(EVENT_REPORT), MP_T_NON_CONFIRMED, false, CLASSES(EVENT_REPORT)},
    {1, PRIMITIVE(EVENT_REPORT), MP_T_CONFIRMED, false, CLASSES(EVENT_REPORT)},
    {3, PRIMITIVE(GET), MP_T_CONFIRMED, true, CLASSES(GET)},
    {4, PRIMITIVE(SET), MP_T_NON_CONFIRMED, false, CLASSES(SET)},
    {5, PRIMITIVE(SET), MP_T_CONFIRMED, true, CLASSES(SET)},
    {6, PRIMITIVE(ACTION), MP_T_NON_CONFIRMED, false, CLASSES(ACTION)},
    {7, PRIMITIVE(ACTION), MP_T_CONFIRMED, true, CLASSES(ACTION)},
    {8, PRIMITIVE(CREATE), MP_T_CONFIRMED, false, CLASSES(CREATE)},
    {9, PRIMITIVE(DELETE), MP_T_CONFIRMED, true, CLASSES(DELETE)},
    {10, PRIMITIVE(CANCEL_GET), MP_T_CONFIRMED, false, XMP_CLASS(MP_C_CMIS_CANCEL_GET_ARGUMENT),
     ClassArc::None},
};

struct ErrorParameter {
    std::int32_t error;
    Field field;
};

// The other errors have none.
constexpr ErrorParameter kParameters[] = {
    {MP_E_NO_SUCH_OBJECT_CLASS, PARAMETER(OBJECT_CLASS)},
    {MP_E_NO_SUCH_OBJECT_INSTANCE, PARAMETER(OBJECT_INSTANCE)},
    {MP_E_SYNC_NOT_SUPPORTED, {MP_PARAMETER, OM_S_ENUMERATION}},
    {MP_E_INVALID_FILTER, PARAMETER(CMIS_FILTER)},
    {MP_E_NO_SUCH_ATTRIBUTE, PARAMETER(ATTRIBUTE_ID)},
    {MP_E_INVALID_ATTRIBUTE_VALUE, PARAMETER(ATTRIBUTE)},
    {MP_E_GET_LIST_ERROR, PARAMETER(CMIS_GET_LIST_ERROR)},
    {MP_E_SET_LIST_ERROR, PARAMETER(CMIS_SET_LIST_ERROR)},
    {MP_E_NO_SUCH_ACTION, PARAMETER(NO_SUCH_ACTION)},
    {MP_E_PROCESSING_FAILURE, PARAMETER(PROCESSING_FAILURE)},
    {MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE, PARAMETER(OBJECT_INSTANCE)},
    {MP_E_NO_SUCH_REFERENCE_OBJECT, PARAMETER(OBJECT_INSTANCE)},
    {MP_E_NO_SUCH_EVENT_TYPE, PARAMETER(NO_SUCH_EVENT_TYPE)},
    {MP_E_NO_SUCH_ARGUMENT, PARAMETER(NO_SUCH_ARGUMENT)},
    {MP_E_INVALID_ARGUMENT_VALUE, PARAMETER(INVALID_ARGUMENT_VALUE)},
    {MP_E_INVALID_SCOPE, PARAMETER(SCOPE)},
    {MP_E_INVALID_OBJECT_INSTANCE, PARAMETER(OBJECT_INSTANCE)},
    {MP_E_MISSING_ATTRIBUTE_VALUE, PARAMETER(ATTRIBUTE_ID_LIST)},
    {MP_E_CLASS_INSTANCE_CONFLICT, PARAMETER(BASE_MANAGED_OBJECT_ID)},
    {MP_E_COMPLEXITY_LIMITATION, PARAMETER(COMPLEXITY_LIMITATION)},
    {MP_E_NO_SUCH_INVOKE_ID, {MP_PARAMETER, OM_S_INTEGER}},
};

// Takes the codes as one unbroken range. An error within it needs no row in kParameters.
bool isError(std::int32_t code) {
    return code >= MP_E_NO_SUCH_OBJECT_CLASS && code <= MP_E_OPERATION_CANCELLED;
}

// Null says only that the error has no parameter in the table, not that the code is known: callers
// ask isError as well.
const Field* parameterOf(std::int32_t error) {
    for (const ErrorParameter& each : kParameters) {
        if (each.error == error)
            return &each.field;
    }
    return nullptr;
}

// The syntax is checked before the union is read, as value.integer means something only for a
// word.
std::optional<std::int32_t> numberOf(const xom::Contents& contents, OM_type type) {
    const OM_descriptor* value = contents.find(type);
    if (!value || !xom::isWord(xom::syntaxOf(*value)))
        return {};
    return value->value.integer;
}

std::optional<std::int32_t> putError(std::optional<std::int32_t> code,
                                     const OM_descriptor* parameter, ber::Writer& writer) {
    if (!code || !isError(*code))
        return {};
    const Field* field = parameterOf(*code);
    // The code stands alone when the error takes no parameter, even if one was given, and when
    // none was given. Only a parameter that fails to encode loses the code, and the writer then
    // holds rubbish.
    return !field || !parameter || encodeValue(*field, *parameter, writer) ? code : std::nullopt;
}

std::optional<std::int32_t> putServiceError(const xom::Contents& error, ber::Writer& writer) {
    const auto code = numberOf(error, MP_PROBLEM);
    const OM_descriptor* lone = error.subobject(MP_PARAMETER);
    // The table wants a list of identifiers for this error, but the object may hold a lone
    // MP_C_ATTRIBUTE_ID. That one is wrapped in a list of one; anything else goes on as it is.
    if (code != MP_E_MISSING_ATTRIBUTE_VALUE ||
        !isOfClass(xom::contentsOf(lone), XMP_CLASS(MP_C_ATTRIBUTE_ID)))
        return putError(code, error.find(MP_PARAMETER), writer);
    const OM_descriptor list[] = {xom::ofClass(XOM_ID(MP_C_ATTRIBUTE_ID_LIST)),
                                  xom::object(MP_ATTRIBUTE_ID, lone), xom::kEnd};
    const OM_descriptor parameter = xom::object(MP_PARAMETER, list);
    return putError(code, &parameter, writer);
}

// Outside a linked reply, the status of an action error is the error itself.
std::optional<std::int32_t> putActionError(const xom::Contents& error, ber::Writer& writer) {
    // The parts are nested: the status lies in the action error info, and the details one level
    // further down, in its error info.
    const xom::Contents info = xom::contentsOf(error.subobject(MP_ACTION_ERROR_INFO));
    const xom::Contents about = xom::contentsOf(info.subobject(MP_ERROR_INFO));
    const auto code = numberOf(info, MP_ERROR_STATUS);
    const OM_descriptor* actionType = about.find(MP_ACTION_TYPE);
    const OM_descriptor* objectClass = error.find(MP_MANAGED_OBJECT_CLASS);
    // Without an action type, the first value in the error info is itself the parameter, encoded
    // as the table says for the code.
    if (!actionType)
        return putError(code, about.values.data(), writer);
    // An action type helps only with MP_E_NO_SUCH_ACTION, and only beside an object class.
    // Otherwise the code goes out without a parameter.
    if (!objectClass || code != MP_E_NO_SUCH_ACTION)
        return putError(code, nullptr, writer);
    // The parameter joins values from two levels: the class from the action error, the action type
    // from its error info.
    const OM_descriptor noSuchAction[] = {xom::ofClass(XOM_ID(MP_C_NO_SUCH_ACTION)), *objectClass,
                                          *actionType, xom::kEnd};
    const OM_descriptor parameter = xom::object(MP_PARAMETER, noSuchAction);
    return putError(code, &parameter, writer);
}

} // namespace

const Operation* findOperation(std::int32_t code) {
    const auto found = std::find_if(std::begin(kOperations), std::end(kOperations),
                                    [&](const Operation& each) { return each.code == code; });
    return found == std::end(kOperations) ? nullptr : found;
}

const Operation& operationFor(OM_sint indication, OM_sint mode) {
    // The result is not checked, so the indication must be one in the table. Any mode will do,
    // since every primitive there has a confirmed row: MP_SET_IND gives code 4 when non-confirmed
    // and 5 when confirmed, while MP_GET_IND gives 3 either way.
    return *std::find_if(std::begin(kOperations), std::end(kOperations),
                         [&](const Operation& each) {
                             return each.indication == indication &&
                                    (each.mode == mode || each.mode == MP_T_CONFIRMED);
                         });
}

std::optional<std::int32_t> encodeError(const OM_descriptor* response, ber::Writer& writer) {
    const xom::Contents contents = xom::contentsOf(response);
    if (isOfClass(contents, XMP_CLASS(MP_C_CMIS_SERVICE_ERROR)))
        return putServiceError(contents, writer);
    if (isOfClass(contents, XMP_CLASS(MP_C_ACTION_ERROR)))
        return putActionError(contents, writer);
    // A delete error brings its code only, so nothing is written.
    if (isOfClass(contents, XMP_CLASS(MP_C_DELETE_ERROR)))
        return putError(numberOf(contents, MP_DELETE_ERROR_INFO), nullptr, writer);
    // From here on the response is not a wrapper but the parameter itself, and its class tells
    // which error it stands for. The three codes below must keep their rows in kParameters, as
    // parameterOf is dereferenced unchecked.
    const OM_descriptor parameter = xom::object(MP_PARAMETER, response);
    for (const auto code : {MP_E_GET_LIST_ERROR, MP_E_SET_LIST_ERROR, MP_E_PROCESSING_FAILURE}) {
        if (isOfClass(contents, parameterOf(code)->objectClass))
            return putError(code, &parameter, writer);
    }
    return {};
}

xom::ObjectPtr decodeError(std::int32_t code, Bytes parameter) {
    auto error = std::make_unique<xom::Object>(layoutOf(XMP_CLASS(MP_C_CMIS_SERVICE_ERROR)));
    error->add(xom::integer(MP_PROBLEM, code));
    const Field* field = parameterOf(code);
    // An empty parameter is accepted, and leaves an error with its problem alone. Octets that come
    // with an error that takes none are ignored.
    if (!isError(code) || (field && !parameter.empty() && !decodeValue(*field, parameter, *error)))
        return nullptr;
    return error;
}

} // namespace xmp::cmip
