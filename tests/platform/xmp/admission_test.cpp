// Who gets a place among those who call. All ends run in this thread, so none may wait for another.
#include "platform/xmp/endpoint.h"
#include "tests/support/loopback.h"
#include "tests/support/manager/manager.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/socket.h>

#include <deque>

using namespace test;
using namespace std::chrono_literals;
using xmp::Clock;

namespace {

const Selection kObject{"7", name({})};

// Sets the soft limit on descriptors for as long as it lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(std::optional<rlim_t> soft = {}) {
        getrlimit(RLIMIT_NOFILE, &before_);
        rlimit wanted = before_;
        wanted.rlim_cur = soft.value_or(before_.rlim_max);
        setrlimit(RLIMIT_NOFILE, &wanted);
    }
    DescriptorLimit(const DescriptorLimit&) = delete;
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &before_); }

private:
    rlimit before_{};
};

// A caller below XMP, which says only what it is told to.
struct Caller {
    explicit Caller(const xmp::Address& agent)
        : association({}, agent.selectors), socket(xmp::connectTo(agent).socket) {}
    Caller(const xmp::Address& agent, xmp::FileDescriptor connected)
        : association({}, agent.selectors), socket(std::move(connected)) {}

    // Passes on what each side has for the other.
    void pump(xmp::Endpoint& agent) {
        xmp::writeFrom(socket, association.output());
        agent.wait(0);
        xmp::readInto(socket, association.input());
        association.nextApdu();
    }

    xmp::Association association;
    xmp::FileDescriptor socket;
};

