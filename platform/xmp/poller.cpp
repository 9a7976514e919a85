/*
 * Waits on many sockets through one epoll descriptor, which also holds an eventfd, the bell, and a
 * timer. The pointer stored with each registration tells wait whether to report a socket's
 * subject, note a tick or skip the bell. A subject must therefore stay alive until ignore is
 * called for its socket.
 */
#include "platform/xmp/poller.h"

#include "platform/xmp/status.h"

#include <algorithm>
#include <cerrno>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>

namespace xmp {

namespace {

bool control(int epoll, int operation, int socket, Interest interest, Poller::Subject* subject) {
    epoll_event event{};
    event.events = (interest.input ? EPOLLIN : 0U) | (interest.output ? EPOLLOUT : 0U);
    event.data.ptr = subject;
    return epoll_ctl(epoll, operation, socket, &event) == 0;
}

// Resets an event or timer descriptor.
void drain(const FileDescriptor& counter) {
    eventfd_t count = 0;
    eventfd_read(counter.number(), &count);
}

} // namespace

int millisecondsUntil(Clock::time_point deadline) {
    // Rounded up, so that 0.4 ms gives 1 and a caller does not wake early and spin; a deadline
    // that has passed gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, INT32_MAX));
}

Poller::Poller()
    : epoll_(epoll_create1(EPOLL_CLOEXEC)), bell_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      timer_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (!watch(bell_.number(), {.input = true}, bellMarker_) ||
        !watch(timer_.number(), {.input = true}, timerMarker_))
        throw Failure{MP_INSUFFICIENT_RESOURCES};
}

bool Poller::watch(int socket, Interest interest, Subject& subject) {
    return control(number(), EPOLL_CTL_ADD, socket, interest, &subject);
}

void Poller::change(int socket, Interest interest, Subject& subject) {
    control(number(), EPOLL_CTL_MOD, socket, interest, &subject);
}

// Closing is not enough: a child process may hold the socket too.
void Poller::ignore(int socket) {
    control(number(), EPOLL_CTL_DEL, socket, {}, nullptr);
}

void Poller::ring(bool left) {
    // The bell stays readable until it is drained here, so work that is left keeps waking the
    // waiter.
    workLeft_ = left;
    if (left)
        eventfd_write(bell_.number(), 1);
    else
        drain(bell_);
}

void Poller::setTicking(bool ticking) {
    // Setting the timer again would put off the next tick, so an unchanged state returns early.
    if (ticking == std::exchange(ticking_, ticking))
        return;
    // A period of zero disarms the timer.
    const timespec period{ticking ? 1 : 0, 0};
    const itimerspec setting{period, period};
    timerfd_settime(timer_.number(), 0, &setting, nullptr);
}

Poller::Outcome Poller::wait(int milliseconds) {
    epoll_event events[kBatchSize];
    const int count = epoll_wait(number(), events, kBatchSize, milliseconds);
    if (count < 0 && errno != EINTR)
        throw Failure{MP_E_SESSION_TERMINATED};
    Outcome outcome;
    // After a signal the count is -1, so the loop is skipped and nothing is ready.
    outcome.interrupted = count < 0;
    std::size_t readyCount = 0;
    for (int i = 0; i < count; ++i) {
        auto* const subject = static_cast<Subject*>(events[i].data.ptr);
        if (subject == &timerMarker_) {
            drain(timer_);
            outcome.ticked = true;
        } else if (subject != &bellMarker_) {
            ready_[readyCount++] = subject;
        }
    }
    // A view of a member array, which the next wait overwrites.
    outcome.ready = {ready_.data(), readyCount};
    return outcome;
}

} // namespace xmp
