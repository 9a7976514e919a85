// The least that requests over TCP on loopback can cost.
#pragma once

#include "bench/load.h"

#include <sys/types.h>

namespace bench {

// 128 bytes to another process and back, with one blocking read and one write on each side.

class Echo {
public:
    Echo();
    Echo(const Echo&) = delete;
    ~Echo();

    void roundTrip() const;

private:
    pid_t server_;
    int socket_;
};

// A server of one thread in another process, for any number of connections. It answers each
// request that one read brings with the reply of the same place in the exchanges, and all of them
// in one send: what the requests of a Load cost it when serving them costs nothing.
class ReplyEcho {
public:
    explicit ReplyEcho(const Exchanges& exchanges);
    ReplyEcho(const ReplyEcho&) = delete;
    ~ReplyEcho();

    // A new connection to it, which it closes.
    int connect();

private:
    pid_t server_;
    int port_;
    int stop_; // The server ends when this closes.
    std::vector<int> sockets_;
};

} // namespace bench
