// One descriptor that is readable whenever a session has anything to do: a socket is ready, time
// has passed, or work is left over.
#pragma once

#include "platform/xmp/socket.h"

#include <array>
#include <chrono>
#include <span>

namespace xmp {

using Clock = std::chrono::steady_clock;

struct Interest {
    bool input = false;
    bool output = false;

    bool operator==(const Interest&) const = default;
};

class Poller {
public:
    // Whatever stands behind a socket that is watched.
    class Subject {
    protected:
        ~Subject() = default;
    };

    struct Outcome {
        std::span<Subject* const> ready; // Valid until the next wait.
        bool ticked = false;
        bool interrupted = false;
    };

    Poller();

    int number() const { return epoll_.number(); }

    // A socket that has failed is ready whatever the interest. False when it cannot be watched.
    bool watch(int socket, Interest interest, Subject& subject);
    void change(int socket, Interest interest, Subject& subject);
    void ignore(int socket);

    void setWorkLeft(bool left) {
        if (left != workLeft_)
            ring(left);
    }

    // A tick comes every second.
    void setTicking(bool ticking);

    // A negative time is no limit.
    Outcome wait(int milliseconds);

private:
    static constexpr std::size_t kBatchSize = 64;

    struct Marker : Subject {};

    void ring(bool left);

    FileDescriptor epoll_;
    FileDescriptor bell_;
    FileDescriptor timer_;
    Marker bellMarker_;
    Marker timerMarker_;
    bool workLeft_ = false;
    bool ticking_ = false;
    std::array<Subject*, kBatchSize> ready_{};
};

// What is left until the deadline, rounded up; 0 once it has passed.
int millisecondsUntil(Clock::time_point deadline);

} // namespace xmp
