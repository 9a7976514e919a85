#include "platform/xmp/link.h"

#include <algorithm>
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

// A handshake that takes longer is not waited for.
constexpr auto kHandshakeTime = 1s;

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
    judgePace(!write());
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

bool Link::isReading() const {
    if (backlog() == 0)
        return true;
    return association.isEstablishing() ? Clock::now() - started_ < kHandshakeTime : !slow_;
}

// The pace is that of the octets that the peer took, not of those that we had for it: a step that
// began with little to send passes if the peer took all of it, and one in which the socket took all
// that we gave it passes too, however long we were busy elsewhere. The octets due do not grow with
// a long step, for the socket's buffers are all that a peer can take while we write nothing.
void Link::judgePace(bool full) {
    const std::size_t owed = backlog();
    if (owed == 0) {
        owedInStep_ = 0;
        slow_ = false;
        return;
    }
    const Clock::time_point now = Clock::now();
    if (owedInStep_ != 0) {
        if (now - stepBegan_ < kPaceStep)
            return;
        const std::uint64_t due = std::min<std::uint64_t>(owedInStep_, kReadingPerStep);
        slow_ = full && written_ - writtenBeforeStep_ < due;
    }
    stepBegan_ = now;
    writtenBeforeStep_ = written_;
    owedInStep_ = owed;
}

std::size_t Link::unsentReports() const {
    return static_cast<std::size_t>(
        reportEnds_.end() - std::upper_bound(reportEnds_.begin(), reportEnds_.end(), written_));
}

std::string Link::peer() const {
    return destination ? nameOf(*destination) : peerOf(socket_);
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

bool Link::write() {
    Queue& oldest = parked_.empty() ? association.output() : parked_.front();
    const std::size_t before = oldest.size();
    outputEnded_ = outputEnded_ || !writeFrom(socket_, oldest);
    const bool tookAll = oldest.empty();
    written_ += before - oldest.size();
    while (!reportEnds_.empty() && reportEnds_.front() <= written_)
        reportEnds_.pop_front();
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
    return tookAll;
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
