// The operations and errors of CMIP (X.711), and how they pair with XMP's primitives and objects.
#pragma once

#include "platform/xmp/codec.h"

#include <optional>

namespace xmp::cmip {

struct Operation {
    std::int32_t code;
    OM_sint indication;
    OM_sint confirmation;
    OM_sint mode;
    bool takesLinkedReplies;
    ClassArc argument;
    ClassArc result; // None when there is at most an empty one.
};

inline constexpr std::int32_t kLinkedReply = 2;

// Null for an unknown code, and for the linked reply.
const Operation* findOperation(std::int32_t code);

// The confirmed one, when the primitive has no other.
const Operation& operationFor(OM_sint indication, OM_sint mode);

// If the response stands for a CMIS error: writes its parameter and returns its code. Nothing for
// any other response, and for one that cannot be encoded.
std::optional<std::int32_t> encodeError(const OM_descriptor* response, ber::Writer& writer);

// An MP_C_CMIS_SERVICE_ERROR; null for an unknown error or a bad parameter.
xom::ObjectPtr decodeError(std::int32_t code, Bytes parameter);

} // namespace xmp::cmip
