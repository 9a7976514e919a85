// Single values in descriptors.
#pragma once

#include "platform/xom/handle.h"
#include "usr_caXom.h"
#include "xmp_cmis.h"

#include <compare>
#include <cstdlib>

namespace quaro {

// Numbers compare with their sign, strings by length and then by octets. Values of different
// syntaxes, and those that are no number, string or NULL, are unordered.
std::partial_ordering compareValues(const OM_descriptor& a, const OM_descriptor& b);

inline bool equalValues(const OM_descriptor& a, const OM_descriptor& b) {
    return compareValues(a, b) == std::partial_ordering::equivalent;
}

// Whether a callback wrote a CMIS error in place of a value.
inline bool isErrorStatus(const OM_descriptor& value) {
    return value.type == MP_ERROR_STATUS;
}

// What a callback is given to write a value into.
inline constexpr OM_descriptor kEmptyValue = {MP_ATTRIBUTE_VALUE, OM_S_NO_MORE_SYNTAXES, {}};

// The global or local form in an object that identifies a class, attribute or action.
inline xom::Values identifierIn(OM_private_object object) {
    static constexpr OM_type kForms[] = {MP_GLOBAL_FORM, MP_LOCAL_FORM, OM_NO_MORE_TYPES};
    return {object, kForms};
}

// The distinguished name of an MP_C_OBJECT_INSTANCE, or else its local one.
inline xom::Values nameIn(OM_private_object instance) {
    static constexpr OM_type kForms[] = {MP_DISTINGUISHED_NAME, MP_LOCAL_DN, OM_NO_MORE_TYPES};
    return {instance, kForms};
}

// What ca_xom_strfree does, inline for the paths that free a value for each attribute.
[[gnu::always_inline]] inline void freeOctets(OM_string& string) {
    if (string.length != 0)
        std::free(string.elements);
    string = {};
}

} // namespace quaro
