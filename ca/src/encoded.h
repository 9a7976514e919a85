// Parts of a reply in the BER that the stack would write for them, which it then writes as they
// stand in place of the objects.
#pragma once

#include "platform/xmp/codec.h"
#include "xmp_cmis.h"

#include <cstring>

namespace quaro {

// Most identifiers and values are a few octets, which two moves of a fixed size copy, each within
// the source, faster than a call.
[[gnu::always_inline]] inline void copyOctets(char* to, const char* from, std::size_t count) {
    if (count >= 8 && count <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4 && count < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count != 0 && count < 4) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    } else if (count != 0) {
        std::memcpy(to, from, count);
    }
}

// The form of an MP_C_OBJECT_CLASS or an MP_C_ATTRIBUTE_ID, whose choice tags the global form [0]
// and the local form [1]; with `globalTag` 6, of an MP_C_EVENT_TYPE_ID, which tags them [6] and
// [7]. False for anything else.
inline bool putIdentifier(const OM_descriptor& form, ber::Writer& writer,
                          std::uint32_t globalTag = 0) {
    const OM_syntax syntax = xom::syntaxOf(form);
    if (form.type == MP_GLOBAL_FORM && syntax == OM_S_OBJECT_IDENTIFIER_STRING &&
        (form.value.string.length == 0 || form.value.string.elements)) {
        writer.element(ber::context(globalTag), xom::view(form.value.string));
        return true;
    }
    if (form.type == MP_LOCAL_FORM && (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION)) {
        writer.integer(form.value.integer, ber::context(globalTag + 1));
        return true;
    }
    return false;
}

} // namespace quaro
