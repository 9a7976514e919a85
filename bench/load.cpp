/*
 * Measures how many replies a second an agent gives while many connections keep requests under
 * way. associate opens the connections, and record sends each request once, alone, to keep its
 * octets and those of its reply. A Load then replays the recorded requests round and round on
 * every socket and compares what comes back with the recording, so nothing is encoded or decoded
 * while the clock runs. Each connection counts its own requests sent and replies received, and
 * both counters run through the same recording.
 */
#include "bench/load.h"

#include "bench/measure.h"
#include "platform/xmp/codec.h"
#include "platform/xmp/presentation.h"
#include "platform/xmp/rose.h"
#include "platform/xmp/session.h"
#include "platform/xmp/transport.h"
#include "xmp_cmis.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The limit holds for each wait by itself: one association, one poll for a piece of a reply, or
// one epoll_wait.
constexpr auto kPatience = 10s;
constexpr std::size_t kReadSize = 64 * 1024;
constexpr OM_value_position kAttributesOfPack = 7;

// Peels off transport, session and presentation in turn; a layer that is missing leaves the later
// ones empty and ends in false. The one unit must use up the packet, and anything but a ROSE
// result, such as an error, is refused.
bool isWholeResult(ber::Bytes packet) {
    using namespace xmp;
    const auto unit = transport::takeWholeUnit(packet);
    const auto userData = unit ? session::usualUserData(*unit) : std::nullopt;
    auto values = userData ? presentation::valuesOf(*userData) : std::nullopt;
    const auto value = values ? presentation::takeValue(*values) : std::nullopt;
    if (!value || !packet.empty())
        return false;
    const rose::Apdu apdu = rose::parse(value->apdu);
    const xom::ObjectPtr result = apdu.kind == rose::Kind::Result
                                      ? decodeObject(XMP_CLASS(MP_C_CMIS_GET_RESULT), apdu.value)
                                      : nullptr;
    return result && xom::count(xom::subobject(result.get(), MP_ATTRIBUTE_LIST), MP_ATTRIBUTE) ==
                         kAttributesOfPack;
}

// A short send counts as a failure and is not continued. MSG_NOSIGNAL turns a peer that has closed
// into an error here, where SIGPIPE would end the bench.
void sendAll(int socket, const std::string& octets) {
    require(::send(socket, octets.data(), octets.size(), MSG_NOSIGNAL) == std::ssize(octets),
            "a manager cannot send");
}

} // namespace

std::size_t packetLength(std::string_view octets) {
    constexpr std::size_t kHeader = 4;
    if (octets.size() < kHeader)
        return 0;
    // Big-endian, and the header counts too: 03 00 01 2C gives 1 * 256 + 44 = 300. The casts keep
    // octets from 80 up from turning negative.
    return std::size_t{static_cast<unsigned char>(octets[2])} << 8 |
           static_cast<unsigned char>(octets[3]);
}

std::deque<test::WireManager> associate(const test::Value& agent, int managers) {
    std::deque<test::WireManager> associated;
    for (int i = 0; i < managers; ++i) {
        test::WireManager& manager = associated.emplace_back(agent);
        for (const auto until = Clock::now() + kPatience; !manager.isOpen();) {
            require(Clock::now() < until, "the agent does not associate");
            manager.write();
            manager.read();
        }
    }
    return associated;
}

Exchanges record(test::WireManager& manager, const std::vector<std::string>& requests) {
    Exchanges exchanges;
    for (const std::string& request : requests) {
        manager.send(request);
        // The request is taken out of the manager's output and sent by hand, so what is recorded
        // is exactly what goes out. Without the clear, the next recording would begin with this
        // request.
        std::string& packet = exchanges.requests.emplace_back(manager.output().bytes());
        manager.output().clear();
        sendAll(manager.socket(), packet);
        std::string& reply = exchanges.replies.emplace_back();
        for (std::array<char, kReadSize> buffer;
             reply.empty() || reply.size() < packetLength(reply);) {
            pollfd readable{manager.socket(), POLLIN, 0};
            require(poll(&readable, 1, std::chrono::milliseconds(kPatience).count()) == 1,
                    "the agent is silent");
            const ssize_t size = recv(manager.socket(), buffer.data(), buffer.size(), 0);
            require(size > 0, "the agent has dropped a manager");
            reply.append(buffer.data(), static_cast<std::size_t>(size));
        }
        require(reply.size() == packetLength(reply) && isWholeResult(reply),
                "a get was not answered with the whole pack");
    }
    return exchanges;
}

