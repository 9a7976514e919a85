// The session protocol (X.225), with the kernel and duplex functional units.
#pragma once

#include "platform/ber/tag.h"

#include <optional>
#include <string>

namespace xmp::session {

using ber::Bytes;

enum class Kind : std::uint8_t {
    Data = 1,
    Finish = 9,
    Disconnect = 10,
    Refuse = 12,
    Connect = 13,
    Accept = 14,
    Abort = 25,
};

struct Spdu {
    Kind kind;
    Bytes calledSelector;
    bool duplex = false;
    bool version2 = false;
    Bytes userData;
};

// Nothing when the unit is malformed. The kind may be none of the above.
std::optional<Spdu> parse(Bytes unit);

// What goes in front of user data: an empty GIVE TOKENS and an empty DATA TRANSFER.
inline constexpr Bytes kDataPrefix{"\1\0\1\0", 4};

// The user data of a unit that is that prefix and user data, as nearly all are; nothing when the
// unit is to be parsed.
inline std::optional<Bytes> usualUserData(Bytes unit) {
    if (!unit.starts_with(kDataPrefix))
        return {};
    return unit.substr(kDataPrefix.size());
}

enum class Refusal : std::uint8_t {
    ByUser = 2,
    SelectorUnknown = 0x81,
    ImplementationRestriction = 0x86,
};

std::string connect(Bytes callingSelector, Bytes calledSelector, Bytes userData);
std::string accept(const Spdu& request, Bytes userData);
std::string refuse(Refusal reason, Bytes userData = {});
std::string finish(Bytes userData);
std::string disconnect(Bytes userData);
std::string abort(Bytes userData);

} // namespace xmp::session
