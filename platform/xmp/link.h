// An association on its socket. It never waits for its peer: what that has not read is queued, and
// a peer that stops reading is given up.
#pragma once

#include "platform/xmp/exchange.h"
#include "platform/xmp/poller.h"
#include "platform/xom/budget.h"

#include <vector>

namespace xmp {

// "host:port", or "local" for a local socket.
inline std::string nameOf(const Address& address) {
    return address.isLocal() ? "local" : address.network();
}

class Link final : public Peer, public Poller::Subject {
public:
    Link(Association made, Connection connection, Poller& poller);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    // Where we called; nothing when we were called.
    std::optional<Address> destination;
    // The host of one who called us, whose handshakes count together.
    std::string source;
    // Tells the association from the others that the session has had, for the application.
    std::uint32_t number = 0;
    // It stands in the line of links whose input is to be served.
    bool scheduled = false;
    // What the session counts it as holding, of its memory budget.
    std::size_t accounted = 0;
    // The application waits for it to fall behind no longer before it answers any more.
    bool awaitedToCatchUp = false;
    // Output was queued for it while output is held.
    bool unwritten = false;
    // Of a destination: the managers whose requests caused reports that wait for it.
    std::vector<Link*> waiting;
    // Of a manager: the destinations for which its reports wait. Until there are none, its input
    // is neither read nor served.
    std::size_t awaitedDestinations = 0;

    // Reads and writes what the socket allows.
    void transfer();
    void flush();

    // For an application that sends on and on, and so lets neither input nor ticks be served.
    void keepUp();

    // Ends the link without a word to the peer.
    void sever() { severed_ = true; }

    // Asks the poller for what the link needs now.
    void updateInterest() {
        const Interest wanted{!inputEnded_ && !association.isClosed() && !isCongested(),
                              leftByFlush_ != 0};
        if (wanted != interest_)
            changeInterest(wanted);
    }

    // The octets that are still to go out, and whether they are more than a burst leaves.
    std::size_t backlog() const { return association.backlog() + parkedSize_; }
    bool isBehind() const { return backlog() > kCongestion; }

    // The memory that the peer makes us hold: its unfinished input, and what waits for it.
    std::size_t held() const { return association.held() + parkedSize_; }

    // The same for the budget's drop rule. One that we called, to send it what it is owed, holds
    // nothing by its own doing while it reads.
    xom::Budget::Holder holder() const {
        return {.in = association.heldIn(),
                .out = association.heldOut() + parkedSize_,
                .reads = destination && isReading()};
    }

    // Whether the peer takes what we send at the pace of a manager that keeps up: nothing waits,
    // or in the last step of at least kPaceStep it took kReadingPerStep octets, or all that waited
    // when the step began. A trickle is no reading. It is judged as the link is flushed; while the
    // association opens, the peer reads for the time of a sound handshake.
    bool isReading() const;

    // For the event reports that we send: how many have not gone out entirely.
    void noteReport() { reportEnds_.push_back(written_ + backlog()); }
    std::size_t unsentReports() const;

    // Who the peer is, for a trace.
    std::string peer() const;

    bool takesRequests() const;
    bool hasWork() const { return association.hasInput() && !isCongested(); }
    bool isFinished() {
        if (severed_ || (outputEnded_ && association.isEstablishing()))
            return true;
        if (association.isClosed())
            return parked_.empty() && association.output().empty();
        return inputEnded_ && !association.hasInput();
    }

    // Octets queued since the last flush.
    std::size_t unflushed() const { return backlog() - leftByFlush_; }

    // When to give up on a peer that does not associate, or too slowly, or does not read.
    std::optional<Clock::time_point> deadline() const;
    bool hasDeadline() const { return association.isEstablishing() || leftByFlush_ != 0; }

private:
    // No more requests are taken from a manager while this much waits for it.
    static constexpr std::size_t kCongestion = 1024 * 1024;

    // What a manager on any real network takes easily, even while its machine is busy: 32 KB in
    // each second. A step of a second lets a sound manager pause a moment, to do its work.
    static constexpr Clock::duration kPaceStep = std::chrono::seconds(1);
    static constexpr std::uint64_t kReadingPerStep = 32 * 1024;

    // Only the side that was called holds back, or two could wait for each other.
    bool isCongested() const { return !destination && (isBehind() || awaitedDestinations != 0); }
    void changeInterest(Interest wanted);
    void read();
    void freeParked();
    void finishResolving();
    // Ends the step of the pace when it is over, or begins one when output has come to wait.
    // `full` is whether the socket has just taken less than it was given.
    void judgePace(bool full);
    // False when the socket took less than it was given.
    bool write();

    Poller& poller_;
    FileDescriptor socket_;
    bool resolving_;
    bool inputEnded_ = false;
    bool outputEnded_ = false;
    bool severed_ = false;
    bool wasFull_ = false;
    std::deque<Queue> parked_; // Older output, in pieces: one queue would double as it grew.
    std::size_t parkedSize_ = 0;
    std::size_t leftByFlush_ = 0;
    Interest interest_{.input = true};
    Clock::time_point started_ = Clock::now();
    Clock::time_point lastProgress_;
    std::size_t handshakeOctets_ = 0; // Those read before the association opened.
    std::uint64_t written_ = 0;       // All octets that have gone out.
    // The step in which the pace is measured: when it began, what had gone out then and what was
    // still to go; none while nothing waits.
    Clock::time_point stepBegan_;
    std::uint64_t writtenBeforeStep_ = 0;
    std::size_t owedInStep_ = 0;
    bool slow_ = false;                    // It took less than its pace in the last step.
    std::deque<std::uint64_t> reportEnds_; // Where the reports that are still to go out end.
};

} // namespace xmp
