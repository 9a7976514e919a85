#include "platform/xmp/link.h"

namespace xmp {

namespace {

using namespace std::chrono_literals;

// No more requests are taken from a manager while this much waits for it.
constexpr std::size_t kCongestion = 1024 * 1024;

constexpr auto kAssociateTime = 30s;
constexpr auto kStallTimeWhenFull = 3s;
constexpr auto kStallTime = 60s;

} // namespace

Link::Link(Association made, Connection connection, Poller& poller)
    : Peer(std::move(made)), poller_(poller), socket_(std::move(connection.socket)),
      resolving_(connection.resolving) {
    severed_ = !poller_.watch(socket_.number(), interest_, *this);
}

Link::~Link() {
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
    const std::size_t before = output.size();
    if (before == 0 || resolving_)
        return;
    // What a peer has sent before it went is still to be read.
    outputEnded_ = outputEnded_ || !writeFrom(socket_, output);
    if (outputEnded_)
        output.clear();
    if (!output.empty() && (output.size() < before || leftByFlush_ == 0))
        lastProgress_ = Clock::now();
    leftByFlush_ = output.size();
}

void Link::limitBacklog() {
    while (isFull() && association.isOpen() && !severed_) {
        // A peer may be unable to read until its own output has been taken.
        const bool reading = !inputEnded_ && association.input().size() < kMaxBacklog;
        awaitSocket(socket_, {reading, true}, lastProgress_ + kStallTimeWhenFull);
        if (reading)
            read();
        flush();
        if (isFull() && Clock::now() >= lastProgress_ + kStallTimeWhenFull)
            severed_ = true;
    }
}

void Link::updateInterest() {
    const Interest wanted{!inputEnded_ && !association.isClosed() && !isCongested(),
                          leftByFlush_ != 0};
    if (wanted != std::exchange(interest_, wanted))
        poller_.change(socket_.number(), wanted, *this);
}

bool Link::takesRequests() const {
    return !inputEnded_ && !outputEnded_ && (association.isOpen() || association.isEstablishing());
}

bool Link::hasWork() const {
    return association.hasInput() && !isCongested();
}

bool Link::isFinished() {
    if (severed_ || (outputEnded_ && association.isEstablishing()))
        return true;
    if (association.isClosed())
        return association.output().empty();
    return inputEnded_ && !association.hasInput();
}

std::size_t Link::unflushed() const {
    return association.backlog() - leftByFlush_;
}

std::optional<Clock::time_point> Link::deadline() const {
    if (association.isEstablishing())
        return started_ + kAssociateTime;
    if (leftByFlush_ != 0)
        return lastProgress_ + kStallTime;
    return {};
}

// Only the side that was called holds back, or two could wait for each other.
bool Link::isCongested() const {
    return !destination && association.backlog() > kCongestion;
}

void Link::read() {
    inputEnded_ = inputEnded_ || !readInto(socket_, association.input());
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
