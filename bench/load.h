// Managers that each keep requests outstanding, all driven by one thread. Whenever replies come on
// a connection, as many requests go out on it again, in one send, so that the managers add little
// to the time of what serves them.
#pragma once

#include "tests/e2e/traffic/wire_manager.h"

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Requests that go out in turn on each connection, and the reply that each must get: whole
// transport packets, octet for octet.
struct Exchanges {
    std::vector<std::string> requests;
    std::vector<std::string> replies;
};

// The length of the transport packet that the octets begin with; 0 until its header is whole.
std::size_t packetLength(std::string_view octets);

// So many managers associated with the agent, whose associations stay open while they live.
std::deque<test::WireManager> associate(const test::Value& agent, int managers);

// The octets of the requests, for the associations of `associate`, and the agent's replies to them.
// Throws unless each reply is a result of one transport packet.
Exchanges record(test::WireManager& manager, const std::vector<std::string>& requests);

class Load {
public:
    // The sockets stay the caller's. Each exchange's requests must outnumber those outstanding, so
    // that no two of these have the same invoke identifier.
    Load(const std::vector<int>& sockets, const Exchanges& exchanges, int outstanding);
    Load(const Load&) = delete;
    ~Load();

    // Replies each second, over about that time, after which every request has been answered.
    // Throws when a reply is wrong, or none comes for long.
    double repliesPerSecond(std::chrono::milliseconds time);

private:
    struct Line {
        int socket;
        std::string input;
        std::size_t sent = 0;
        std::size_t received = 0;
    };

    void send(Line& line, std::size_t count);
    // Takes what has come; returns the replies that were in it.
    std::size_t take(Line& line);

    const Exchanges& exchanges_;
    std::size_t outstanding_;
    std::vector<Line> lines_;
    int epoll_;
};

} // namespace bench
