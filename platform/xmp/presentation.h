// The presentation protocol (X.226) in normal mode, for ACSE and CMIP in BER.
#pragma once

#include "platform/ber/writer.h"

#include <optional>
#include <string>
#include <vector>

namespace xmp::presentation {

using ber::Bytes;

// 2.9.1.1.4
inline constexpr Bytes kCmipSyntax = "\x59\x01\x01\x04";

// The identifiers of the two presentation contexts.
struct Contexts {
    std::int32_t acse;
    std::int32_t cmip;
};

// Those that we propose.
inline constexpr Contexts kProposed{1, 3};

// A presentation data value: one APDU.
struct Value {
    std::int32_t context;
    Bytes apdu;
};

// The values in fully encoded user data, to be read with takeValue.
std::optional<Bytes> valuesOf(Bytes userData);
std::optional<Value> takeValue(Bytes& values);

// The APDU of user data that holds one value, in this context, in definite lengths of at most two
// octets: the usual form. Nothing for any other, which valuesOf and takeValue are to read.
std::optional<Bytes> onlyApduOf(Bytes userData, std::int32_t context);

// Makes user data of the APDU that the writer holds.
void wrap(ber::Writer& writer, std::int32_t context);
std::string userData(const Value& value);

enum class Verdict : std::uint8_t { Accepted, UnknownAbstractSyntax, UnknownTransferSyntax };

// What a connect PPDU asks for.
struct Request {
    Bytes calledSelector;
    std::vector<Verdict> verdicts; // One for each context offered.
    std::optional<std::int32_t> acseContext;
    std::optional<std::int32_t> cmipContext;
    std::optional<Value> value;
};

std::optional<Request> parseConnect(Bytes ppdu);

// The APDU in an accept PPDU, if that accepts both of the proposed contexts.
std::optional<Bytes> parseAccept(Bytes ppdu);

enum class Refusal : std::uint8_t { NotSpecified = 0, AddressUnknown = 3 };

std::string connect(Bytes callingSelector, Bytes calledSelector, Bytes acseApdu);
std::string accept(const Request& request, Bytes acseApdu);
std::string refuse(const Request& request, Bytes acseApdu);
std::string refuse(Refusal reason);
std::string abort(const Value& value);

} // namespace xmp::presentation
