#include "bench/echo.h"

#include "bench/measure.h"
#include "tests/support/loopback.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace bench {

namespace {

using Message = std::array<char, 128>;

bool transmit(int socket, const Message& message) {
    return send(socket, message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message);
}

bool receive(int socket, Message& message) {
    return recv(socket, message.data(), message.size(), MSG_WAITALL) == std::ssize(message);
}

void sendWithoutDelay(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

[[noreturn]] void serve(int socket) {
    sendWithoutDelay(socket);
    Message message;
    while (receive(socket, message) && transmit(socket, message))
        continue;
    _exit(0);
}

} // namespace

Echo::Echo() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const test::ReservedPort port;
    const sockaddr_in address = {AF_INET, htons(port.number()), {htonl(INADDR_LOOPBACK)}, {}};
    require(listen(port.socket(), 1) == 0 &&
                connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
            "no connection on loopback");
    sendWithoutDelay(socket_);
    server_ = fork();
    require(server_ >= 0, "cannot start the echo server");
    if (server_ == 0) {
        close(socket_);
        serve(accept(port.socket(), nullptr, nullptr));
    }
}

Echo::~Echo() {
    close(socket_);
    waitpid(server_, nullptr, 0);
}

void Echo::roundTrip() const {
    Message message = {};
    require(transmit(socket_, message) && receive(socket_, message), "the echo has ended");
}

} // namespace bench
