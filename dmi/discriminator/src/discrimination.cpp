// Whether a notification passes a discriminator or a log.
#include "dmi/discriminator/src/event_attributes.h"
#include "dmi/discriminator/src/instance.h"
#include "dmi/discriminator/src/trace.h"
#include "dmi/scheduler/src/tick.h"
#include "usr_caTree.h"

#include <algorithm>
#include <vector>

namespace vendral {
namespace {

using Item = ca_dmi_filterItem_t;

// A generic attribute is recognised by the address of its identifier, so the definition must use
// the very same ca_ident_t. Any other is matched by the identifier's value. The list ends with a
// null entry, and may itself be null.
const ca_notif_attribute_t* ca_dmi_findAttPseudoDef(const ca_gdmo_notif_t& definition,
                                                    const Item& item) {
    for (auto* const* entry = definition.attributes; entry && *entry; ++entry) {
        const ca_ident_t* id = (*entry)->id;
        if (item.genericAttribute ? id == item.genericAttribute->id
                                  : StoredValue(id->priv) == item.attributeId)
            return *entry;
    }
    return nullptr;
}

// The components on each attribute go together to its evaluator, in their order, as a list that
// ends with OM_NO_MORE_TYPES.
bool substringsHold(ca_context_t* context, const Item& item, ca_dmi_event_info_t& event) {
    // Attributes already evaluated. With an initial part on A, an any part on B and a final part
    // on A, the first round passes A both of its parts, the second handles B, and the third is
    // skipped.
    std::vector<const ca_notif_attribute_t*> matched;
    std::vector<OM_descriptor> components;
    for (const auto& component : item.substrings) {
        const ca_notif_attribute_t* attribute =
            ca_dmi_findAttPseudoDef(*event.definition, *component);
        // One component on an attribute that this notification lacks makes the whole item false.
        if (!attribute)
            return false;
        if (std::ranges::find(matched, attribute) != matched.end())
            continue;
        matched.push_back(attribute);
        components.clear();
        for (const auto& each : item.substrings)
            if (ca_dmi_findAttPseudoDef(*event.definition, *each) == attribute) {
                // A shallow copy: its string still belongs to the component, which outlives the
                // call. The decoded form is preferred where there is one.
                OM_descriptor asserted = each->decoded.value_or(each->value.descriptor());
                // The type tells the evaluator whether this is an initial, any or final part.
                asserted.type = each->itemType;
                components.push_back(asserted);
            }
        components.push_back(xom::kEnd);
        int holds = 0;
        attribute->eval(context, &event, components.data(), MP_SUBSTRINGS, &holds);
        if (holds == 0)
            return false;
    }
    return !item.substrings.empty();
}

bool ca_dmi_assessDiscr_filterItem(ca_context_t* context, const Item& item,
                                   const Notification& notification) {
    // These attributes are on every notification, so presence holds without a test, and they work
    // for notifications without a DMI record too.
    if (item.eventAttribute)
        return item.itemType == MP_PRESENT ||
               item.eventAttribute->holds(context, notification, item);
    // An item built without an assertion has no type and never holds.
    if (item.itemType == OM_NO_MORE_TYPES || !notification.isDmi())
        return false;

    ca_dmi_event_info_t* event = notification.dmiInfo();
    if (!event || !event->definition) {
        trace(context, "EVAL CONSTRUCT: notif definition is null");
        return false;
    }
    if (item.itemType == MP_SUBSTRINGS)
        return substringsHold(context, item, *event);
    // Stays 0 when the definition lacks the attribute, so such an item is false, whatever its
    // kind.
    int holds = 0;
    if (const auto* attribute = ca_dmi_findAttPseudoDef(*event->definition, item)) {
        OM_descriptor asserted = item.decoded.value_or(item.value.descriptor());
        attribute->eval(context, event, &asserted, item.itemType, &holds);
    }
    return holds != 0;
}

// A filter that is none of the four kinds leaves the result so far as it is.
bool ca_dmi_assessDiscr(ca_context_t* context, const ca_dmi_filter_t& node,
                        const Notification& notification, bool soFar) {
    switch (node.choice) {
    case MP_ITEM: return ca_dmi_assessDiscr_filterItem(context, *node.item, notification);
    // The builder chooses MP_NOT only when it found a negated filter, so there is a first child.
    case MP_NOT: return !ca_dmi_assessDiscr(context, node.children.front(), notification, soFar);
    case MP_AND:
    case MP_OR: {
        // The result that ends the junction early: true for an or, false for an and. If no child
        // gives it, the opposite is returned, so an empty and is true and an empty or is false.
        const bool decisive = node.choice == MP_OR;
        for (const ca_dmi_filter_t& child : node.children) {
            soFar = ca_dmi_assessDiscr(context, child, notification, soFar);
            if (soFar == decisive)
                return decisive;
        }
        return !decisive;
    }
    default: return soFar;
    }
}

} // namespace

OM_descriptor Notification::eventInfo() const {
    if (!isDmi())
        return xom::retyped(MP_EVENT_INFO, information);
    // Here the information's string member points to a record, not to octets, so the record's own
    // encoding is reported instead, or an empty string if there is no record. The result borrows
    // those octets.
    const ca_dmi_event_info_t* event = dmiInfo();
    const auto ber = event ? std::string_view(event->encoding, event->length) : "";
    return xom::string(MP_EVENT_INFO, OM_S_ENCODING_STRING, ber);
}

OM_return_code ca_dmi_potentialDiscr(ca_context_t* context, ca_dmi_discr_t& instance,
                                     const Notification& notification, bool& passes) {
    // The tick goes first because the operational state tested below depends on the schedule. If
    // it fails, nothing passes and the caller gets its code.
    const OM_return_code code = ca_dmi_sched_tick(context, instance);
    passes =
        code == OM_SUCCESS && instance.operationalState != CA_DMI_DISABLED &&
        instance.administrativeState != CA_DMI_LOCKED &&
        (!instance.filter || ca_dmi_assessDiscr(context, *instance.filter, notification, false));
    return code;
}

OM_descriptor Notification::sourceClassId(ca_context_t* context) const {
    // Stays null when no class is found; the result is then an end marker, which matches no
    // asserted class.
    ca_class_t* sourceClass = nullptr;
    ca_findClassDefForInst(context, source, &sourceClass);
    return sourceClass ? sourceClass->classId : xom::kEnd;
}

} // namespace vendral
