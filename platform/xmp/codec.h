// BER for the objects of every class: one encoder and one decoder walk the schema.
#pragma once

#include "platform/ber/writer.h"
#include "platform/xmp/schema.h"

namespace xmp {

// What the decoder takes from a peer: the depth of subobjects, and their number in one value.
inline constexpr int kMaxNesting = 256;
inline constexpr std::size_t kMaxObjects = 500'000;

// Both return false, with rubbish in the writer, when the value does not suit its field or class.
[[nodiscard]] bool encodeValue(const Field& field, const OM_descriptor& value, ber::Writer& writer);
[[nodiscard]] bool encodeObject(ClassArc arc, const OM_descriptor* object, ber::Writer& writer);

// The octets are one element. The value is added to `owner`; null or false for bad octets.
[[nodiscard]] bool decodeValue(const Field& field, Bytes octets, xom::Object& owner);
xom::ObjectPtr decodeObject(ClassArc arc, Bytes octets);

} // namespace xmp
