/*
 * Provides two servers in forked child processes as baselines for timing. Echo returns messages of
 * 128 octets over a single connection, and ReplyEcho answers whole requests on many connections
 * with recorded replies. Both children live until the parent closes a descriptor: Echo's socket,
 * or the write end of ReplyEcho's pipe. The destructors therefore close first and wait for the
 * child afterwards.
 */
#include "bench/echo.h"

#include "bench/measure.h"
#include "tests/support/loopback.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <unordered_map>

namespace bench {

namespace {

using Message = std::array<char, 128>;

// MSG_NOSIGNAL turns a closed peer into a failed send rather than a SIGPIPE that would end the
// process.
bool transmit(int socket, const Message& message) {
    return send(socket, message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message);
}

// MSG_WAITALL gathers a message that arrives in pieces; a connection that ends gives fewer octets,
// and so false.
bool receive(int socket, Message& message) {
    return recv(socket, message.data(), message.size(), MSG_WAITALL) == std::ssize(message);
}

// Otherwise the kernel may hold back small segments while earlier ones are unacknowledged, which
// would distort the times.
void sendWithoutDelay(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

sockaddr_in loopback(int port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
}

[[noreturn]] void serve(int socket) {
    sendWithoutDelay(socket);
    Message message;
    while (receive(socket, message) && transmit(socket, message))
        continue;
    // Leaves without running the exit handlers and static destructors inherited from the parent.
    _exit(0);
}

} // namespace

Echo::Echo() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const test::ReservedPort port;
    const sockaddr_in address = loopback(port.number());
    // The kernel completes the connection from the listening queue, so connect succeeds before the
    // child exists to accept it.
    require(listen(port.socket(), 1) == 0 &&
                connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
            "no connection on loopback");
    sendWithoutDelay(socket_);
    server_ = fork();
    require(server_ >= 0, "cannot start the echo server");
    if (server_ == 0) {
        // Were this copy left open, the child would never see its connection end and the
        // destructor would wait forever.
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

namespace {

constexpr std::size_t kReadSize = 64 * 1024;

// What a connection has sent of a request that is not whole yet, and how many it has sent.
struct Caller {
    std::string input;
    // Selects the next reply in turn: with 16 replies, the request counted as 16 gets reply 0
    // again.
    std::size_t requests = 0;
};

// False when the connection has ended.
bool answer(int socket, Caller& caller, const Exchanges& exchanges) {
    std::array<char, kReadSize> buffer;
    const ssize_t size = recv(socket, buffer.data(), buffer.size(), 0);
    if (size <= 0)
        return false;
    // One read may hold several requests or part of one. After one and a half requests, one reply
    // is sent and the half stays in `input` for the next read.
    caller.input.append(buffer.data(), static_cast<std::size_t>(size));
    std::string output;
    std::size_t used = 0;
    for (std::size_t length;
         (length = packetLength(std::string_view(caller.input).substr(used))) != 0 &&
         caller.input.size() - used >= length;
         used += length)
        output += exchanges.replies[caller.requests++ % exchanges.replies.size()];
    caller.input.erase(0, used);
    return output.empty() || send(socket, output.data(), output.size(), MSG_NOSIGNAL) > 0;
}

// Level-triggered epoll reports a socket again while octets remain, so one read for each event is
// enough. Nothing is written to `stop`: it becomes ready when the parent's write end closes.
[[noreturn]] void serveReplies(int listener, int stop, const Exchanges& exchanges) {
    const int epoll = epoll_create1(EPOLL_CLOEXEC);
    for (const int watched : {listener, stop}) {
        epoll_event event{.events = EPOLLIN, .data = {.fd = watched}};
        epoll_ctl(epoll, EPOLL_CTL_ADD, watched, &event);
    }
    std::unordered_map<int, Caller> callers;
    for (std::array<epoll_event, 64> ready;;) {
        const int count = epoll_wait(epoll, ready.data(), ready.size(), -1);
        for (int i = 0; i < count; ++i) {
            const int socket = ready[i].data.fd;
            if (socket == stop)
                _exit(0);
            if (socket != listener) {
                if (!answer(socket, callers[socket], exchanges)) {
                    close(socket);
                    callers.erase(socket);
                }
                continue;
            }
            const int caller = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (caller < 0)
                continue;
            sendWithoutDelay(caller);
            // Starts afresh, as the kernel reuses the numbers of closed sockets.
            callers[caller] = {};
            epoll_event event{.events = EPOLLIN, .data = {.fd = caller}};
            epoll_ctl(epoll, EPOLL_CTL_ADD, caller, &event);
        }
    }
}

} // namespace

ReplyEcho::ReplyEcho(const Exchanges& exchanges) {
    const test::ReservedPort port;
    port_ = port.number();
    int pipe[2];
    require(listen(port.socket(), SOMAXCONN) == 0 && pipe2(pipe, O_CLOEXEC) == 0,
            "cannot start the echo server");
    server_ = fork();
    require(server_ >= 0, "cannot start the echo server");
    if (server_ == 0) {
        // While the child held a write end itself, the pipe would never report its closing.
        close(pipe[1]);
        serveReplies(port.socket(), pipe[0], exchanges);
    }
    close(pipe[0]);
    stop_ = pipe[1];
}

ReplyEcho::~ReplyEcho() {
    for (const int socket : sockets_)
        close(socket);
    close(stop_);
    waitpid(server_, nullptr, 0);
}

// The socket stays owned by this object, whose destructor closes it; the caller only uses it.
int ReplyEcho::connect() {
    const int made = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port_);
    require(made >= 0 &&
                ::connect(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
            "no connection on loopback");
    sendWithoutDelay(made);
    sockets_.push_back(made);
    return made;
}

} // namespace bench
