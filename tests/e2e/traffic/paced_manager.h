// The manager of an agent's configuration, in a thread of its own: it answers the agent's call, and
// then takes what the agent sends at a steady pace, counting the event reports. On TCP its socket's
// buffer is small, so that the agent sees the pace.
#pragma once

#include "platform/xmp/socket.h"
#include "tests/support/manager/value.h"

#include <atomic>
#include <cstddef>
#include <thread>

namespace test {

class PacedManager {
public:
    // It listens at the address (of managerAddress) from the start, and takes the agent's call
    // once started.
    PacedManager(const Value& address, std::size_t octetsPerSecond);
    PacedManager(const PacedManager&) = delete;
    ~PacedManager() { stop(); }

    // "host:port", or empty for a local address.
    std::string network() const { return address_.network(); }

    void start();
    // Closes the connection: what the agent has not sent by then is lost.
    void stop();

    bool hasAssociated() const { return associated_; }
    std::size_t reports() const { return reports_; }

private:
    void run(const std::stop_token& stop);

    xmp::Address address_;
    xmp::Listener listener_;
    std::size_t octetsPerSecond_;
    std::atomic<bool> associated_ = false;
    std::atomic<std::size_t> reports_ = 0;
    std::jthread thread_;
};

} // namespace test