// The exchanges are kept by reference, so they must outlive the Load.
Load::Load(const std::vector<int>& sockets, const Exchanges& exchanges, int outstanding)
    : exchanges_(exchanges), outstanding_(static_cast<std::size_t>(outstanding)),
      epoll_(epoll_create1(EPOLL_CLOEXEC)) {
    require(epoll_ >= 0 && exchanges.requests.size() > outstanding_, "no load can be made");
    lines_.reserve(sockets.size());
    for (const int socket : sockets)
        lines_.push_back({.socket = socket, .input = {}});
    // epoll keeps the address of each line, so this loop waits until lines_ is full: if the vector
    // grew later, those pointers would dangle.
    for (Line& line : lines_) {
        epoll_event event{.events = EPOLLIN, .data = {.ptr = &line}};
        require(epoll_ctl(epoll_, EPOLL_CTL_ADD, line.socket, &event) == 0,
                "a connection cannot be watched");
    }
}

Load::~Load() {
    close(epoll_);
}

double Load::repliesPerSecond(std::chrono::milliseconds time) {
    // The first requests go out before the clock starts, and then each reply brings one new
    // request: with 4 lines and 8 outstanding, owed is back at 32 after every line served, until
    // the time is up.
    for (Line& line : lines_)
        send(line, outstanding_);
    std::size_t replies = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point end = start + time;
    std::size_t owed = lines_.size() * outstanding_;
    for (bool more = true; owed != 0;) {
        std::array<epoll_event, 64> ready;
        const int count = epoll_wait(epoll_, ready.data(), ready.size(),
                                     std::chrono::milliseconds(kPatience).count());
        require(count > 0, "the replies have stopped");
        for (int i = 0; i < count; ++i) {
            Line& line = *static_cast<Line*>(ready[i].data.ptr);
            const std::size_t taken = take(line);
            owed -= taken;
            if (more) {
                replies += taken;
                send(line, taken);
                owed += taken;
            }
        }
        // From here no request follows a reply, and the loop only runs until owed is 0. Those late
        // replies are not counted, and `end` becomes the actual moment, since the last batch may
        // have passed the deadline. As nothing stays under way, a further call finds the counters
        // of each line level.
        if (more && Clock::now() >= end) {
            end = Clock::now();
            more = false;
        }
    }
    return static_cast<double>(replies) / std::chrono::duration<double>(end - start).count();
}

void Load::send(Line& line, std::size_t count) {
    std::string octets;
    const auto& requests = exchanges_.requests;
    for (std::size_t i = 0; i < count; ++i)
        octets += requests[line.sent++ % requests.size()];
    if (!octets.empty())
        sendAll(line.socket, octets);
}

std::size_t Load::take(Line& line) {
    std::array<char, kReadSize> buffer;
    // One read, without blocking. What does not fit in the buffer stays in the socket, and epoll,
    // being level-triggered here, reports it again.
    const ssize_t size = recv(line.socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    require(size > 0 || (size < 0 && errno == EAGAIN), "a connection has ended");
    if (size <= 0)
        return 0;
    line.input.append(buffer.data(), static_cast<std::size_t>(size));
    std::size_t taken = 0;
    std::size_t used = 0;
    const auto& replies = exchanges_.replies;
    for (;;) {
        // Replies are due in the order of the requests. With 300 and 310 octets due and 500 at
        // hand, the first reply is taken and 200 octets stay in `input` for the next call.
        const std::string& due = replies[line.received % replies.size()];
        if (line.input.size() - used < due.size())
            break;
        require(std::memcmp(line.input.data() + used, due.data(), due.size()) == 0,
                "a get was answered wrongly");
        used += due.size();
        ++line.received;
        ++taken;
    }
    line.input.erase(0, used);
    return taken;
}

} // namespace bench
