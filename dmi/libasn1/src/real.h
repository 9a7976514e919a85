// The contents octets of a REAL.
#pragma once

#include "dmi/libasn1/src/octets.h"

namespace semtra {

// The binary form in base 2; nothing for a NaN.
std::optional<OctetGroup> encodeReal(double value);

// Any form. Returns 0, or the code for asn_error.
int decodeReal(Octets contents, double& value);

} // namespace semtra
