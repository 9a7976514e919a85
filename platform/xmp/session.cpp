/*
 * Reads and writes session units as nested items of a code, a length and a value. takeItem cuts
 * one item off the front of its input; parse applies it to the unit, then to the parameters, and
 * offersVersion2 to the group inside one of them. Writing goes from the inside out: inner items
 * are built first and wrapped by item and spdu, so the length is known when the octets in front
 * are written. The selector and user data that parse returns are views into the unit, which must
 * outlive them, and no state is kept between calls.
 */
#include "platform/xmp/session.h"

#include "platform/ber/reader.h"

namespace xmp::session {

namespace {

using ber::octetAt;

// Parameters and groups of them
constexpr std::uint8_t kConnectItem = 5;
constexpr std::uint8_t kTransportDisconnect = 17;
constexpr std::uint8_t kProtocolOptions = 19;
constexpr std::uint8_t kUserRequirements = 20;
constexpr std::uint8_t kVersionNumber = 22;
constexpr std::uint8_t kReasonCode = 50;
constexpr std::uint8_t kCallingSelector = 51;
constexpr std::uint8_t kCalledSelector = 52;
constexpr std::uint8_t kUserData = 193;
constexpr std::uint8_t kExtendedUserData = 194;

constexpr char kNoOptions = 0;
constexpr char kVersion1 = 1;
constexpr char kVersion2 = 2;
constexpr char kDuplex = 2;
constexpr char kReleaseTransport = 1;
constexpr char kUserAbort = 2;

// In place of a length of one octet: two follow.
constexpr std::uint8_t kLongLength = 0xff;

// SPDUs, groups and parameters all have this form.
struct Item {
    std::uint8_t code;
    Bytes value;
};

// Moves the input past the item only on success; a header or value that is cut short leaves it
// untouched.
std::optional<Item> takeItem(Bytes& input) {
    if (input.size() < 2)
        return {};
    std::size_t start = 2;
    std::size_t length = octetAt(input, 1);
    if (length == kLongLength) {
        start = 4;
        if (input.size() < start)
            return {};
        length = std::size_t{octetAt(input, 2)} << 8 | octetAt(input, 3);
    }
    if (length > input.size() - start)
        return {};
    const Item item{octetAt(input, 0), input.substr(start, length)};
    input.remove_prefix(start + length);
    return item;
}

// The long form starts at 255, as that octet is the mark itself: 254 is written fe, 300 is written
// ff 01 2c. Two octets hold no more than 65535.
std::string item(std::uint8_t code, Bytes value) {
    std::string octets{static_cast<char>(code)};
    if (value.size() >= kLongLength)
        octets += {static_cast<char>(kLongLength), static_cast<char>(value.size() >> 8)};
    return octets.append(1, static_cast<char>(value.size())).append(value);
}

std::string item(std::uint8_t code, char value) {
    return item(code, {&value, 1});
}

std::string optionalItem(std::uint8_t code, Bytes value) {
    return value.empty() ? std::string() : item(code, value);
}

std::string spdu(Kind kind, Bytes parameters) {
    return item(static_cast<std::uint8_t>(kind), parameters);
}

std::string connectionParameters(char version) {
    return item(kConnectItem, item(kProtocolOptions, kNoOptions) + item(kVersionNumber, version)) +
           item(kUserRequirements, std::string{0, kDuplex});
}

// The versions are bits, so 3 offers both and 1 only the first. The first version parameter with a
// value decides; a malformed group counts as no offer.
bool offersVersion2(Bytes connectItem) {
    while (const auto parameter = takeItem(connectItem)) {
        if (parameter->code == kVersionNumber && !parameter->value.empty())
            return (parameter->value.back() & kVersion2) != 0;
    }
    return false;
}

} // namespace

std::optional<Spdu> parse(Bytes unit) {
    const auto first = takeItem(unit);
    if (!first)
        return {};
    Spdu result{};
    result.kind = static_cast<Kind>(first->code);
    if (result.kind == Kind::Data) {
        const auto transfer = takeItem(unit);
        // User data follows a pair of items that share one code, so the second must repeat it.
        // Whatever is left of the unit is the data, with no length of its own.
        if (!transfer || transfer->code != first->code)
            return {};
        result.userData = unit;
        return result;
    }
    for (Bytes parameters = first->value; !parameters.empty();) {
        const auto parameter = takeItem(parameters);
        if (!parameter)
            return {};
        const Bytes value = parameter->value;
        // Parameters with other codes are skipped, and of a repeated one the last counts.
        switch (parameter->code) {
        case kConnectItem: result.version2 = offersVersion2(value); break;
        case kUserRequirements: result.duplex = !value.empty() && (value.back() & kDuplex); break;
        case kCalledSelector: result.calledSelector = value; break;
        case kUserData:
        case kExtendedUserData: result.userData = value; break;
        }
    }
    return result;
}

std::string connect(Bytes callingSelector, Bytes calledSelector, Bytes userData) {
    return spdu(Kind::Connect,
                connectionParameters(kVersion2) + optionalItem(kCallingSelector, callingSelector) +
                    optionalItem(kCalledSelector, calledSelector) + item(kUserData, userData));
}

// Version 2 is answered only to a caller that offered it, and the called selector goes back as it
// came.
std::string accept(const Spdu& request, Bytes userData) {
    return spdu(Kind::Accept, connectionParameters(request.version2 ? kVersion2 : kVersion1) +
                                  optionalItem(kCalledSelector, request.calledSelector) +
                                  item(kUserData, userData));
}

// The user data has no item of its own here: it follows the reason octet in the same value.
std::string refuse(Refusal reason, Bytes userData) {
    return spdu(Kind::Refuse,
                item(kTransportDisconnect, kReleaseTransport) +
                    item(kReasonCode, std::string{static_cast<char>(reason)}.append(userData)));
}

std::string finish(Bytes userData) {
    return spdu(Kind::Finish,
                item(kTransportDisconnect, kReleaseTransport) + item(kUserData, userData));
}

std::string disconnect(Bytes userData) {
    return spdu(Kind::Disconnect, item(kUserData, userData));
}

std::string abort(Bytes userData) {
    return spdu(Kind::Abort, item(kTransportDisconnect, kReleaseTransport | kUserAbort) +
                                 optionalItem(kUserData, userData));
}

} // namespace xmp::session
