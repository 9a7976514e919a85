/*
 * Makes, connects and drains the non-blocking sockets of the stack, over TCP or over a Unix socket
 * in a private directory. A Listener prepares its address, binds and then accepts; connectTo
 * starts a connection that is completed later. Only a host name that is not numeric takes a
 * detour: a detached thread resolves it and sends the address through a socket pair, from which
 * connectResolved reads it before it starts the real connection. Ownership rests in FileDescriptor
 * throughout, so an exception on the way closes what was opened.
 */
#include "platform/xmp/socket.h"

#include "platform/xmp/local_path.h"
#include "platform/xmp/status.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace xmp {

namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
// One octet is kept back for the terminating null.
constexpr std::size_t kMaxPathSize = sizeof(sockaddr_un::sun_path) - 1;
constexpr std::size_t kReadSize = 32 * 1024;

struct SocketAddress {
    sockaddr_storage storage{};
    // Starts as the full capacity, since getsockname and getpeername read it as the room they have
    // and then overwrite it with the real size.
    socklen_t size = sizeof storage;

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&storage); }
};

SocketAddress unixAddress(const std::string& path) {
    if (path.size() > kMaxPathSize)
        throw Failure{MP_E_BAD_ADDRESS, path + ": the path is too long for a socket"};
    sockaddr_un local{AF_UNIX, {}};
    // The structure is zeroed, so the copied path is terminated without writing a null.
    path.copy(local.sun_path, path.size());
    SocketAddress address;
    std::memcpy(&address.storage, &local, sizeof local);
    address.size = sizeof local;
    return address;
}

// Listener and caller must choose alike, so a name with both kinds of address means IPv4.
// `reason`, when given, gets the resolver's word on a failure.
std::optional<SocketAddress> lookUp(const Address& address, int flags,
                                    std::string* reason = nullptr) {
    addrinfo hints{};
    hints.ai_flags = flags | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (const int error = getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &list)) {
        if (reason)
            *reason = address.host + ": " + gai_strerror(error);
        return {};
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(list, freeaddrinfo);
    const addrinfo* chosen = list;
    while (chosen->ai_family != AF_INET && chosen->ai_next)
        chosen = chosen->ai_next;
    SocketAddress found;
    std::memcpy(&found.storage, chosen->ai_addr, chosen->ai_addrlen);
    found.size = chosen->ai_addrlen;
    return found;
}

// The result is ignored: a socket without the option still works.
void switchOn(const FileDescriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.number(), level, option, &on, sizeof on);
}

// Accepted sockets inherit the options.
FileDescriptor openSocket(const SocketAddress& address) {
    const int family = address.storage.ss_family;
    FileDescriptor made(socket(family, SOCK_STREAM | kSocketFlags, 0));
    if (!made)
        throw Failure{errno == EAFNOSUPPORT ? MP_E_BAD_ADDRESS : MP_INSUFFICIENT_RESOURCES};
    if (family != AF_UNIX) {
        switchOn(made, IPPROTO_TCP, TCP_NODELAY);
        switchOn(made, SOL_SOCKET, SO_KEEPALIVE);
    }
    return made;
}

FileDescriptor startConnecting(SocketAddress address) {
    FileDescriptor made = openSocket(address);
    // A non-blocking connect over TCP normally reports EINPROGRESS, which is no failure; the
    // outcome shows once the socket turns writable. Other errors give an invalid socket instead of
    // an exception.
    if (connect(made.number(), address.get(), address.size) != 0 && errno != EINPROGRESS)
        return FileDescriptor();
    return made;
}

// A socket that refuses is what a process left behind when it ended.
void removeIfStale(const std::string& path) {
    SocketAddress address = unixAddress(path);
    const FileDescriptor probe = openSocket(address);
    if (connect(probe.number(), address.get(), address.size) != 0 && errno == ECONNREFUSED)
        unlink(path.c_str());
}

std::string preparedPath(const Selectors& selectors) {
    const std::string directory = localDirectory();
    // The result does not matter, as the directory usually exists already. The check after it
    // decides, and must come before anything in the directory is probed or unlinked.
    mkdir(directory.c_str(), S_IRWXU);
    if (!isPrivateDirectory(directory))
        throw Failure{MP_E_UNSAFE_DIRECTORY, directory};
    std::string path = localPath(directory, selectors, kMaxPathSize);
    removeIfStale(path);
    return path;
}

// Call it after bind: when port 0 was asked for, the system has chosen the real one only by then.
std::string portOf(const FileDescriptor& socket) {
    SocketAddress bound;
    char port[NI_MAXSERV];
    if (getsockname(socket.number(), bound.get(), &bound.size) != 0 ||
        getnameinfo(bound.get(), bound.size, nullptr, 0, port, sizeof port, NI_NUMERICSERV) != 0)
        throw Failure{MP_E_SYSTEM_ERROR};
    return port;
}

// The application's handlers must not run in a thread of ours, which inherits this mask.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

private:
    sigset_t before_;
};

// A name server may take its time, so a thread asks it, and shares nothing but a socket pair.
FileDescriptor startLookUp(const Address& address) {
    int ends[2];
    // SOCK_SEQPACKET keeps message bounds, so one recv yields exactly one whole address.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | kSocketFlags, 0, ends) != 0)
        throw Failure{MP_INSUFFICIENT_RESOURCES};
    FileDescriptor ours(ends[0]);
    FileDescriptor theirs(ends[1]);
    const SignalsBlocked blocked;
    try {
        // The thread may outlive the caller, hence the copy of the address and its own end of the
        // pair. When the lookup fails it sends nothing, and closing that end makes the other one
        // readable with a size of 0. MSG_NOSIGNAL covers the case that our end is closed first.
        std::thread([address, theirs = std::move(theirs)] {
            if (auto found = lookUp(address, 0))
                send(theirs.number(), found->get(), found->size, MSG_NOSIGNAL);
        }).detach();
    } catch (const std::system_error&) {
        throw Failure{MP_INSUFFICIENT_RESOURCES};
    }
    return ours;
}

