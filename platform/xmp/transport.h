// Transport class 0 (X.224) in the packets of RFC 1006.
#pragma once

#include "platform/ber/writer.h"
#include "platform/xmp/queue.h"

#include <optional>

namespace xmp::transport {

enum class Kind : std::uint8_t {
    ConnectRequest = 0xe0,
    ConnectConfirm = 0xd0,
    DisconnectRequest = 0x80,
    Data = 0xf0,
};

// The size of a TPDU that RFC 1006 allows when none is named.
inline constexpr std::size_t kDefaultSize = 65531;

// The greatest of class 0, which we ask for.
inline constexpr std::size_t kProposedSize = 2048;

struct Tpdu {
    Kind kind;
    Bytes reference;      // The sender's, in a connect request or confirm.
    Bytes calledSelector; // Likewise.
    std::size_t maxSize = kDefaultSize;
    Bytes data;
    bool endsUnit = false; // The last segment of a service data unit.
};

// Whether there is enough for takePacket to succeed, or to fail for good.
bool hasPacket(Bytes stream);

// Nothing when the packet is malformed, or is an error TPDU.
std::optional<Tpdu> takePacket(Bytes& stream);

// The usual packet: one data TPDU that is a whole service data unit. Takes it and gives its data;
// for anything else, nothing, with the stream left for takePacket.
std::optional<Bytes> takeWholeUnit(Bytes& stream);

// The reference of a connect request that has not been read.
inline constexpr Bytes kNoReference{"\0\0", 2};

// Why a connection is refused.
enum class Reason : char { Congestion = 1, AddressUnknown = 3 };

std::string connectRequest(Bytes callingSelector, Bytes calledSelector);
std::string connectConfirm(const Tpdu& request);
std::string refusal(Bytes peerReference, Reason reason);

// One service data unit, in as many segments as it takes.
void appendData(Queue& output, Bytes unit, std::size_t maxSize);

// The same for the unit that the writer holds, which it uses up: one that fits in one segment
// takes its header in the writer, and goes to the output in one piece.
void appendData(Queue& output, ber::Writer& unit, std::size_t maxSize);

} // namespace xmp::transport
