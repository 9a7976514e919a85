#include "tests/support/loopback.h"

#include "tests/support/hex.h"
#include "tests/support/scratch.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

namespace {

constexpr int kPatienceInMilliseconds = 60'000;

sockaddr_in loopback(int port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
}

int tcpSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// One packet of RFC 1006; empty at the end of the connection.
std::string takePacket(int socket) {
    unsigned char header[4];
    if (recv(socket, header, sizeof header, MSG_PEEK | MSG_WAITALL) != sizeof header)
        return {};
    std::string packet(header[2] << 8 | header[3], '\0');
    recv(socket, packet.data(), packet.size(), MSG_WAITALL);
    return packet;
}

} // namespace

ReservedPort::ReservedPort() : socket_(tcpSocket()) {
    const int on = 1;
    sockaddr_in own = loopback(0);
    socklen_t size = sizeof own;
    if (setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket_, reinterpret_cast<sockaddr*>(&own), size) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&own), &size) != 0)
        throw std::runtime_error("no free port");
    number_ = ntohs(own.sin_port);
}

ReservedPort::~ReservedPort() {
    close(socket_);
}

int connectFrom(const std::string& host, int port) {
    const int socket = tcpSocket();
    sockaddr_in own = loopback(0);
    inet_pton(AF_INET, host.c_str(), &own.sin_addr);
    sockaddr_in there = loopback(port);
    if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&there), sizeof there) != 0 ||
        fcntl(socket, F_SETFL, O_NONBLOCK) != 0) {
        close(socket);
        throw std::runtime_error("cannot connect from " + host);
    }
    return socket;
}

Recorder::Recorder(int target) {
    listen(port_.socket(), 1);
    thread_ = std::jthread([this, target] { relay(target); });
}

std::string Recorder::tshark(const std::string& options, int port) {
    if (thread_.joinable())
        thread_.join();
    const Scratch scratch;
    scratch.write("dump", dump_);
    const Outcome outcome = scratch.run("text2pcap -q -D -T 40000," + std::to_string(port) +
                                        " dump capture >&2 && tshark -n -r capture " + options);
    if (outcome.status != 0)
        throw std::runtime_error("tshark " + options + ": " + outcome.err);
    return outcome.out;
}

void Recorder::relay(int target) {
    pollfd listener = {port_.socket(), POLLIN, 0};
    if (poll(&listener, 1, kPatienceInMilliseconds) <= 0)
        return;
    pollfd ends[] = {{accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC), POLLIN, 0},
                     {tcpSocket(), POLLIN, 0}};
    sockaddr_in there = loopback(target);
    bool open = connect(ends[1].fd, reinterpret_cast<sockaddr*>(&there), sizeof there) == 0;
    while (open && poll(ends, 2, kPatienceInMilliseconds) > 0) {
        const int from = ends[0].revents != 0 ? 0 : 1;
        const std::string packet = takePacket(ends[from].fd);
        open = !packet.empty();
        send(ends[1 - from].fd, packet.data(), packet.size(), MSG_NOSIGNAL);
        if (open)
            dump_ += (from == 0 ? "I 000000 " : "O 000000 ") + toHex(packet) + '\n';
    }
    close(ends[0].fd);
    close(ends[1].fd);
}

} // namespace test
