// BER for the objects of every class: one encoder and one decoder walk the schema.
#pragma once

#include "platform/ber/writer.h"
#include "platform/xmp/schema.h"
#include "platform/xom/turn.h"

#include "xmp.h"

#include <optional>

namespace xmp {

// What the decoder takes from a peer: the depth of subobjects, and their number in one value.
inline constexpr int kMaxNesting = 256;
inline constexpr std::size_t kMaxObjects = 500'000;

// What one request may ask for: the attributes that a get names, the items of a filter, each
// component of a substrings item counted, and the segments of the strings that it brings, each of
// which is a unit of work. Beyond them its decoding stops at the first excess, which is answered
// with complexityLimitation: it would cost more than any other manager should wait for.
inline constexpr std::size_t kMostAttributeIds = 1024;
inline constexpr std::size_t kMostFilterItems = 1024;
inline constexpr std::size_t kMostSegments = xom::turn::kWork;

// What decodeArgument throws for such a request.
struct TooComplex {};

// Both return false, with rubbish in the writer, when the value does not suit its field or class.
[[nodiscard]] bool encodeValue(const Field& field, const OM_descriptor& value, ber::Writer& writer);
[[nodiscard]] bool encodeObject(ClassArc arc, const OM_descriptor* object, ber::Writer& writer);
// The same for an object whose contents the caller has read already.
[[nodiscard]] bool encodeObject(ClassArc arc, const xom::Contents& contents, ber::Writer& writer);

// The octets are one element. The value is added to `owner`; null or false for bad octets.
[[nodiscard]] bool decodeValue(const Field& field, Bytes octets, xom::Object& owner);
xom::ObjectPtr decodeObject(ClassArc arc, Bytes octets);

// The same, but the objects of class MP_C_OBJECT_INSTANCE within it, and its own subobjects of
// class MP_C_OBJECT_CLASS, MP_C_MODIFICATION_LIST and MP_C_SETOF_ATTRIBUTE, are only checked: each
// keeps its octets, which are decoded when its values are first read. Throws TooComplex, and
// std::bad_alloc beyond the memory budget.
xom::ObjectPtr decodeArgument(ClassArc arc, Bytes octets);

// Reading such a subobject from its octets, while it has not changed, without decoding it.
// The value of a choice of a primitive alternative, as the object would hold it.
std::optional<OM_descriptor> readChoice(OM_private_object choice);
// An MP_C_OBJECT_INSTANCE that holds a distinguished name, as OMPreadName reads it. False for
// another object.
bool readName(OM_private_object instance, OMP_rdn_reader each, void* reader);

// An MP_C_MODIFICATION_LIST, as OMPreadModifications reads it. False for one that cannot be read
// so.
bool readModifications(OM_private_object list, OMP_modification_reader each, void* reader);

// An MP_C_SETOF_ATTRIBUTE, as OMPreadAttributes reads it. False for another object.
bool readAttributes(OM_private_object list, OMP_attribute_reader each, void* reader);

} // namespace xmp
