/*
 * Reads the attributes that a create request or a get answer gives, and picks the name binding for
 * a new instance. attributesIn() turns a holder into a list of identifiers and values whose
 * descriptors point into the holder's objects, so the holder must outlive them. The lookups
 * compare identifiers by value, and ca_gomSelectUniqueAtt() requires repeated entries to agree.
 * ca_gomSelectNameBinding() relies on them: a binding named in the request comes first, then a
 * sole candidate, then a choice by the operations that the bindings allow.
 */
#include "ca/src/gom/create_request.h"

#include "ca/src/gom/attribute_list.h"
#include "ca/src/value.h"

namespace quaro {

namespace {

// 2.9.3.2.7.63, the nameBinding attribute of X.721
const OM_descriptor caGomNBAtt =
    xom::string(MP_GLOBAL_FORM, OM_S_OBJECT_IDENTIFIER_STRING, "\x59\x03\x02\x07\x3f");

bool isEntryFor(const GivenAttribute& attribute, const OM_descriptor& identifier) {
    return attribute.hasIdentifier() && equalValues(attribute.identifier, identifier);
}

Verdict ca_gomValidateNb(const CreateRequest& request, const ca_binding_t& binding) {
    const GivenAttribute* entry = nullptr;
    // Only the verdict counts here: the entry that was found is dropped.
    return request.ca_gomSelectUniqueAtt(binding.namedBy->id->priv, entry);
}

} // namespace

GivenAttribute::GivenAttribute(OM_private_object attribute) : object_(attribute) {
    // The values lie in the attribute's objects: only their descriptors are kept.
    if (const xom::Values identifiers = identifierIn(xom::subobject(attribute, MP_ATTRIBUTE_ID));
        !identifiers.empty())
        identifier = identifiers[0];
    if (const xom::Values values(attribute, MP_ATTRIBUTE_VALUE); !values.empty())
        value = values[0];
}

GivenAttribute::GivenAttribute(OM_private_object list, std::size_t position,
                               const OM_descriptor& identifier, const OM_descriptor& value)
    : identifier(identifier), value(value), list_(list), position_(position) {}

// An attribute read without objects has only its list and position, and its object is looked up
// when a refusal needs to show it. Null if the list has no such position.
OM_private_object GivenAttribute::object() const {
    if (object_ || !list_)
        return object_;
    const xom::Values listed(list_, MP_ATTRIBUTE);
    return position_ < listed.size() ? listed[position_].value.object : nullptr;
}

GivenAttributes attributesIn(OM_private_object holder) {
    GivenAttributes attributes;
    OM_private_object list = xom::subobject(holder, MP_ATTRIBUTE_LIST);
    struct Reading {
        OM_private_object list;
        GivenAttributes& into;
    } reading{list, attributes};
    const OMP_attribute_reader read = [](void* reader, const OM_descriptor* identifier,
                                         const OM_descriptor* value) -> OM_boolean {
        auto& into = static_cast<Reading*>(reader)->into;
        // The size before the insertion is the position of the new entry in the list, which
        // object() uses later.
        into.emplace_back(static_cast<Reading*>(reader)->list, into.size(), *identifier, *value);
        return OM_TRUE;
    };
    // A list read from its octets came in a request, which holds no get info statuses.
    if (OMPreadAttributes(list, read, &reading) == MP_SUCCESS)
        return attributes;
    const xom::Values listed(list, MP_ATTRIBUTE);
    attributes.reserve(listed.size());
    for (const OM_descriptor& attribute : listed)
        attributes.emplace_back(attribute.value.object);
    for (const OM_descriptor& status :
         xom::Values(xom::subobject(holder, MP_GET_INFO_LIST), MP_GET_INFO_STATUS))
        if (OM_private_object attribute = xom::subobject(status.value.object, MP_ATTRIBUTE))
            attributes.emplace_back(attribute);
    return attributes;
}

Entries CreateRequest::entriesFor(const OM_descriptor& identifier) const {
    Entries entries;
    // The pointers lead into `attributes`, and hold only while it does not change.
    for (const GivenAttribute& attribute : attributes)
        if (isEntryFor(attribute, identifier))
            entries.push_back(&attribute);
    return entries;
}

Verdict CreateRequest::ca_gomCreValidAva(const OM_descriptor& identifier,
                                         const OM_descriptor& expected) const {
    for (const GivenAttribute& attribute : attributes)
        if (isEntryFor(attribute, identifier) && !equalValues(attribute.value, expected))
            return refuse(context, MP_E_INVALID_ATTRIBUTE_VALUE, attribute.object());
    return {};
}

Verdict CreateRequest::ca_gomSelectUniqueAtt(const OM_descriptor& identifier,
                                             const GivenAttribute*& entry) const {
    const GivenAttribute* first = nullptr;
    entry = nullptr;
    // `first` is what the entries must equal and `entry` ends as the last of them, so either will
    // do once they agree: 4 and 4 pass, while 4 and 5 are refused with the entry of 5. No entry at
    // all leaves `entry` null with an empty verdict.
    for (const GivenAttribute& attribute : attributes)
        if (isEntryFor(attribute, identifier)) {
            first = first ? first : &attribute;
            entry = &attribute;
        }
    return entry ? ca_gomCreValidAva(identifier, first->value) : Verdict();
}

Bindings bindingsUnder(const ca_class_t& moClass, const ca_class_t* superior,
                       const ca_attribute_t* namedBy) {
    Bindings bindings;
    // The table ends with a binding whose id is null. Superiors are compared by address, and a
    // null `namedBy` accepts any naming attribute.
    for (ca_binding_t* binding = moClass.gdmo->bindings; binding->id; ++binding)
        if (binding->superior == superior && (!namedBy || binding->namedBy == namedBy))
            bindings.push_back(binding);
    return bindings;
}

Verdict ca_gomSelectNbWithNbAtt(const CreateRequest& request, const Bindings& candidates,
                                ca_binding_t*& binding) {
    binding = nullptr;
    const GivenAttribute* entry = nullptr;
    // An empty verdict with a null binding tells the caller that the request names none.
    if (Verdict verdict = request.ca_gomSelectUniqueAtt(caGomNBAtt, entry); verdict || !entry)
        return verdict;
    for (ca_binding_t* candidate : candidates)
        if (equalValues(candidate->id->priv, entry->value)) {
            binding = candidate;
            return {};
        }
    return refuse(request.context, MP_E_INVALID_ATTRIBUTE_VALUE, entry->object());
}

Verdict ca_gomSelectNameBinding(const CreateRequest& request, const Bindings& candidates,
                                bool nameIsKnown, ca_binding_t*& binding) {
    // A binding that the request names must be one of them, even the only one.
    if (Verdict verdict = ca_gomSelectNbWithNbAtt(request, candidates, binding); verdict || binding)
        return verdict;
    if (candidates.size() == 1) {
        binding = candidates.front();
        return {};
    }
    // The binding is still null here, so the first candidate is taken as it is and the others are
    // measured against it. Without candidates it stays null under an empty verdict, which the
    // caller has to expect.
    for (ca_binding_t* candidate : candidates) {
        if (Verdict verdict = nameIsKnown ? Verdict() : ca_gomValidateNb(request, *candidate))
            return verdict;
        binding = ca_gomGetBetterNameB(binding, candidate);
    }
    return {};
}

ca_binding_t* ca_gomGetBetterNameB(ca_binding_t* a, ca_binding_t* b) {
    if (!a || !b)
        return a ? a : b;
    // Equal permissions keep `a`, so the earlier candidate stays.
    if (a->oper == b->oper)
        return a;
    // Tried in this order: with CA_N_CREATE in both, an `a` that has only CA_N_REFERENCE besides
    // loses to a `b` that has CA_N_AUTOMATIC.
    for (const OM_uint32 bit :
         {CA_N_CREATE, CA_N_AUTOMATIC, CA_N_REFERENCE, CA_N_DELETE, CA_N_DELETE_ALL}) {
        if (!(a->oper & bit))
            return b;
        if (!(b->oper & bit))
            return a;
    }
    // Reached when both have all five bits and differ in another.
    return a->oper & CA_N_DELETE_NO ? a : b;
}

Refusal refuseNamingValue(ca_context_t* context, const ca_binding_t& binding,
                          const OM_descriptor& value) {
    Refusal refusal{MP_E_INVALID_ATTRIBUTE_VALUE};
    // If the attribute object cannot be made, the default refusal is returned and the status is
    // dropped with it.
    if (ca_createXomObj(context->wks, XOM_ID(MP_C_ATTRIBUTE), xom::Out(refusal.parameter),
                        Attribute(*binding.namedBy, value).get()) != OM_SUCCESS)
        return {};
    return refusal;
}

} // namespace quaro
