/*
 * Builds the steps that script() returns, each an argument with its answer, linked replies and
 * mode; nothing is sent from here. The helpers and the OBJECT macro put values together, and the
 * constants made with them are shared by many steps. results() supplies successful answers,
 * requests without an answer and series of linked replies, while errors() supplies one service
 * error per step. The constants are initialised in the order they stand in and use one another, so
 * each must stay below those it is built from.
 */
#include "tests/platform/xmp/script.h"

using namespace test;

// Braces do not protect commas from the preprocessor, so a member such as {type, value} arrives as
// two macro arguments; __VA_ARGS__ puts them back with their comma, and the compiler sees the pair
// again. With no members the list is simply empty, as for CMIS_DELETE_RESULT.
#define OBJECT(name, ...) object(XOM_ID(MP_C_##name), {__VA_ARGS__})

namespace {

// The class, the attribute, the action type and the event type have different identifiers, so one
// that turns up in another's place makes a value unequal.
const std::string kShelf = "1.3.6.1.4.1.32473.1";
const std::string kLabel = "1.3.6.1.4.1.32473.2";
const std::string kReset = "1.3.6.1.4.1.32473.3";
const std::string kAlarm = "1.3.6.1.4.1.32473.4";

// Both parts use the same attribute but differ in the type of their value, and the integer is
// negative, so the sign has to survive as well.
const Value kName = name({{kLabel, graphic("top")}, {kLabel, integer(-5)}});
const Selection kOne{kShelf, kName};
const Value kTime = text(OM_S_GENERALISED_TIME_STRING, "20260102030405Z");
const Value kAttribute = attribute(kLabel, encoded("30 03 02 01 05"));

// Type and value are kept together so that these can be handed to OBJECT as ready members. Where
// the value alone is needed, .second takes it out.
const std::pair<OM_type, Value> kClass{MP_MANAGED_OBJECT_CLASS, classId(kShelf)};
const std::pair<OM_type, Value> kActionType{MP_ACTION_TYPE, actionTypeId(kReset)};
const std::pair<OM_type, Value> kEventType{MP_EVENT_TYPE, eventTypeId(kAlarm)};

// Adds the class, instance and time that results, list errors and action errors have in common,
// behind the members already there. The parameter is a copy, so a constant passed in would stay as
// it is.
Value reply(Value rest) {
    return rest.add(MP_MANAGED_OBJECT_CLASS, classId(kShelf))
        .add(MP_MANAGED_OBJECT_INSTANCE, kName)
        .add(MP_CURRENT_TIME, kTime);
}

// Puts eight items (presence, substrings and six comparisons) under "or", that under "not" and
// that under "and", so one filter has each kind of item and all three connectives, nested three
// deep. The comparisons share a loop because they differ only in their kind.
Value everyFilter() {
    std::vector<Value> items{present(kLabel),
                             substrings(kLabel, {{MP_INITIAL_SUBSTRING, graphic("a")},
                                                 {MP_ANY_SUBSTRING, graphic("b")},
                                                 {MP_FINAL_SUBSTRING, graphic("c")}})};
    for (const OM_type kind : {MP_EQUALITY, MP_GREATER_OR_EQUAL, MP_LESS_OR_EQUAL, MP_SUBSET_OF,
                               MP_SUPERSET_OF, MP_NON_NULL_SET_INTERSECTION})
        items.push_back(item(kind, kLabel, integer(1)));
    return allOf({negation(anyOf(items))});
}

// The detail sits three objects deep, and about is the member type it stands under there. It has
// to suit the status: MP_E_NO_SUCH_ACTION, for example, goes with MP_ACTION_TYPE and the action
// type itself.
Value actionError(OM_enumeration status, OM_type about, const Value& what) {
    const Value info = OBJECT(ACTION_ERROR_INFO, {MP_ERROR_STATUS, enumerated(status)},
                              {MP_ERROR_INFO, OBJECT(ERROR_INFO, {about, what})});
    return reply(OBJECT(ACTION_ERROR, {MP_ACTION_ERROR_INFO, info}));
}

// The argument holds a single member, and its type, kind, tells the receiver what sort of reply
// the content is.
Value linked(OM_type kind, const Value& content) {
    return OBJECT(CMIS_LINKED_REPLY_ARGUMENT, {kind, content});
}

// Shared by the get, set and create results. The string of 5000 octets (0x1388) needs a length in
// the long form, with two octets for the number, while the object identifier and the boolean stay
// short.
const std::pair<OM_type, Value> kAttributes{
    MP_ATTRIBUTE_LIST, attributeList({{kLabel, text(OM_S_OCTET_STRING, std::string(5000, 'x'))},
                                      {kLabel, oid(kAlarm)},
                                      {kLabel, boolean(false)}})};
const Value kGetResult = reply(OBJECT(CMIS_GET_RESULT, kAttributes));
const Value kSetResult = reply(OBJECT(CMIS_SET_RESULT, kAttributes));
const Value kDeleteResult = reply(OBJECT(CMIS_DELETE_RESULT));
const Value kActionResult = reply(
    OBJECT(CMIS_ACTION_RESULT,
           {MP_ACTION_REPLY, OBJECT(ACTION_REPLY, kActionType, {MP_ACTION_REPLY_INFO, null()})}));

// The identifier is a plain number here, not a dotted one as in kSetError.
const Value kIdError =
    OBJECT(ATTRIBUTE_ID_ERROR, {MP_ERROR_STATUS, enumerated(MP_E_NO_SUCH_ATTRIBUTE)},
           {MP_ATTRIBUTE_ID, attributeId("12")});
// A partial success: one attribute that was read, then one that could not be. kSetListError below
// has the two kinds in the opposite order.
const Value kGetListError = reply(OBJECT(
    CMIS_GET_LIST_ERROR,
    {MP_GET_INFO_LIST, listOf(XOM_ID(MP_C_SETOF_GET_INFO_STATUS), MP_GET_INFO_STATUS,
                              {OBJECT(GET_INFO_STATUS, {MP_ATTRIBUTE, kAttribute}),
                               OBJECT(GET_INFO_STATUS, {MP_ATTRIBUTE_ID_ERROR, kIdError})})}));

// Unlike the error for a get, this one also carries the operator and the value that were refused.
const Value kSetError =
    OBJECT(ATTRIBUTE_ERROR, {MP_ERROR_STATUS, enumerated(MP_E_INVALID_OPERATOR)},
           {MP_MODIFY_OPERATOR, integer(MP_T_ADD_VALUES)}, {MP_ATTRIBUTE_ID, attributeId(kLabel)},
           {MP_ATTRIBUTE_VALUE, null()});
const Value kSetListError = reply(
    OBJECT(CMIS_SET_LIST_ERROR,
           {MP_SET_INFO_LIST, listOf(XOM_ID(MP_C_SETOF_SET_INFO_STATUS), MP_SET_INFO_STATUS,
                                     {OBJECT(SET_INFO_STATUS, {MP_ATTRIBUTE_ERROR, kSetError}),
                                      OBJECT(SET_INFO_STATUS, {MP_ATTRIBUTE, kAttribute})})}));

// Names its class and instance itself, so it does not pass through reply() and has no time. It is
// used both as a linked reply and as the detail of a service error.
const Value kFailure =
    OBJECT(PROCESSING_FAILURE, kClass, {MP_MANAGED_OBJECT_INSTANCE, kName},
           {MP_SPECIFIC_ERROR_INFO,
            OBJECT(SPECIFIC_ERROR_INFO, {MP_ERROR_ID, oid(kAlarm)}, {MP_ERROR_INFO, null()})});
// The action's variant of this detail; errors() builds the event's variant in place, under
// MP_EVENT_ID.
const Value kNoSuchArgument =
    OBJECT(NO_SUCH_ARGUMENT, {MP_ACTION_ID, OBJECT(NO_SUCH_ACTION_ID, kClass, kActionType)});
const Value kInvalidArgument =
    OBJECT(INVALID_ARGUMENT_VALUE, {MP_ACTION_VALUE, OBJECT(ACTION_INFO, kActionType)});

const Value kGet = getArgument(kOne);
const Value kSet =
    setArgument(kOne, {replace(kLabel, integer(1)), modification(MP_T_SET_TO_DEFAULT, kLabel)});
const Value kAction = actionArgument(kOne, kReset, graphic("now"));
// The fields are named so that those between and after them can be left at their defaults. The
// create step in results() fills them by position and needs an empty {} for the one it skips.
const Value kCreate = createArgument({.objectClass = kShelf, .instance = kName});
// The information is 31 00, an empty set: an element that is present but has no content.
const Value kEvent = eventReportArgument(kOne, kAlarm, encoded("31 00")).add(MP_EVENT_TIME, kTime);

std::vector<Step> results() {
    const Value otherName =
        OBJECT(OBJECT_INSTANCE, {MP_NON_SPECIFIC_FORM, text(OM_S_OCTET_STRING, "x")});
    // Positions are argument, answer, linked replies. A step with linked replies therefore needs
    // an empty {} in second place, or the list would be taken for the answer. Steps that are not
    // confirmed name their mode and leave the answer empty, since nobody replies to them. The
    // cancel step also has an empty answer but stays confirmed, which is the default.
    return {
        {getArgument({kShelf, kName, individualLevel(3), everyFilter()}, {kLabel, "12"})
             .add(MP_SYNCHRONIZATION, enumerated(MP_T_ATOMIC))
             .add(MP_ACCESS_CONTROL, encoded("28 08 06 03 2A 03 04 81 01 00")),
         kGetResult},
        {kSet, kSetResult},
        {kAction, kActionResult},
        {createArgument(
             {kShelf, {}, kName, localName({{kLabel, null()}}), {{kLabel, enumerated(2)}}}),
         reply(OBJECT(CMIS_CREATE_RESULT, kAttributes))},
        {deleteArgument({"7", otherName, baseToLevel(2)}), kDeleteResult},
        {kEvent, reply(OBJECT(CMIS_EVENT_REPORT_RESULT,
                              {MP_EVENT_REPLY,
                               OBJECT(EVENT_REPLY, kEventType, {MP_EVENT_REPLY_INFO, null()})}))},
        {.argument = kSet, .mode = MP_T_NON_CONFIRMED},
        {.argument = kAction, .mode = MP_T_NON_CONFIRMED},
        {.argument = kEvent, .mode = MP_T_NON_CONFIRMED},
        {cancelGetArgument(77)},
        {getArgument({kShelf, kName, wholeSubtree()}),
         {},
         {linked(MP_GET_RESULT, kGetResult), linked(MP_GET_LIST_ERROR, kGetListError),
          linked(MP_PROCESSING_FAILURE, kFailure)}},
        {kSet, {}, {linked(MP_SET_RESULT, kSetResult), linked(MP_SET_LIST_ERROR, kSetListError)}},
        {kAction,
         {},
         {linked(MP_ACTION_RESULT, kActionResult),
          linked(MP_ACTION_ERROR,
                 actionError(MP_E_NO_SUCH_ACTION, MP_ACTION_TYPE, kActionType.second)),
          linked(MP_ACTION_ERROR,
                 actionError(MP_E_NO_SUCH_ARGUMENT, MP_ACTION_ARGUMENT, kNoSuchArgument)),
          linked(MP_ACTION_ERROR,
                 actionError(MP_E_INVALID_ARGUMENT_VALUE, MP_ARGUMENT_VALUE, kInvalidArgument))}},
        {deleteArgument(kOne),
         {},
         {linked(MP_DELETE_RESULT, kDeleteResult),
          linked(MP_DELETE_ERROR, reply(OBJECT(DELETE_ERROR, {MP_DELETE_ERROR_INFO,
                                                              enumerated(MP_E_ACCESS_DENIED)})))}},
    };
}

std::vector<Step> errors() {
    // Each error goes with an operation that it can answer: a duplicate instance with a create, an
    // unknown event type with an event report. The second argument of serviceError is the detail
    // and its class must suit the error; access denied, mistyped operation and operation cancelled
    // are given none. In the step for an unknown invoke identifier, the 77 in the answer repeats
    // the 77 that was to be cancelled.
    return {
        {kGet, serviceError(MP_E_NO_SUCH_OBJECT_CLASS, classId(kShelf))},
        {kGet, serviceError(MP_E_NO_SUCH_OBJECT_INSTANCE, kName)},
        {kGet, serviceError(MP_E_ACCESS_DENIED)},
        {kGet, serviceError(MP_E_SYNC_NOT_SUPPORTED, enumerated(MP_T_ATOMIC))},
        {kGet, serviceError(MP_E_INVALID_FILTER, present(kLabel))},
        {kCreate, serviceError(MP_E_NO_SUCH_ATTRIBUTE, attributeId(kLabel))},
        {kCreate, serviceError(MP_E_INVALID_ATTRIBUTE_VALUE, kAttribute)},
        {kGet, serviceError(MP_E_GET_LIST_ERROR, kGetListError)},
        {kSet, serviceError(MP_E_SET_LIST_ERROR, kSetListError)},
        {kAction, serviceError(MP_E_NO_SUCH_ACTION, OBJECT(NO_SUCH_ACTION, kClass, kActionType))},
        {kGet, serviceError(MP_E_PROCESSING_FAILURE, kFailure)},
        {kCreate, serviceError(MP_E_DUPLICATE_MANAGED_OBJECT_INSTANCE, kName)},
        {kCreate, serviceError(MP_E_NO_SUCH_REFERENCE_OBJECT, kName)},
        {kEvent,
         serviceError(MP_E_NO_SUCH_EVENT_TYPE, OBJECT(NO_SUCH_EVENT_TYPE, kClass, kEventType))},
        {kEvent, serviceError(MP_E_NO_SUCH_ARGUMENT,
                              OBJECT(NO_SUCH_ARGUMENT,
                                     {MP_EVENT_ID, OBJECT(NO_SUCH_EVENT_ID, kEventType)}))},
        {kEvent, serviceError(MP_E_INVALID_ARGUMENT_VALUE,
                              OBJECT(INVALID_ARGUMENT_VALUE,
                                     {MP_EVENT_VALUE, OBJECT(EVENT_VALUE, kEventType)}))},
        {kGet, serviceError(MP_E_INVALID_SCOPE, namedScope(9))},
        {kCreate, serviceError(MP_E_INVALID_OBJECT_INSTANCE, kName)},
        {kCreate, serviceError(MP_E_MISSING_ATTRIBUTE_VALUE,
                               OBJECT(ATTRIBUTE_ID_LIST, {MP_ATTRIBUTE_ID, attributeId(kLabel)}))},
        {kGet, serviceError(MP_E_CLASS_INSTANCE_CONFLICT,
                            object(XOM_ID(MP_C_BASE_MANAGED_OBJECT_ID), kGet.members))},
        {kGet, serviceError(MP_E_COMPLEXITY_LIMITATION,
                            OBJECT(COMPLEXITY_LIMITATION, {MP_SCOPE, wholeSubtree()},
                                   {MP_FILTER, present(kLabel)},
                                   {MP_SYNCHRONIZATION, enumerated(MP_T_ATOMIC)}))},
        {cancelGetArgument(77), serviceError(MP_E_MISTYPED_OPERATION)},
        {cancelGetArgument(77), serviceError(MP_E_NO_SUCH_INVOKE_ID, integer(77))},
        {kGet, serviceError(MP_E_OPERATION_CANCELLED)},
    };
}

} // namespace

// Successes come before errors, and each call builds a new list that the caller may change. The
// constants must have been initialised by then, so do not call this from a static initialiser in
// another source file.
std::vector<Step> script() {
    std::vector<Step> steps = results();
    // The list that errors() returns lives until the loop ends and belongs to nobody else, so its
    // steps can be moved out instead of copied.
    for (Step& step : errors())
        steps.push_back(std::move(step));
    return steps;
}
