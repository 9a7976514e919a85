// Parts of a reply in the BER that the stack would write for them, which it then writes as they
// stand in place of the objects.
#pragma once

#include "ca/kit/attribute_encoding.h"
#include "platform/xmp/codec.h"
#include "xmp_cmis.h"

namespace quaro {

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
