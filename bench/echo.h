// The least that a request over TCP on loopback can cost: 128 bytes to another process and back,
// with one blocking read and one write on each side.
#pragma once

#include <sys/types.h>

namespace bench {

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

} // namespace bench
