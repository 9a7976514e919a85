#include "tests/e2e/traffic/paced_manager.h"

#include "platform/xmp/association.h"
#include "platform/xmp/rose.h"
#include "platform/xmp/socket.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace test {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kReceiveBuffer = 4096;
constexpr auto kStep = 10ms;

} // namespace

PacedManager::PacedManager(const Value& address, std::size_t octetsPerSecond)
    : address_(xmp::readAddress(Public(address).object()).value()), listener_(address_),
      octetsPerSecond_(octetsPerSecond) {
    if (!address_.isLocal())
        setsockopt(listener_.number(), SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer,
                   sizeof kReceiveBuffer);
}

void PacedManager::start() {
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void PacedManager::stop() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void PacedManager::run(const std::stop_token& stop) {
    std::optional<xmp::FileDescriptor> socket;
    for (pollfd listening{.fd = listener_.number(), .events = POLLIN, .revents = 0};
         !stop.stop_requested() && !(socket && *socket);)
        if (poll(&listening, 1, 10) == 1)
            socket = listener_.accept();
    if (stop.stop_requested())
        return;
    // Those of the default manager in config.ns.
    xmp::Association association({.presentation = "mgr", .session = "Prs", .transport = "CMIP"});
    const auto count = [&] {
        while (const auto apdu = association.nextApdu())
            reports_ += xmp::rose::parse(*apdu).kind == xmp::rose::Kind::Invoke;
    };
    while (!stop.stop_requested() && !association.isClosed() && !association.isOpen()) {
        if (!xmp::readInto(*socket, association.input()))
            return;
        count();
        xmp::writeFrom(*socket, association.output());
        std::this_thread::sleep_for(1ms);
    }
    associated_ = association.isOpen();
    // The pace is kept over the whole time: a step that comes late takes what is due by then, but
    // while nothing comes, nothing is saved for later.
    const Clock::time_point began = Clock::now();
    std::uint64_t taken = 0;
    std::vector<char> buffer(kReceiveBuffer);
    while (!stop.stop_requested() && !association.isClosed()) {
        std::this_thread::sleep_for(kStep);
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        const auto due =
            static_cast<std::uint64_t>(seconds * static_cast<double>(octetsPerSecond_));
        const std::size_t wanted = std::min<std::uint64_t>(due - taken, buffer.size());
        if (wanted == 0)
            continue;
        const ssize_t size = recv(socket->number(), buffer.data(), wanted, 0);
        if (size == 0)
            return;
        if (size < 0) { // Nothing waits: no credit is saved for later.
            taken = due;
            continue;
        }
        taken += static_cast<std::size_t>(size);
        association.input().append(ber::Bytes(buffer.data(), static_cast<std::size_t>(size)));
        count();
        xmp::writeFrom(*socket, association.output());
    }
}

} // namespace test
