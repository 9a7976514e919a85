// The argument of a request, written for the wire.
#pragma once

#include "platform/ber/writer.h"
#include "platform/xmp/schema.h"

namespace xmp {

// As encodeObject() writes it. An event report whose class, instance and event type come as
// encodings, and its information as an encoding or not at all, which is how the agent's own
// reports come, is written in one pass over its values; any other argument goes to the encoder.
[[nodiscard]] bool encodeArgument(ClassArc arc, const OM_descriptor* argument, ber::Writer& writer);

} // namespace xmp