bool isClosedByPeer(const xmp::FileDescriptor& socket) {
    char octet = 0;
    return recv(socket.number(), &octet, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}

class Admission : public testing::Test {
protected:
    void start(xmp::Limits limits = {}) { start(there, limits); }
    void start(const xmp::Address& at, xmp::Limits limits) { agent.emplace(at, limits); }

    // Whether the manager's get reaches the agent, and the answer comes back, within the time.
    bool isServed(Station& manager, Clock::duration within = 2s) {
        const auto deadline = Clock::now() + within;
        OM_sint32 invokeId = 0;
        manager.request(agentAddress(), getArgument(kObject), MP_T_CONFIRMED, invokeId);
        std::optional<xmp::Message> indication;
        while (!indication && Clock::now() < deadline) {
            manager.receive(0);
            indication = agent->receive();
        }
        if (!indication)
            return false;
        agent->respond(MP_GET_IND, nullptr, indication->invokeId);
        for (std::optional<Received> answer; Clock::now() < deadline;) {
            agent->wait(0);
            if ((answer = manager.receive(0)))
                return answer->kind == MP_COMPLETED && answer->status == MP_SUCCESS;
        }
        return false;
    }

    // Whether the caller associates within the time.
    bool associates(Caller& caller, Clock::duration within = 2s) {
        const auto deadline = Clock::now() + within;
        while (!caller.association.isOpen() && !caller.association.isClosed() &&
               Clock::now() < deadline)
            caller.pump(*agent);
        return caller.association.isOpen();
    }

    PrivateAddresses addresses;
    Station associated{managerAddress()}, newcomer;
    const xmp::Address there = xmp::readAddress(Public(agentAddress()).object()).value();
    std::optional<xmp::Endpoint> agent;
};

struct Hostility {
    const char* name;
    std::string sends; // Before it falls silent.
};

const Hostility kHostile[] = {
    {"idle", ""}, {"trickling", "\x03\x00"}, // The first octets of a packet.
};

TEST_F(Admission, ANewcomerIsServedBesideHundredsOfConnectionsThatDoNotAssociate) {
    constexpr int kHostileCount = 600;
    const DescriptorLimit raised;
    start();
    ASSERT_TRUE(isServed(associated));
    for (const Hostility& kind : kHostile) {
        SCOPED_TRACE(kind.name);
        std::vector<xmp::FileDescriptor> hostile;
        for (int i = 0; i < kHostileCount; ++i) {
            hostile.push_back(xmp::connectTo(there).socket);
            ASSERT_TRUE(hostile.back());
            send(hostile.back().number(), kind.sends.data(), kind.sends.size(), MSG_NOSIGNAL);
            agent->wait(0);
        }
        EXPECT_TRUE(isServed(newcomer));
        EXPECT_TRUE(isServed(associated));
        // The oldest have made room; the latest hold what is left.
        EXPECT_TRUE(isClosedByPeer(hostile.front()));
        EXPECT_FALSE(isClosedByPeer(hostile.back()));
    }
}

TEST_F(Admission, WhenAssociationsHoldEveryPlaceANewcomerIsRefusedAtOnce) {
    start({.links = 2});
    Station other;
    ASSERT_TRUE(isServed(associated) && isServed(other));
    Caller late(there);
    xmp::Queue answer;
    for (int round = 0; round < 100 && answer.size() < 11; ++round) {
        xmp::writeFrom(late.socket, late.association.output());
        agent->wait(0);
        xmp::readInto(late.socket, answer);
    }
    // A disconnect request, for the caller's reference, because of congestion.
    EXPECT_EQ(answer.bytes().substr(5), std::string("\x80\0\1\0\1\1", 6));
    EXPECT_TRUE(isClosedByPeer(late.socket));
    EXPECT_TRUE(isServed(associated) && isServed(other));
}

// The flood turns its places over faster than a caller from afar could associate.
TEST_F(Admission, AFloodOfCallersFromOneHostDisplacesNoHandshakeOfAnother) {
    constexpr int kAssociated = 5, kFlood = 200;
    const ReservedPort port;
    const xmp::Address tcp =
        xmp::readAddress(Public(agentAddress(port.network())).object()).value();
    start(tcp, {.links = kAssociated + 3});
    std::deque<Caller> associated;
    for (int i = 0; i < kAssociated; ++i)
        ASSERT_TRUE(associates(associated.emplace_back(
            tcp, xmp::FileDescriptor(connectFrom("127.0.0.1", port.number())))));
    // Each has had its connect request answered, and has yet to ask for the association.
    std::deque<Caller> newcomers;
    for (const char* host : {"127.0.0.2", "127.0.0.3"})
        newcomers.emplace_back(tcp, xmp::FileDescriptor(connectFrom(host, port.number())))
            .pump(*agent);

    std::vector<xmp::FileDescriptor> flood;
    for (int i = 0; i < kFlood; ++i) {
        flood.push_back(xmp::FileDescriptor(connectFrom("127.0.0.1", port.number())));
        send(flood.back().number(), "\3\0", 2, MSG_NOSIGNAL);
        agent->wait(0);
    }
    for (Caller& newcomer : newcomers)
        EXPECT_TRUE(associates(newcomer));
    EXPECT_TRUE(isClosedByPeer(flood.front()));
    EXPECT_FALSE(isClosedByPeer(flood.back()));
    for (Caller& caller : associated)
        EXPECT_TRUE(caller.association.isOpen() && !isClosedByPeer(caller.socket));
}

TEST_F(Admission, WhenDescriptorsRunOutTheOldestHandshakeMakesRoom) {
    constexpr int kHostileCount = 100; // Fewer than the listener's queue holds.
    start();
    ASSERT_TRUE(isServed(associated));
    std::vector<xmp::FileDescriptor> hostile;
    for (int i = 0; i < kHostileCount; ++i)
        hostile.push_back(xmp::connectTo(there).socket);
    Caller late(there);
    // Room for a few more descriptors, then none.
    const DescriptorLimit lowered(late.socket.number() + 16);
    EXPECT_TRUE(associates(late));
    EXPECT_TRUE(isServed(associated));
}

// A sound handshake takes a few hundred octets; one octet in a second does not earn a place.
TEST_F(Admission, AHandshakeThatTricklesIsGivenUp) {
    start();
    const auto begun = Clock::now();
    Caller trickler(there);
    const std::string request(trickler.association.output().bytes());
    std::size_t sent = 0;
    while (!isClosedByPeer(trickler.socket) && Clock::now() - begun < 10s) {
        if (sent < request.size())
            send(trickler.socket.number(), &request[sent++], 1, MSG_NOSIGNAL);
        agent->wait(500);
    }
    EXPECT_TRUE(isClosedByPeer(trickler.socket));
    EXPECT_GT(Clock::now() - begun, 4s);
    EXPECT_LT(Clock::now() - begun, 8s);
}

} // namespace
