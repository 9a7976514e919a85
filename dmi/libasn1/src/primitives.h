// The contents of the types that have no components. False means that asn_error is set.
#pragma once

#include "dmi/libasn1/src/layout.h"
#include "dmi/libasn1/src/reader.h"

namespace semtra {

// Primitive contents, which reach to `end`. A string is added to what the field holds.
bool asn_dcprim_content(Reader& in, const Asn_dec_entry& type, int32_t end, Field field);

// A string in the constructed form.
bool decodeSegments(Reader& in, const Asn_dec_entry& type, Extent contents, Field field);

} // namespace semtra
