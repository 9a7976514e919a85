// The stack's sockets. None of them blocks, raises SIGPIPE or survives an exec.
// What cannot be set up throws Failure.
#pragma once

#include "platform/xmp/address.h"
#include "platform/xmp/queue.h"

#include <utility>

namespace xmp {

class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor();

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

class Listener {
public:
    // Puts the port that it got into the address.
    explicit Listener(Address& address);
    ~Listener();

    int number() const { return socket_.number(); }

    // An invalid socket when nobody calls; nothing when the process is out of descriptors.
    std::optional<FileDescriptor> accept();

private:
    FileDescriptor socket_;
    std::string path_; // Of a local socket.
};

struct Connection {
    FileDescriptor socket;  // Invalid when nobody is there. It takes output once it is connected.
    bool resolving = false; // The socket only turns readable when the host's name is looked up.
};

Connection connectTo(const Address& address);

// The real socket of a connection that was resolving; nothing while the lookup goes on.
std::optional<FileDescriptor> connectResolved(const FileDescriptor& lookup);

// A descriptor to hold in reserve; invalid when there is none.
FileDescriptor spareDescriptor();

// "host:port" of the other end, or "local".
std::string peerOf(const FileDescriptor& socket);
// The same without the port.
std::string hostOf(const FileDescriptor& socket);

// Move what they can; false when the connection has ended.
bool readInto(const FileDescriptor& socket, Queue& input);
bool writeFrom(const FileDescriptor& socket, Queue& output);

} // namespace xmp