// Reads errno, so it must directly follow the call that failed.
bool mayTryAgain() {
    return errno == EAGAIN || errno == EINTR;
}

// The host, in brackets when it is IPv6, and the port; nothing for a local socket.
std::optional<std::pair<std::string, std::string>> otherEnd(const FileDescriptor& socket) {
    SocketAddress other;
    char host[NI_MAXHOST];
    char port[NI_MAXSERV];
    if (getpeername(socket.number(), other.get(), &other.size) != 0 ||
        other.storage.ss_family == AF_UNIX ||
        getnameinfo(other.get(), other.size, host, sizeof host, port, sizeof port,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    return std::pair(std::strchr(host, ':') ? '[' + std::string(host) + ']' : host,
                     std::string(port));
}

} // namespace

FileDescriptor::~FileDescriptor() {
    if (number_ >= 0)
        close(number_);
}

Listener::Listener(Address& address) {
    if (address.isLocal())
        path_ = preparedPath(address.selectors);
    std::string reason;
    auto place = address.isLocal() ? unixAddress(path_) : lookUp(address, 0, &reason);
    if (!place)
        throw Failure{MP_E_BAD_ADDRESS, std::move(reason)};
    socket_ = openSocket(*place);
    // Must precede bind, which otherwise fails while old connections on the port linger in
    // TIME_WAIT.
    switchOn(socket_, SOL_SOCKET, SO_REUSEADDR);
    if (bind(number(), place->get(), place->size) != 0 || listen(number(), SOMAXCONN) != 0) {
        // Saved first, since building the strings may change errno.
        const int error = errno;
        const std::string where = address.isLocal() ? path_ : address.network();
        // The destructor does not run when the constructor throws, so the path of a listener that
        // is still alive in another process is not unlinked here.
        throw Failure{error == EADDRINUSE ? MP_E_ADDRESS_IN_USE : MP_E_BAD_ADDRESS,
                      where + ": " + std::strerror(error)};
    }
    if (!address.isLocal())
        address.port = portOf(socket_);
}

Listener::~Listener() {
    if (!path_.empty())
        unlink(path_.c_str());
}

std::optional<FileDescriptor> Listener::accept() {
    FileDescriptor accepted(accept4(number(), nullptr, nullptr, kSocketFlags));
    // Out of descriptors or memory is told apart from an empty backlog, because the caller is then
    // still waiting there and the listener stays readable.
    if (!accepted && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM))
        return {};
    return accepted;
}

Connection connectTo(const Address& address) {
    if (address.isLocal()) {
        const std::string directory = localDirectory();
        const std::string path = localPath(directory, address.selectors, kMaxPathSize);
        // A missing path means that nobody listens, which is an invalid socket and no failure. The
        // directory is judged only when there is something in it to connect to.
        if (access(path.c_str(), F_OK) != 0)
            return {FileDescriptor()};
        if (!isPrivateDirectory(directory))
            throw Failure{MP_E_UNSAFE_DIRECTORY};
        return {startConnecting(unixAddress(path))};
    }
    // A numeric host needs no name server, so it is converted at once and without a thread.
    if (const auto numeric = lookUp(address, AI_NUMERICHOST))
        return {startConnecting(*numeric)};
    return {startLookUp(address), true};
}

std::optional<FileDescriptor> connectResolved(const FileDescriptor& lookup) try {
    SocketAddress found;
    const ssize_t size = recv(lookup.number(), found.get(), found.size, 0);
    if (size < 0 && mayTryAgain())
        return {};
    found.size = static_cast<socklen_t>(size);
    // A size of 0 means that the thread ended without an address. That, an error of recv and a
    // Failure from opening the socket all end as an invalid socket, so the caller has one case to
    // handle.
    return size > 0 ? startConnecting(found) : FileDescriptor();
} catch (const Failure&) {
    return FileDescriptor();
}

FileDescriptor spareDescriptor() {
    return FileDescriptor(open("/dev/null", O_RDONLY | O_CLOEXEC));
}

std::string peerOf(const FileDescriptor& socket) {
    const auto end = otherEnd(socket);
    return end ? end->first + ':' + end->second : "local";
}

std::string hostOf(const FileDescriptor& socket) {
    const auto end = otherEnd(socket);
    return end ? end->first : "local";
}

// Takes at most 32 KiB a call and leaves the rest in the socket. A size of 0 is the orderly end of
// the stream, hence false; a read that would block or was interrupted is true with nothing added.
bool readInto(const FileDescriptor& socket, Queue& input) {
    char buffer[kReadSize];
    const ssize_t size = recv(socket.number(), buffer, sizeof buffer, 0);
    if (size < 0)
        return mayTryAgain();
    input.append({buffer, static_cast<std::size_t>(size)});
    return size > 0;
}

// The socket may take only part of the output; what it did not take stays in the queue for the
// next call.
bool writeFrom(const FileDescriptor& socket, Queue& output) {
    const ssize_t size = send(socket.number(), output.bytes().data(), output.size(), MSG_NOSIGNAL);
    if (size < 0)
        return mayTryAgain();
    output.consume(static_cast<std::size_t>(size));
    if (output.empty())
        output.trim();
    return true;
}

} // namespace xmp
