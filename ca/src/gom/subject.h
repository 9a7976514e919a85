// The instance that a default method works on, with the records and callbacks of its class.
#pragma once

#include "ca/src/builder.h"
#include "ca/src/dictionary.h"
#include "ca/src/mit/node.h"
#include "ca/src/value.h"
#include "usr_caGo.h"

#include <cstdlib>

namespace quaro {

// Any callback may delete the instance. After that only the `free` hook is still called, and the
// other calls below fail.
struct Subject {
    ca_context_t* context;
    Node& node;
    void* usrRef;
    void* accessRef;

    ca_class_t& moClass() const { return *node.moClass; }

    // Publishes the class and the attribute for the callback that is about to run.
    void makeCurrent() const { __ca_gom_class_p = node.moClass; }
    void makeCurrent(ca_attribute_t& attribute) const {
        makeCurrent();
        __ca_gom_attr_p = &attribute;
    }

    // Inline: a get runs it for each attribute of each object.
    OM_return_code get(ca_attribute_t& attribute, OM_descriptor& value) const {
        value = kEmptyValue;
        if (node.deleted)
            return OM_FUNCTION_DECLINED;
        makeCurrent(attribute);
        return attribute.get(context, usrRef, accessRef, &value);
    }

    // `definingClass` is published in place of the instance's own, if given.
    OM_return_code set(ca_attribute_t& attribute, OM_enumeration modifyOperator,
                       OM_descriptor* operand, OM_descriptor& result,
                       ca_class_t* definingClass = nullptr) const;

    // The `check` and `free` hooks; OM_SUCCESS for a class without.
    OM_return_code check(OM_sint primitive) const;
    OM_return_code freeAccess() const;
};

// The hooks of a class. Those that it lacks are null.
const ca_instance_t& instanceHooks(const ca_class_t& moClass);
const ca_access_t& accessHooks(const ca_class_t& moClass);

// Hands a value that `get` or `set` wrote back to the attribute's freeEncoding. The generated
// method frees nothing in a number, which most values are: they need no call.
inline void releaseValue(const ca_attribute_t& attribute, OM_descriptor& value) {
    if (!attribute.freeEncoding || isErrorStatus(value))
        return;
    if (attribute.freeEncoding != ca_gomFreeEncodingMethod)
        attribute.freeEncoding(&value);
    else if (xom::isString(xom::syntaxOf(value))) // What the generated method does to a string.
        freeOctets(value.value.string);
    else if (!xom::isWord(xom::syntaxOf(value)))
        attribute.freeEncoding(&value);
}

// What an attribute's get wrote, read as every reader of an attribute reads it: a get, its linked
// replies and a filter. The value goes back to the attribute's freeEncoding at the end: it is a
// copy that the get made, which the generated method frees.
class AttributeValue {
public:
    [[gnu::always_inline]] AttributeValue(const Subject& subject, ca_attribute_t& attribute)
        : attribute_(attribute), code_(subject.get(attribute, value)) {}
    ~AttributeValue() {
        if (code_ == OM_SUCCESS)
            releaseValue(attribute_, value);
    }
    AttributeValue(const AttributeValue&) = delete;
    AttributeValue& operator=(const AttributeValue&) = delete;

    // Not OM_SUCCESS when the get failed, which leaves `value` as it wrote it.
    OM_return_code code() const { return code_; }
    // A value, not the status that the get reported in its place.
    bool holdsValue() const { return code_ == OM_SUCCESS && !isErrorStatus(value); }
    // The instance lacks the attribute, as one of a conditional package that it does not have.
    bool isAbsent() const {
        return code_ == OM_SUCCESS && isErrorStatus(value) &&
               value.value.enumeration == MP_E_NO_SUCH_ATTRIBUTE;
    }

    OM_descriptor value = kEmptyValue;

private:
    const ca_attribute_t& attribute_;
    OM_return_code code_;
};

// Calls `visit` with each attribute of the class and then of its superclasses, and with the class
// that lists it, until it returns false.
template <class Visit>
[[gnu::always_inline]] inline void forEachAttribute(ca_class_t& moClass, Visit&& visit) {
    for (ca_class_t* owner = &moClass; owner && owner->gdmo; owner = superclassOf(*owner))
        for (ca_attribute_t** entry = owner->gdmo->attributes; entry && *entry; ++entry)
            if (!visit(**entry, *owner))
                return;
}

// The MP_C_ATTRIBUTE_ID and MP_C_ACTION_TYPE_ID of a record, as public objects.
inline Wrapper ca_gomBuildAttributeId(const ca_attribute_t& attribute) {
    return {XOM_ID(MP_C_ATTRIBUTE_ID), attribute.id->priv};
}
inline Wrapper ca_gomBuildActionId(const ca_action_t& action) {
    return {XOM_ID(MP_C_ACTION_TYPE_ID), action.id->priv};
}

// `attribute` is null when the class has no such attribute, which is no failure.
struct AttributeLookup {
    OM_return_code code = OM_SUCCESS;
    ca_attribute_t* attribute = nullptr;
    ca_class_t* definingClass = nullptr;
};

// By a global or local form, or by the MP_C_ATTRIBUTE_ID that holds it.
AttributeLookup findAttribute(ca_class_t& moClass, const OM_descriptor& identifier);
AttributeLookup ca_gomFindAttId(ca_class_t& moClass, OM_private_object attributeId);

// Superclasses are not searched for actions.
OM_return_code ca_gomFindActId(const ca_class_t& moClass, OM_private_object actionType,
                               ca_action_t*& action);

} // namespace quaro
