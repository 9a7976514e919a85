// A discriminator construct from the objects, or the BER, of a CMIS filter.
#include "dmi/discriminator/src/event_attributes.h"
#include "dmi/discriminator/src/trace.h"

namespace vendral {
namespace {

using Item = ca_dmi_filterItem_t;

// Building, testing and freeing a filter all recurse.
constexpr int kMaxDepth = 256;

// Resolves the identifier to an envelope attribute, to a generic one, or to neither. The item's
// type must be set beforehand, because the attribute may refuse it here.
OM_return_code ca_dmi_build_attributeId(ca_context_t* context, OM_private_object attributeId,
                                        Item& item) {
    constexpr OM_type kForms[] = {MP_GLOBAL_FORM, MP_LOCAL_FORM, OM_NO_MORE_TYPES};
    const xom::Values form(attributeId, kForms);
    // A successful extraction that found no form is still declined, so that an item never goes on
    // without an identifier.
    if (form.empty())
        return form.code() != OM_SUCCESS ? form.code() : OM_FUNCTION_DECLINED;
    item.attributeId = StoredValue(form[0]);

    // Envelope attributes are searched first and so win over a generic one with the same
    // identifier. At most one of the two pointers gets set.
    for (const EventAttribute& attribute : eventAttributes()) {
        if (StoredValue(attribute.id->priv) == item.attributeId) {
            item.eventAttribute = &attribute;
            return attribute.accepts(item.itemType) ? OM_SUCCESS : OM_FUNCTION_DECLINED;
        }
    }
    for (auto* const* entry = ca_getGenericAttributes(context); entry && *entry; ++entry) {
        const ca_generic_attribute_t& attribute = **entry;
        if (StoredValue(attribute.id->priv) == item.attributeId) {
            // The item keeps a pointer into the generic list, so the entry must outlive the
            // filter.
            item.genericAttribute = &attribute;
            return attribute.validate ? attribute.validate(context, item.itemType) : OM_SUCCESS;
        }
    }
    // Not a refusal: the item keeps the bare identifier, which is looked up in the definition of
    // each notification tested.
    tracePlain(context, "ATTRIBUTE for CONSTRUCT is not in GENERIC LIST");
    return OM_SUCCESS;
}

// The attribute found before decides who interprets the value: the envelope's decoder, the generic
// attribute's own, or, without either, a plain copy.
OM_return_code buildValue(ca_context_t* context, OM_descriptor& asserted, Item& item) {
    if (item.eventAttribute)
        return item.eventAttribute->decode(context, asserted, item);
    if (item.genericAttribute && item.genericAttribute->decode) {
        OM_descriptor decoded{};
        const OM_return_code code = item.genericAttribute->decode(context, &asserted, &decoded);
        // Stored only on success, because the destructor hands whatever is stored to the
        // attribute's free function.
        if (code == OM_SUCCESS)
            item.decoded = decoded;
        return code;
    }
    // Without a decoder nothing here can interpret an encoding, so only values in a plain syntax
    // are kept.
    if (asserted.syntax == OM_S_ENCODING_STRING)
        return OM_FUNCTION_DECLINED;
    item.value = StoredValue(asserted);
    return OM_SUCCESS;
}

// An attribute value assertion, or a component of a substrings item, whose value is of type
// `valueType`.
OM_return_code ca_dmi_build_attribute(ca_context_t* context, OM_private_object ava, Item& item,
                                      OM_type valueType = MP_ATTRIBUTE_VALUE) {
    const xom::Values id(ava, MP_ATTRIBUTE_ID);
    if (id.code() != OM_SUCCESS)
        return failure(context, "Failed to extract attribute id", id.code());
    // The identifier goes before the value, since buildValue depends on the attribute pointers set
    // here. OM_SUCCESS is zero, so any other code ends the build.
    if (const OM_return_code code = ca_dmi_build_attributeId(context, id.object(), item))
        return code;

    const xom::Values value(ava, valueType);
    if (value.empty()) {
        tracePlain(context, "GOM FILTER: Failed to extract attribute value ");
        return value.code() != OM_SUCCESS ? value.code() : OM_FUNCTION_DECLINED;
    }
    OM_descriptor asserted = value[0]; // The decoders' own: the filter keeps its values.
    return buildValue(context, asserted, item);
}

// Each component is an item of its own kind on its own attribute, so that it is resolved and
// refused as an item is; they are evaluated together.
OM_return_code buildSubstrings(ca_context_t* context, OM_private_object substrings, Item& item) {
    constexpr OM_type kKinds[] = {MP_INITIAL_SUBSTRING, MP_ANY_SUBSTRING, MP_FINAL_SUBSTRING,
                                  OM_NO_MORE_TYPES};
    const xom::Values components(substrings, kKinds);
    // Finding no components is no failure: the item is built empty, and later holds for no
    // notification.
    if (components.code() != OM_SUCCESS)
        return failure(context, "Failed to extract substrings of filter item", components.code());
    for (const OM_descriptor& component : components) {
        if (component.syntax != OM_S_OBJECT)
            return failure(context, "unknown type of Substring-Filter-Item xom attribute");
        // The item owns the part before it is filled, so a failure halfway frees it along with the
        // rest.
        Item& part = *item.substrings.emplace_back(std::make_unique<Item>());
        // Must come before the attribute is resolved, which checks this type. An initial substring
        // on the event type is refused there, as that attribute accepts only equality and
        // presence.
        part.itemType = component.type;
        if (const OM_return_code code =
                ca_dmi_build_attribute(context, component.value.object, part, MP_STRING))
            return code;
    }
    return OM_SUCCESS;
}

OM_return_code ca_dmi_build_filterItem(ca_context_t* context, OM_private_object source,
                                       Item& item) {
    constexpr OM_type kItemTypes[] = {
        MP_EQUALITY,  MP_SUBSTRINGS,  MP_GREATER_OR_EQUAL,          MP_LESS_OR_EQUAL, MP_PRESENT,
        MP_SUBSET_OF, MP_SUPERSET_OF, MP_NON_NULL_SET_INTERSECTION, OM_NO_MORE_TYPES};
    const xom::Values assertion(source, kItemTypes);
    if (assertion.code() != OM_SUCCESS)
        return failure(context, "Failed to extract item of filter item", assertion.code());
    // A filter item without an assertion is accepted; its type stays OM_NO_MORE_TYPES, which makes
    // it false in each test.
    if (assertion.empty())
        return OM_SUCCESS;
    if (!assertion.object())
        return failure(context, "unknown type of Filter-Item xom attribute");

    // Set before the dispatch because resolving the attribute reads it.
    item.itemType = assertion[0].type;
    switch (item.itemType) {
    case MP_SUBSTRINGS: return buildSubstrings(context, assertion.object(), item);
    // Presence asserts no value, so its object is the attribute identifier itself and not a pair
    // of identifier and value.
    case MP_PRESENT: return ca_dmi_build_attributeId(context, assertion.object(), item);
    default: return ca_dmi_build_attribute(context, assertion.object(), item);
    }
}

OM_return_code build(ca_context_t* context, OM_private_object filter, ca_dmi_filter_t& node,
                     int depth);

OM_return_code buildChildren(ca_context_t* context, const xom::Values& members,
                             ca_dmi_filter_t& node, int depth) {
    for (const OM_descriptor& member : members) {
        OM_private_object filter = member.syntax == OM_S_OBJECT ? member.value.object : nullptr;
        // The reference to the new child is used only within this call. The next emplace_back may
        // move the children, so it must not be kept.
        if (const auto code = build(context, filter, node.children.emplace_back(), depth + 1))
            return code;
    }
    return OM_SUCCESS;
}

// Tries an item, then a junction, then a negation, and the first one found settles the node. A
// filter with none of them succeeds and keeps OM_NO_MORE_TYPES as its choice.
OM_return_code build(ca_context_t* context, OM_private_object filter, ca_dmi_filter_t& node,
                     int depth) {
    // The root has depth 1, so 256 levels are accepted and a child at 257 fails the whole build.
    if (depth > kMaxDepth)
        return failure(context, "CONSTRUCT: filter is nested too deeply");

    const xom::Values item(filter, MP_ITEM);
    if (item.code() != OM_SUCCESS)
        return failure(context, "CONSTRUCT: Failed to extract filter item", item.code());
    if (!item.empty()) {
        node.choice = MP_ITEM;
        node.item = std::make_unique<Item>();
        return ca_dmi_build_filterItem(context, item.object(), *node.item);
    }

    constexpr OM_type kJunctions[] = {MP_AND, MP_OR, OM_NO_MORE_TYPES};
    const xom::Values junction(filter, kJunctions);
    // The members are fetched from the junction's object, and so only once there is a junction.
    const auto members =
        junction.empty() ? xom::Values() : xom::Values(junction.object(), MP_FILTER);
    // Without a junction its own code tells absence from failure; with one, that of its members
    // counts.
    if (const OM_return_code code = junction.empty() ? junction.code() : members.code())
        return failure(context, "CONSTRUCT: Failed to extract from filter", code);
    if (!junction.empty()) {
        node.choice = junction[0].type;
        // A junction without members is valid and gets no children: an empty and lets everything
        // through, an empty or nothing.
        return buildChildren(context, members, node, depth);
    }

    const xom::Values negated(filter, MP_NOT);
    if (negated.code() != OM_SUCCESS)
        return failure(context, "CONSTRUCT: Failed to extract not from filter", negated.code());
    if (!negated.empty())
        node.choice = MP_NOT;
    // If there is no negation either, this loops over nothing and returns OM_SUCCESS.
    return buildChildren(context, negated, node, depth);
}

} // namespace

ca_dmi_filterItem_t::~ca_dmi_filterItem_t() {
    // A decoded value is stored only for an item with a generic attribute, so the pointer is set
    // whenever `decoded` is. Items cannot be copied, which keeps this to one free for each value.
    if (decoded && genericAttribute->free)
        genericAttribute->free(&*decoded);
}

OM_return_code ca_dmi_build_filter(ca_context_t* context, OM_private_object filter,
                                   std::unique_ptr<ca_dmi_filter_t>& root) {
    // Built aside, so that a failure drops the partial tree and leaves the caller's old filter
    // working.
    auto tree = std::make_unique<ca_dmi_filter_t>();
    const OM_return_code code = build(context, filter, *tree, 1);
    if (code == OM_SUCCESS)
        root = std::move(tree);
    return code;
}

// Wraps the octets in an OM_C_ENCODING object that names the expected class and the BER rules, and
// has om_decode turn it into an object of that class. The wrapper is needed only for this call;
// the result goes to the caller's handle.
OM_return_code decodeObject(ca_context_t* context, OM_object_identifier classId,
                            const OM_descriptor& ber, const char* invalid, xom::Handle& object) {
    if (xom::syntaxOf(ber) != OM_S_ENCODING_STRING)
        return failure(context, invalid);
    xom::Handle encoding;
    if (const OM_return_code code =
            xom::create(context->wks, XOM_ID(OM_C_ENCODING),
                        {{OM_OBJECT_CLASS, OM_S_OBJECT_IDENTIFIER_STRING, {classId}},
                         xom::retyped(OM_OBJECT_ENCODING, ber),
                         OM_OID_DESC(OM_RULES, OM_BER)},
                        encoding))
        return code;
    const OM_return_code code = om_decode(encoding.get(), xom::Out(object));
    // Whatever code the decoder gave, the caller sees the failure that goes with its own message.
    return code == OM_SUCCESS ? code : failure(context, invalid);
}

OM_return_code ca_dmi_decode_filter(ca_context_t* context, const OM_descriptor& ber,
                                    std::unique_ptr<ca_dmi_filter_t>& root) {
    // This object is released on return, so the tree built from it must not point into it.
    xom::Handle filter;
    if (const auto code = decodeObject(context, XOM_ID(MP_C_CMIS_FILTER), ber,
                                       "CONSTRUCT: invalid encoding of CMIS Filter", filter))
        return code;
    return ca_dmi_build_filter(context, filter.get(), root);
}

} // namespace vendral
