/*
 * Frames session data for a byte stream: packets with a four-octet header, each holding one
 * transport unit with a length octet, a header and perhaps data. For input, hasPacket tells
 * whether takePacket can be called with a result to expect, and takeWholeUnit is a shortcut for a
 * unit that fits in one data packet. For output, the connection packets share connectionPacket,
 * while appendData cuts a unit into segments that the peer's size limit allows. What is read stays
 * a view into the stream, so its octets must be kept while a Tpdu is in use.
 */
#include "platform/xmp/transport.h"

#include "platform/ber/reader.h"

#include <algorithm>
#include <array>
#include <bit>

namespace xmp::transport {

namespace {

using ber::octetAt;

// A packet starts with the version, a reserved octet and its whole length.
constexpr char kVersion = 3;
constexpr std::size_t kPacketHeaderSize = 4;

// After the length octet: the code, then the end mark; or two references and the class or reason.
constexpr std::size_t kDataHeaderSize = 2;
// One octet of code, two for each reference and one for the class or reason.
constexpr std::size_t kConnectHeaderSize = 6;
constexpr std::uint8_t kCodeBits = 0xf0;
constexpr char kEndMark = '\x80';
constexpr char kClass0 = 0;
constexpr Bytes kOwnReference{"\0\1", 2};

constexpr char kSizeParameter = '\xc0';
constexpr char kCallingParameter = '\xc1';
constexpr char kCalledParameter = '\xc2';

// Sizes are given as powers of two.
constexpr std::uint8_t kLeastPower = 7;
constexpr std::uint8_t kGreatestPower = 13;

// Needs four octets in the stream, which the callers check first.
std::size_t packetSize(Bytes stream) {
    return std::size_t{octetAt(stream, 2)} << 8 | octetAt(stream, 3);
}

std::array<char, kPacketHeaderSize> packetHeader(std::size_t tpduSize) {
    const std::size_t size = kPacketHeaderSize + tpduSize;
    return {kVersion, 0, static_cast<char>(size >> 8), static_cast<char>(size)};
}

// The length octet counts neither itself nor the data. A segment of 100 octets gives a packet of 4
// + 1 + 2 + 100 = 107, while that octet stays 2.
std::array<char, kPacketHeaderSize + 1 + kDataHeaderSize> dataHeader(std::size_t segmentSize,
                                                                     bool endsUnit) {
    const auto start = packetHeader(1 + kDataHeaderSize + segmentSize);
    return {start[0],
            start[1],
            start[2],
            start[3],
            kDataHeaderSize,
            static_cast<char>(Kind::Data),
            endsUnit ? kEndMark : '\0'};
}

std::string parameter(char code, Bytes value) {
    if (value.empty())
        return {};
    return std::string{code, static_cast<char>(value.size())}.append(value);
}

// The size must be a power of two, since only its exponent is sent: 2048 becomes 11. The default
// is expressed by leaving the parameter out.
std::string sizeParameter(std::size_t size) {
    const char power = static_cast<char>(std::countr_zero(size));
    return size == kDefaultSize ? std::string() : parameter(kSizeParameter, {&power, 1});
}

// The peer's reference must be two octets, or the header length would be wrong. Without parameters
// that length is 6 and the packet has 11 octets.
std::string connectionPacket(Kind kind, Bytes peerReference, char option, Bytes parameters) {
    const std::size_t headerSize = kConnectHeaderSize + parameters.size();
    const auto start = packetHeader(1 + headerSize);
    std::string packet(start.begin(), start.end());
    packet += {static_cast<char>(headerSize), static_cast<char>(kind)};
    packet.append(peerReference).append(kOwnReference).append(1, option).append(parameters);
    return packet;
}

// A parameter that runs past the end stops the loop and leaves octets over, which makes the result
// false. Unknown ones are skipped. A size exponent below 7 is refused, but one above 13 is
// lowered: 16 gives 8192.
bool readParameters(Bytes parameters, Tpdu& tpdu) {
    while (parameters.size() >= 2 && octetAt(parameters, 1) <= parameters.size() - 2) {
        const Bytes value = parameters.substr(2, octetAt(parameters, 1));
        if (parameters[0] == kCalledParameter) {
            tpdu.calledSelector = value;
        } else if (parameters[0] == kSizeParameter) {
            if (value.size() != 1 || octetAt(value, 0) < kLeastPower)
                return false;
            tpdu.maxSize = std::size_t{1} << std::min(octetAt(value, 0), kGreatestPower);
        }
        parameters.remove_prefix(2 + value.size());
    }
    return parameters.empty();
}

} // namespace

bool hasPacket(Bytes stream) {
    if (stream.size() < kPacketHeaderSize)
        return false;
    // A wrong version counts as a packet too, so that the caller goes on to takePacket and sees it
    // fail instead of waiting for more input.
    return stream[0] != kVersion || packetSize(stream) <= stream.size();
}

std::optional<Tpdu> takePacket(Bytes& stream) {
    if (!hasPacket(stream) || stream[0] != kVersion || packetSize(stream) <= kPacketHeaderSize)
        return {};
    const std::size_t headerSize = octetAt(stream, kPacketHeaderSize);
    const Bytes body = stream.substr(0, packetSize(stream)).substr(kPacketHeaderSize + 1);
    // From here on a malformed packet is already consumed, whereas the check at the top leaves the
    // stream as it was.
    stream.remove_prefix(packetSize(stream));
    if (headerSize < kDataHeaderSize || headerSize > body.size())
        return {};

    const Bytes header = body.substr(0, headerSize);
    Tpdu tpdu{};
    tpdu.kind = static_cast<Kind>(octetAt(header, 0) & kCodeBits);
    switch (tpdu.kind) {
    case Kind::Data:
        tpdu.data = body.substr(headerSize);
        tpdu.endsUnit = (header[1] & kEndMark) != 0;
        return tpdu;
    case Kind::ConnectRequest:
    case Kind::ConnectConfirm:
        if (headerSize < kConnectHeaderSize ||
            !readParameters(header.substr(kConnectHeaderSize), tpdu))
            return {};
        // The sender's own reference is the second of the two; a reply puts it first.
        tpdu.reference = header.substr(1 + kNoReference.size(), kOwnReference.size());
        return tpdu;
    case Kind::DisconnectRequest: return tpdu;
    }
    return {};
}

// Nothing means only that the shortcut does not apply: the packet may be incomplete, a segment or
// of another kind. The stream is then untouched and can go to takePacket.
std::optional<Bytes> takeWholeUnit(Bytes& stream) {
    constexpr std::size_t kCode = kPacketHeaderSize + 1;
    if (stream.size() < kCode + kDataHeaderSize || stream[0] != kVersion)
        return {};
    const std::size_t size = packetSize(stream);
    const std::size_t start = kCode + octetAt(stream, kPacketHeaderSize);
    if (size > stream.size() || start < kCode + kDataHeaderSize || start > size ||
        (octetAt(stream, kCode) & kCodeBits) != static_cast<std::uint8_t>(Kind::Data) ||
        (stream[kCode + 1] & kEndMark) == 0)
        return {};
    const Bytes data = stream.substr(start, size - start);
    stream.remove_prefix(size);
    return data;
}

std::string connectRequest(Bytes callingSelector, Bytes calledSelector) {
    return connectionPacket(Kind::ConnectRequest, kNoReference, kClass0,
                            sizeParameter(kProposedSize) +
                                parameter(kCallingParameter, callingSelector) +
                                parameter(kCalledParameter, calledSelector));
}

// The size in the request was already limited when it was read, so it can be confirmed as it is.
std::string connectConfirm(const Tpdu& request) {
    return connectionPacket(Kind::ConnectConfirm, request.reference, kClass0,
                            sizeParameter(request.maxSize));
}

std::string refusal(Bytes peerReference, Reason reason) {
    return connectionPacket(Kind::DisconnectRequest, peerReference, static_cast<char>(reason), {});
}

// A unit that fits in one packet takes its header through the writer and reaches the queue in a
// single append. The header must be made first, as it needs the size of the unit alone.
void appendData(Queue& output, ber::Writer& unit, std::size_t maxSize) {
    if (unit.size() > maxSize - 1 - kDataHeaderSize)
        return appendData(output, unit.bytes(), maxSize);
    const auto header = dataHeader(unit.size(), true);
    unit.raw({header.data(), header.size()});
    output.append(unit.bytes());
}

// The limit includes the length octet and the header, so maxSize must exceed 3 for the loop to
// advance. With 128, a unit of 300 octets goes out as 125, 125 and 50, and only the last has the
// end mark. An empty unit still yields one marked packet, because the test comes last.
void appendData(Queue& output, Bytes unit, std::size_t maxSize) {
    do {
        const Bytes segment = unit.substr(0, maxSize - 1 - kDataHeaderSize);
        unit.remove_prefix(segment.size());
        const auto header = dataHeader(segment.size(), unit.empty());
        output.append({header.data(), header.size()});
        output.append(segment);
    } while (!unit.empty());
}

} // namespace xmp::transport
