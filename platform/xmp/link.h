// An association on its socket, with the limits that keep a peer from hanging us or filling our
// memory.
#pragma once

#include "platform/xmp/exchange.h"
#include "platform/xmp/poller.h"

namespace xmp {

class Link final : public Peer, public Poller::Subject {
public:
    Link(Association made, Connection connection, Poller& poller);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    // Where we called; nothing when we were called.
    std::optional<Address> destination;
    // It stands in the line of links whose input is to be served.
    bool scheduled = false;

    // Reads and writes what the socket allows.
    void transfer();
    void flush();

    // While more than the bound is queued, waits for the peer to read; gives up on one that
    // doesn't.
    void limitBacklog();

    // Asks the poller for what the link needs now.
    void updateInterest();

    bool isFull() const { return association.backlog() > kMaxBacklog; }
    bool takesRequests() const;
    bool hasWork() const;
    bool isFinished();

    // Octets queued since the last flush.
    std::size_t unflushed() const;

    // When to give up on a peer that does not associate, or does not read.
    std::optional<Clock::time_point> deadline() const;

private:
    static constexpr std::size_t kMaxBacklog = 64 * 1024 * 1024;

    bool isCongested() const;
    void read();
    void finishResolving();

    Poller& poller_;
    FileDescriptor socket_;
    bool resolving_;
    bool inputEnded_ = false;
    bool outputEnded_ = false;
    bool severed_ = false;
    std::size_t leftByFlush_ = 0;
    Interest interest_{.input = true};
    Clock::time_point started_ = Clock::now();
    Clock::time_point lastProgress_;
};

} // namespace xmp
