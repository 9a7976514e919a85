#include "platform/xmp/link.h"

#include <malloc.h>

namespace xmp {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kPieceSize = 256 * 1024;
constexpr std::size_t kMaxUnservedInput = 64 * 1024 * 1024;

constexpr auto kAssociateTime = 30s;

// Within the time to associate, a peer must go on sending: after a grace, a little for each second.
// A sound handshake takes a few hundred octets, and a trickle must not hold a place for long.
constexpr auto kHandshakeGrace = 5s;
constexpr auto kTimePerHandshakeOctet = 1ms;

// How long a peer may read nothing.
constexpr auto kStallTime = 60s;
constexpr auto kStallTimeWhenFull = 3s;
constexpr std::size_t kFull = 64 * 1024 * 1024;

} // namespace

Link::Link(Association made, Connection connection, Poller& poller)
    : Peer(std::move(made)), poller_(poller), socket_(std::move(connection.socket)),
      resolving_(connection.resolving) {
    severed_ = !poller_.watch(socket_.number(), interest_, *this);
}

Link::~Link() {
    freeParked();
    poller_.ignore(socket_.number());
}

void Link::transfer() {
    if (resolving_)
        finishResolving();
    else if (!association.hasInput() && !isCongested())
        read();
    flush();
}

void Link::flush() {
    Queue& output = association.output();
    const std::size_t before = parkedSize_ + output.size();
    if (before == 0 || resolving_)
        return;
    write();
    const std::size_t left = parkedSize_ + output.size();
    if (left != 0 && (left < before || leftByFlush_ == 0))
        lastProgress_ = Clock::now();
    leftByFlush_ = left;
    wasFull_ = wasFull_ || parkedSize_ > kFull;

    if (output.size() >= kPieceSize) {
        Queue piece;
        piece.append(output.bytes());
        parkedSize_ += parked_.emplace_back(std::move(piece)).size();
        output.clear();
    }
}

void Link::keepUp() {
    // A peer that we called may be unable to read until its answers have been taken.
    if (destination && association.isOpen() && association.input().size() < kMaxUnservedInput)
        read();
    if (leftByFlush_ > kFull && Clock::now() >= deadline())
        sever();
}

void Link::changeInterest(Interest wanted) {
    interest_ = wanted;
    poller_.change(socket_.number(), wanted, *this);
}

bool Link::takesRequests() const {
    return !inputEnded_ && !outputEnded_ && (association.isOpen() || association.isEstablishing());
}

std::string Link::peer() const {
    return destination ? destination->network() : peerOf(socket_);
}

std::optional<Clock::time_point> Link::deadline() const {
    if (!hasDeadline())
        return {};
    if (association.isEstablishing() && destination)
        return started_ + kAssociateTime;
    if (association.isEstablishing()) {
        const Clock::duration earned = kHandshakeGrace + handshakeOctets_ * kTimePerHandshakeOctet;
        return started_ + std::min<Clock::duration>(earned, kAssociateTime);
    }
    return lastProgress_ + (leftByFlush_ > kFull ? kStallTimeWhenFull : kStallTime);
}

void Link::read() {
    const std::size_t before = association.input().size();
    inputEnded_ = inputEnded_ || !readInto(socket_, association.input());
    if (association.isEstablishing())
        handshakeOctets_ += association.input().size() - before;
}

void Link::write() {
    Queue& oldest = parked_.empty() ? association.output() : parked_.front();
    const std::size_t before = oldest.size();
    outputEnded_ = outputEnded_ || !writeFrom(socket_, oldest);
    if (outputEnded_) { // What the peer sent before it went is still to be read.
        association.output().clear();
        freeParked();
    } else if (!parked_.empty()) {
        parkedSize_ -= before - oldest.size();
        if (oldest.empty())
            parked_.pop_front();
        if (parked_.empty())
            freeParked();
    }
}

// The allocator would keep the memory of a great backlog for the life of the process.
void Link::freeParked() {
    parked_.clear();
    parkedSize_ = 0;
    if (std::exchange(wasFull_, false))
        malloc_trim(0);
}

void Link::finishResolving() {
    auto connected = connectResolved(socket_);
    if (!connected)
        return;
    poller_.ignore(socket_.number());
    socket_ = std::move(*connected);
    resolving_ = false;
    severed_ = !poller_.watch(socket_.number(), interest_, *this);
}

} // namespace xmp
