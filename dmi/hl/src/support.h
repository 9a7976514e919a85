// What both DMI libraries need at their C boundary: result codes, traces and identifiers.
#pragma once

#include "platform/xom/boundary.h"
#include "platform/xom/handle.h"
#include "usr_caXom.h"

#include <cmip/xmp_cmis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>

namespace semtra {

// Both DMI libraries answer a want of memory as such, and decline what fails otherwise.
inline constexpr boundary::Codes<OM_return_code> kCodes{OM_MEMORY_INSUFFICIENT,
                                                        OM_FUNCTION_DECLINED};

// Runs the body of a C function.
template <typename Body>
OM_return_code guarded(Body&& body) noexcept {
    return boundary::guarded(kCodes, std::forward<Body>(body));
}

inline FILE* traceFileOf(const ca_context_t& context) {
    return context.traceFile ? context.traceFile : stdout;
}

inline void traceLabelled(const ca_context_t* context, OM_uint32 bit, const char* label,
                          const char* text) {
    if (context && (context->trace & bit))
        std::fprintf(traceFileOf(*context), "%s: %s \n", label, text);
}

// Traces why libsemtra gives up, and returns the code.
inline OM_return_code failure(const ca_context_t* context, const char* reason,
                              OM_return_code code = OM_FUNCTION_DECLINED) {
    traceLabelled(context, CA_L_DMI_NOTIF, "DMI NOTIFICATION", reason);
    return code;
}

inline bool isDotted(const char* text) {
    return std::strchr(text, '.') != nullptr;
}

// The leading number of a text; 0 when there is none.
inline OM_integer localFormOf(const char* text) {
    return std::clamp<long>(std::strtol(text, nullptr, 10), INT32_MIN, INT32_MAX);
}

// Fills an empty descriptor from dotted text or a number. The octets are never freed.
inline OM_return_code encodeOnce(const char* text, OM_descriptor& encoded) {
    if (encoded.type != OM_NO_MORE_TYPES || !text)
        return OM_SUCCESS;
    if (isDotted(text))
        return ca_encodeOID(text, &encoded);
    encoded = xom::integer(MP_LOCAL_FORM, localFormOf(text));
    return OM_SUCCESS;
}

inline OM_return_code encodeOnce(ca_ident_t& identifier) {
    return encodeOnce(identifier.oid, identifier.priv);
}

// Gives the caller a copy that it frees with `free`.
inline OM_return_code handOver(std::string_view octets, OM_string& copy) {
    const OM_string original = xom::asString(octets);
    return ca_xom_strcpy(&copy, &original);
}

// The BER of a private object.
struct ObjectEncoding {
    OM_return_code encodeCode = OM_SUCCESS;
    OM_return_code extractCode = OM_SUCCESS;
    std::optional<std::string> octets;

    explicit ObjectEncoding(OM_private_object object) {
        xom::Handle encoding;
        encodeCode = om_encode(object, XOM_ID(OM_BER), xom::Out(encoding));
        if (encodeCode != OM_SUCCESS)
            return;
        const xom::Values values(encoding.get(), OM_OBJECT_ENCODING);
        extractCode = values.code();
        if (!values.empty())
            octets = xom::view(values[0].value.string);
    }
};

} // namespace semtra
