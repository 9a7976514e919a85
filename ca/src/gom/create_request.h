// The argument of a create, and the choice of a name binding for it.
#pragma once

#include "ca/src/refusal.h"
#include "platform/xom/recycling.h"

#include <vector>

namespace quaro {

// An MP_C_ATTRIBUTE of an attribute list.
struct GivenAttribute {
    explicit GivenAttribute(OM_private_object attribute);
    // As read from the octets of a request: the attribute at `position` in `list`.
    GivenAttribute(OM_private_object list, std::size_t position, const OM_descriptor& identifier,
                   const OM_descriptor& value);

    bool hasIdentifier() const { return identifier.type != OM_NO_MORE_TYPES; }

    // The attribute and its MP_C_ATTRIBUTE_ID, as refusals name them: made from the octets of a
    // request only then. Null when they cannot be read.
    OM_private_object object() const;
    OM_private_object id() const { return xom::subobject(object(), MP_ATTRIBUTE_ID); }

    OM_descriptor identifier = xom::kEnd; // The global or local form, or none.
    OM_descriptor value = xom::kEnd;      // The value, or a descriptor of syntax 0.

private:
    OM_private_object object_ = nullptr;
    OM_private_object list_ = nullptr; // Where the attribute read from octets lies.
    std::size_t position_ = 0;
};

// Most creates give one attribute or none, and have one binding to choose: those records are
// recycled.
using GivenAttributes = std::vector<GivenAttribute, xom::Recycling<GivenAttribute>>;
using Entries = std::vector<const GivenAttribute*, xom::Recycling<const GivenAttribute*>>;
using Bindings = std::vector<ca_binding_t*, xom::Recycling<ca_binding_t*>>;

// The attributes in a create's argument or a get result, or those of a get list error's entries.
GivenAttributes attributesIn(OM_private_object holder);

struct CreateRequest {
    ca_context_t* context;
    ca_class_t& moClass;
    OM_private_object argument;
    GivenAttributes attributes;

    // The entries of the attribute list that have the identifier, in order.
    Entries entriesFor(const OM_descriptor& identifier) const;

    // Refuses the first entry for the identifier whose value differs from the expected one.
    Verdict ca_gomCreValidAva(const OM_descriptor& identifier, const OM_descriptor& expected) const;

    // The last entry for the identifier, or null. Entries that disagree are refused.
    Verdict ca_gomSelectUniqueAtt(const OM_descriptor& identifier,
                                  const GivenAttribute*& entry) const;
};

// The class's bindings below a class (null: the root), with that naming attribute if one is given.
Bindings bindingsUnder(const ca_class_t& moClass, const ca_class_t* superior,
                       const ca_attribute_t* namedBy);

// The candidate that the request's nameBinding attribute names; null if it has no such attribute.
Verdict ca_gomSelectNbWithNbAtt(const CreateRequest& request, const Bindings& candidates,
                                ca_binding_t*& binding);

// The one that the request names, which must be a candidate; or else the only candidate, or the
// one that allows most.
Verdict ca_gomSelectNameBinding(const CreateRequest& request, const Bindings& candidates,
                                bool nameIsKnown, ca_binding_t*& binding);

// The one that allows more; either may be null.
ca_binding_t* ca_gomGetBetterNameB(ca_binding_t* a, ca_binding_t* b);

// invalidAttributeValue for the value of a binding's naming attribute.
Refusal refuseNamingValue(ca_context_t* context, const ca_binding_t& binding,
                          const OM_descriptor& value);

} // namespace quaro
