#include "ca/src/gom/subject.h"

#include "ca/src/value.h"
#include "usr_caGo.h"

#include <cstring>

ca_class_t* __ca_gom_class_p = nullptr;
ca_attribute_t* __ca_gom_attr_p = nullptr;
ca_action_t* __ca_gom_action_p = nullptr;

ca_class_t* ca_gomGetCurrentClass() {
    return __ca_gom_class_p;
}

ca_attribute_t* ca_gomGetCurrentAttr() {
    return __ca_gom_attr_p;
}

ca_action_t* ca_gomGetCurrentAction() {
    return __ca_gom_action_p;
}

OM_return_code ca_gomFreeEncodingMethod(OM_descriptor* value) {
    return ca_free_copied_xom_value(value);
}

namespace quaro {

namespace {

// A lookup compares the identifier with each of a class's attributes in turn: mostly object
// identifiers of one module, of a few lengths, which differ in their last octets.
[[gnu::always_inline]] inline bool isIdentifiedBy(const ca_ident_t& id,
                                                  const OM_descriptor& identifier) {
    const OM_descriptor& own = id.priv;
    if (own.type != identifier.type)
        return false;
    const OM_syntax syntax = xom::syntaxOf(own);
    if (!xom::isString(syntax) || syntax != xom::syntaxOf(identifier))
        return equalValues(own, identifier);
    const OM_string& a = own.value.string;
    const OM_string& b = identifier.value.string;
    if (a.length != b.length)
        return false;
    if (a.length == 0)
        return true;
    const auto* first = static_cast<const unsigned char*>(a.elements);
    const auto* second = static_cast<const unsigned char*>(b.elements);
    return first[a.length - 1] == second[a.length - 1] &&
           std::memcmp(first, second, a.length - 1) == 0;
}

} // namespace

OM_return_code Subject::set(ca_attribute_t& attribute, OM_enumeration modifyOperator,
                            OM_descriptor* operand, OM_descriptor& result,
                            ca_class_t* definingClass) const {
    result = kEmptyValue;
    if (node.deleted)
        return OM_FUNCTION_DECLINED;
    makeCurrent(attribute);
    if (definingClass)
        __ca_gom_class_p = definingClass;
    return attribute.set(context, modifyOperator, operand, usrRef, accessRef, &result);
}

OM_return_code Subject::check(OM_sint primitive) const {
    if (node.deleted)
        return OM_FUNCTION_DECLINED;
    makeCurrent();
    const auto hook = instanceHooks(moClass()).check;
    return hook ? hook(context, primitive, &node, usrRef) : OM_SUCCESS;
}

OM_return_code Subject::freeAccess() const {
    const auto hook = accessHooks(moClass()).free;
    if (!hook)
        return OM_SUCCESS;
    makeCurrent();
    return hook(context, usrRef, accessRef);
}

const ca_instance_t& instanceHooks(const ca_class_t& moClass) {
    static constexpr ca_instance_t kNone{};
    return moClass.gdmo && moClass.gdmo->instance ? *moClass.gdmo->instance : kNone;
}

const ca_access_t& accessHooks(const ca_class_t& moClass) {
    static constexpr ca_access_t kNone{};
    return moClass.gdmo && moClass.gdmo->access ? *moClass.gdmo->access : kNone;
}

AttributeLookup findAttribute(ca_class_t& moClass, const OM_descriptor& identifier) {
    AttributeLookup lookup;
    forEachAttribute(moClass, [&](ca_attribute_t& attribute, ca_class_t& owner) {
        if (isIdentifiedBy(*attribute.id, identifier))
            lookup = {OM_SUCCESS, &attribute, &owner};
        return !lookup.attribute;
    });
    return lookup;
}

AttributeLookup ca_gomFindAttId(ca_class_t& moClass, OM_private_object attributeId) {
    const xom::Values identifier = identifierIn(attributeId);
    return identifier.empty() ? AttributeLookup{identifier.code()}
                              : findAttribute(moClass, identifier[0]);
}

OM_return_code ca_gomFindActId(const ca_class_t& moClass, OM_private_object actionType,
                               ca_action_t*& action) {
    const xom::Values identifier = identifierIn(actionType);
    action = moClass.gdmo && !identifier.empty() ? moClass.gdmo->actions : nullptr;
    while (action && action->id && !isIdentifiedBy(*action->id, identifier[0]))
        ++action;
    if (action && !action->id)
        action = nullptr;
    return identifier.code();
}

} // namespace quaro
