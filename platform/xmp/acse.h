// Association control (X.227) for the systems management application context.
#pragma once

#include "platform/ber/tag.h"

#include <optional>
#include <string>

namespace xmp::acse {

using ber::Bytes;

// The bits of CMIP's user information that both sides can have in common.
struct Abilities {
    std::uint8_t versions;
    std::uint8_t functionalUnits;
};

struct Request {
    bool forSystemsManagement;
    Abilities agreed;
};

std::optional<Request> parseRequest(Bytes apdu);
bool isAcceptance(Bytes apdu);

enum class Diagnostic : std::uint8_t { None = 0, NoReasonGiven = 1, ContextNotSupported = 2 };

std::string request(std::int32_t cmipContext);
std::string acceptance(std::int32_t cmipContext, Abilities agreed);
std::string rejection(Diagnostic diagnostic);

// Each with the reason "normal", or the source "service user".
inline constexpr Bytes kReleaseRequest{"\x62\x03\x80\x01\x00", 5};
inline constexpr Bytes kReleaseResponse{"\x63\x03\x80\x01\x00", 5};
inline constexpr Bytes kAbort{"\x64\x03\x80\x01\x00", 5};

} // namespace xmp::acse
