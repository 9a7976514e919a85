/*
 * Defines how filter items on a notification's type, time, source class and source name are
 * checked, decoded and tested. Each row of the table joins an identifier to three functions. While
 * a filter is built, the row's check accepts or refuses the item type, and its decoder puts the
 * asserted value into the item's value, instance or time. When a notification is tested, the row's
 * evaluator reads that same member, so a row's decoder and evaluator must agree on it. The
 * function at the end is separate and writes to a descriptor instead of an item.
 */
#include "dmi/discriminator/src/event_attributes.h"

#include "dmi/scheduler/src/clock.h"
#include "platform/ber/reader.h"
#include "usr_caDiscr.h"
#include "usr_caTree.h"
#include "usr_caXom.h"

namespace vendral {
namespace {

using Item = ca_dmi_filterItem_t;

// 14 characters, as sizeof also counts the terminator. A bare date such as "20240131" has 8 and is
// declined.
constexpr std::size_t kTimeWithSeconds = sizeof "YYYYMMDDHHMMSS" - 1;

bool ca_dmi_valid_equalityOnly(OM_type itemType) {
    return itemType == MP_EQUALITY || itemType == MP_PRESENT;
}

// Substrings and set comparisons are left out, so a filter that uses them on the event time is
// refused when it is built.
bool ca_dmi_valid_ordering(OM_type itemType) {
    return ca_dmi_valid_equalityOnly(itemType) || itemType == MP_GREATER_OR_EQUAL ||
           itemType == MP_LESS_OR_EQUAL;
}

// Whatever its tag, the element's contents are taken as an object identifier.
OM_return_code ca_dmi_decod_eventTypeId(ca_context_t*, const OM_descriptor& asserted, Item& item) {
    if (asserted.syntax != OM_S_ENCODING_STRING)
        return OM_FUNCTION_DECLINED;
    const auto element = ber::onlyElement(xom::view(asserted.value.string));
    if (!element)
        return OM_FUNCTION_DECLINED;
    // Only the contents are kept, without tag and length: 06 03 2A 03 04 becomes 2A 03 04, the
    // form in which isAsserted compares identifiers.
    item.value = {OM_S_OBJECT_IDENTIFIER_STRING, std::string(element->contents)};
    return OM_SUCCESS;
}

// Both assert an object identifier, so they share a decoder and leave the result in the same
// member.
constexpr auto ca_dmi_decod_managedObjectClass = ca_dmi_decod_eventTypeId;

OM_return_code ca_dmi_decod_objectInstance(ca_context_t* context, const OM_descriptor& asserted,
                                           Item& item) {
    return decodeObject(context, XOM_ID(MP_C_OBJECT_INSTANCE), asserted,
                        "CONSTRUCT: invalid encoding of moi", item.instance);
}

OM_return_code ca_dmi_decod_generalizedTime(ca_context_t*, const OM_descriptor& asserted,
                                            Item& item) {
    if (asserted.syntax != OM_S_GENERALISED_TIME_STRING ||
        asserted.value.string.length < kTimeWithSeconds)
        return OM_FUNCTION_DECLINED;
    item.time = ca_dmi_sched_decode_generalised_time(xom::view(asserted.value.string));
    return OM_SUCCESS;
}

bool isAsserted(const OM_descriptor& identifier, const Item& item) {
    const OM_string asserted = item.value.descriptor().value.string;
    // The syntax is tested first because the string member means something only for an identifier
    // string; a local, integer form therefore never matches. An empty assertion matches nothing.
    return xom::syntaxOf(identifier) == OM_S_OBJECT_IDENTIFIER_STRING && asserted.length != 0 &&
           xom::view(identifier.value.string) == xom::view(asserted);
}

bool ca_dmi_eval_form(ca_context_t*, const Notification& notification, const Item& item) {
    return isAsserted(notification.type, item);
}

bool ca_dmi_eval_objectClass(ca_context_t* context, const Notification& notification,
                             const Item& item) {
    return isAsserted(notification.sourceClassId(context), item);
}

bool ca_dmi_eval_objectInstance(ca_context_t* context, const Notification& notification,
                                const Item& item) {
    // The name is rebuilt for each test and released on return. It has to match in both
    // directions, so a one-sided match is not enough.
    xom::Handle name;
    ca_rebuildObjInst(context, notification.source, xom::Out(name));
    return ca_compareOmObject(name.get(), item.instance.get()) &&
           ca_compareOmObject(item.instance.get(), name.get());
}

// A notification happens when it is tested.
bool ca_dmi_eval_generalizedTime(ca_context_t*, const Notification&, const Item& item) {
    const auto now = ca_dmi_sched_getCurrentTime();
    if (!now || !item.time)
        return false;
    // Equal times satisfy each accepted item type. Otherwise the type must name the side on which
    // now lies: with now at 100 and 90 asserted, only MP_GREATER_OR_EQUAL holds; with 110
    // asserted, only MP_LESS_OR_EQUAL.
    return *now == *item.time ||
           item.itemType == (*now > *item.time ? MP_GREATER_OR_EQUAL : MP_LESS_OR_EQUAL);
}

constexpr EventAttribute kEventAttributes[] = {
    {&ca_id_dmi_eventType, ca_dmi_valid_equalityOnly, ca_dmi_decod_eventTypeId, ca_dmi_eval_form},
    {&ca_id_dmi_managedObjectClass, ca_dmi_valid_equalityOnly, ca_dmi_decod_managedObjectClass,
     ca_dmi_eval_objectClass},
    {&ca_id_dmi_managedObjectInstance, ca_dmi_valid_equalityOnly, ca_dmi_decod_objectInstance,
     ca_dmi_eval_objectInstance},
    {&ca_id_dmi_eventTime, ca_dmi_valid_ordering, ca_dmi_decod_generalizedTime,
     ca_dmi_eval_generalizedTime},
};

} // namespace

std::span<const EventAttribute> eventAttributes() {
    return kEventAttributes;
}

} // namespace vendral

// Takes the two forms of an identifier, local integer or global object identifier, and declines
// the rest, an encoding included. The copy has its own octets, which the receiver must free, and
// the type of `value` is not set.
OM_return_code ca_dmi_decod_form(ca_context_t*, OM_descriptor* asserted, OM_descriptor* value) {
    const OM_syntax syntax = xom::syntaxOf(*asserted);
    if (syntax != OM_S_INTEGER && syntax != OM_S_OBJECT_IDENTIFIER_STRING)
        return OM_FUNCTION_DECLINED;
    return ca_copy_xom_value(value, asserted);
}
