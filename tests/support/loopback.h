// TCP on the loopback interface: free ports, and a recording of what passes for tshark to read.
#pragma once

#include <string>
#include <thread>

namespace test {

// A port that is given to nobody else while this lives, and at which the stack may listen.
class ReservedPort {
public:
    ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ~ReservedPort();

    int number() const { return number_; }
    std::string network() const { return "127.0.0.1:" + std::to_string(number_); }
    int socket() const { return socket_; }

private:
    int socket_;
    int number_;
};

// A socket connected to the port of 127.0.0.1 from another address of the loopback network, such as
// 127.0.0.2, that does not block. Throws when it cannot be made.
int connectFrom(const std::string& host, int port);

// Passes one connection on to a port, and keeps its packets.
class Recorder {
public:
    explicit Recorder(int target);

    const ReservedPort& port() const { return port_; }

    // What tshark prints of the connection, once that has ended, as if the target's port were the
    // one given. Throws when it fails.
    std::string tshark(const std::string& options, int port = 102);

private:
    void relay(int target);

    ReservedPort port_;
    std::string dump_; // In the form that text2pcap reads.
    std::jthread thread_;
};

} // namespace test
