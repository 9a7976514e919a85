// Remote operations (X.229): the four APDUs around CMIP's arguments, results and errors.
#pragma once

#include "platform/ber/writer.h"

#include <optional>

namespace xmp::rose {

using ber::Bytes;

// The values are the APDUs' tag numbers.
enum class Kind : std::uint8_t { Invoke = 1, Result = 2, Error = 3, Reject = 4 };

// Why an APDU is rejected.
struct Problem {
    std::uint8_t group;
    std::uint8_t code;
};

inline constexpr Problem kUnrecognisedApdu{0, 0};
inline constexpr Problem kMistypedApdu{0, 1};
inline constexpr Problem kBadlyStructuredApdu{0, 2};
inline constexpr Problem kDuplicateInvocation{1, 0};
inline constexpr Problem kUnrecognisedOperation{1, 1};
inline constexpr Problem kMistypedArgument{1, 2};
inline constexpr Problem kResourceLimitation{1, 3};
inline constexpr Problem kUnrecognisedLinkedId{1, 5};
inline constexpr Problem kLinkedResponseUnexpected{1, 6};
inline constexpr Problem kUnexpectedChildOperation{1, 7};
inline constexpr Problem kResultOfUnknownInvocation{2, 0};
inline constexpr Problem kMistypedResult{2, 2};
inline constexpr Problem kErrorOfUnknownInvocation{3, 0};
inline constexpr Problem kMistypedParameter{3, 4};

struct Apdu {
    std::optional<Kind> kind;
    std::optional<std::int32_t> invokeId; // A sound invoke, result or error has one.
    std::optional<std::int32_t> linkedId;
    std::optional<std::int32_t> code; // Of the operation or error, unless it is a global one.
    Bytes value;                      // The whole argument, result or parameter, if any.
    bool rejectsAnswer = false;       // A reject whose identifier is the sender's own.
    std::optional<Problem> fault;     // Why the APDU is unsound; what could be read is above.
};

Apdu parse(Bytes octets);

// These make an APDU of the value that the writer holds, if it holds one.
void wrapInvoke(ber::Writer& writer, std::int32_t invokeId, std::int32_t operation,
                std::optional<std::int32_t> linkedId = {});
void wrapResult(ber::Writer& writer, std::int32_t invokeId, std::int32_t operation);
void wrapError(ber::Writer& writer, std::int32_t invokeId, std::int32_t error);

void putReject(ber::Writer& writer, std::optional<std::int32_t> invokeId, Problem problem);

} // namespace xmp::rose
