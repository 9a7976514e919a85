// Bound sessions and their sockets. Both ends run in this thread unless one has to block.
#include "tests/support/manager/manager.h"

#include <gmock/gmock.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace test;

namespace {

// The name has no parts at all, which is enough where only the transport matters.
const Selection kObject{"7", name({})};
const Value kGet = getArgument(kObject);
const Value kEvent = eventReportArgument(kObject, "1");

// The value travels under attribute "9", which is where the tests look for it with attributeOf.
Value linkedResult(const Value& value) {
    const Value result =
        object(XOM_ID(MP_C_CMIS_GET_RESULT), {{MP_ATTRIBUTE_LIST, attributeList({{"9", value}})}});
    return object(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT), {{MP_GET_RESULT, result}});
}

// With one entry, poll gives 1 when there is something to read, 0 when the time runs out and -1 on
// failure, so the last two both count as not readable. By default it only asks and does not wait.
bool isReadable(const Station& station, int milliseconds = 0) {
    pollfd entry{valueOf(station.session())[MP_FILE_DESCRIPTOR].number, POLLIN, 0};
    return poll(&entry, 1, milliseconds) == 1;
}

// The station lives only until the return, so "bound" means that the address could be had, not
// that it is still held. Other kinds of exception pass through and fail the test.
std::string whyNotBound(const Value& own) try {
    const Station station(own);
    return "bound";
} catch (const std::runtime_error& error) {
    return error.what();
}

class Session : public testing::Test {
protected:
    // Runs both ends until the first has a message.
    static Received arrival(Station& at, Station& from) {
        // The first ten rounds do not wait, which suits messages already under way; the other
        // 9,990 wait briefly. The loop is bounded so that a lost message fails the test instead of
        // hanging it.
        for (int round = 0; round < 10'000; ++round) {
            if (auto message = at.receive(round < 10 ? 0 : 1))
                return *message;
            // The sender has no thread of its own, so it gets its turn to work here, without
            // waiting. Its own messages are not taken from it. The empty entry ends the list.
            MP_waiting_sessions list[] = {{from.session(), OM_FALSE}, {}};
            mp_wait(list, from.workspace(), 0);
        }
        throw std::runtime_error("no message came");
    }

    // Returns the request as the agent received it, which is what respond() needs to answer it. A
    // failed EXPECT does not stop here, so a refused request also shows up as a message that never
    // came.
    Received send(Station& from, const Value& argument = kGet) {
        EXPECT_EQ(from.request(agent->address(), argument, MP_T_CONFIRMED, invokeId), MP_SUCCESS);
        return arrival(*agent, from);
    }

    // Has to match the name under which sessions make their directory, as tests change its mode
    // and put sockets of their own in it.
    std::string socketDirectory() const {
        return addresses.directory().path("cmip-" + std::to_string(geteuid()));
    }

    // Bind and connect have the same signature, so either can be passed. The address starts zeroed
    // and at most all but one of its octets are copied, so the path stays terminated; a longer one
    // is cut. The caller must close the descriptor.
    int rawSocket(decltype(&connect) attach, const std::string& leaf) const {
        sockaddr_un place{AF_UNIX, {}};
        (socketDirectory() + '/' + leaf).copy(place.sun_path, sizeof place.sun_path - 1);
        const int made = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(attach(made, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
        return made;
    }

    // Declared before the stations so that it is made before them and destroyed after them: their
    // sockets lie in its directory.
    PrivateAddresses addresses;
    std::optional<Station> agent{std::in_place, agentAddress()};
    Station manager;
    OM_sint32 invokeId = 0;
};

// The last destination is kept, to be found again at once; it must never serve another.
TEST_F(Session, ReportsGoEachToTheAddressItNames) {
    // Port 0 lets the system choose a free port; address() then gives the one that was chosen.
    Station other(agentAddress("127.0.0.1:0"));
    const Value here = agent->address();
    const Value there = other.address();
    const Value unusable = agentAddress("no port");
    // The order matters: a first use, a change, a repeat, a refusal, the same station again after
    // it, then back to the first. A null station marks the address that must be refused.
    const std::pair<Station*, const Value*> destinations[] = {
        {&*agent, &here}, {&other, &there}, {&other, &there}, {nullptr, &unusable},
        {&other, &there}, {&*agent, &here}, {&*agent, &here},
    };
    int serial = 0;
    for (const auto& [station, to] : destinations) {
        // A new event type each time, so an event left over from an earlier round cannot pass for
        // this one.
        const Value event = eventReportArgument(kObject, std::to_string(++serial));
        const MP_status status = manager.request(*to, event, MP_T_CONFIRMED, invokeId);
        if (!station) {
            EXPECT_EQ(status, MP_E_BAD_ADDRESS);
            continue;
        }
        ASSERT_EQ(status, MP_SUCCESS) << serial;
        EXPECT_EQ(arrival(*station, manager).object, event) << serial;
    }
}

TEST_F(Session, AnAddressIsBoundOnlyOnce) {
    const std::string inUse = "another application is already listening at this address";
    EXPECT_EQ(whyNotBound(agentAddress()),
              inUse + " (" + socketDirectory() + "/rfc1-Prs-CMIP: Address already in use)");
    const Station tcp(agentAddress("127.0.0.1:0"));
    EXPECT_THAT(whyNotBound(tcp.address()), testing::StartsWith(inUse + " (127.0.0.1:"));
    // The refused attempts must not have disturbed the agent that holds the address.
    EXPECT_EQ(send(manager).object, kGet);

    // Closing a bound socket leaves its file behind with nobody listening, and binding has to get
    // past that.
    close(rawSocket(bind, "stale-Prs-CMIP"));
    EXPECT_EQ(whyNotBound(address("stale")), "bound");
    EXPECT_EQ(whyNotBound(address("../x")), "bound");
    EXPECT_EQ(whyNotBound(address(std::string(64, '/'))), "bound");
    // Only the agent's own socket may be left. The search starts one level above the socket
    // directory, where a name like "../x" would end up if it were used as a path.
    EXPECT_EQ(addresses.directory().run("find . -type s | wc -l").out, "1\n");
}

TEST_F(Session, BadAddressesAreRefused) {
    // In turn: no port at all, no host, an empty port, one more than the highest port 65535, and a
    // letter after the digits.
    for (const char* network : {"nonsense", ":102", "127.0.0.1:", "127.0.0.1:65536", "[::1]:1x"}) {
        EXPECT_THAT(whyNotBound(agentAddress(network)), testing::HasSubstr("cannot be used"));
        EXPECT_EQ(manager.request(agentAddress(network), kGet, MP_T_CONFIRMED, invokeId),
                  MP_E_BAD_ADDRESS);
    }
    EXPECT_EQ(manager.request({}, kGet, MP_T_CONFIRMED, invokeId), MP_E_BAD_ADDRESS);
}

TEST_F(Session, ADirectoryThatOthersCanEnterIsNotUsed) {
    // Mode 711 lets others enter without listing. The agent was bound before the change, so only
    // the new bind and the new request meet it.
    addresses.directory().run("chmod 711 " + shellWord(socketDirectory()));
    EXPECT_THAT(whyNotBound(address("other")), testing::HasSubstr("not this user's alone"));
    EXPECT_EQ(manager.request(agentAddress(), kGet, MP_T_CONFIRMED, invokeId),
              MP_E_UNSAFE_DIRECTORY);
}

TEST_F(Session, AnUnboundSessionCanBeBoundAgain) {
    EXPECT_EQ(mp_unbind(agent->session()), MP_SUCCESS);
    MP_waiting_sessions list[] = {{agent->session(), OM_FALSE}, {}};
    EXPECT_EQ(mp_wait(list, agent->workspace(), 0), MP_INVALID_SESSION);
    EXPECT_EQ(mp_unbind(agent->session()), MP_INVALID_SESSION);

    // Holds the new binding, while the station still has the old, unbound session. Resetting it
    // must free the address, as the last check shows.
    xom::Handle again;
    EXPECT_EQ(mp_bind(agent->session(), agent->workspace(), xom::Out(again)), MP_SUCCESS);
    EXPECT_NE(whyNotBound(agentAddress()), "bound");
    again.reset();
    EXPECT_EQ(whyNotBound(agentAddress()), "bound");
}

TEST_F(Session, TheDescriptorIsReadableWhileMessagesWait) {
    // Makes the association and takes its first message, so that exactly the next three are
    // waiting.
    send(manager);
    for (int i = 0; i < 3; ++i)
        manager.request(agentAddress(), kGet, MP_T_CONFIRMED, invokeId);
    // One read from a socket can bring in several messages, after which the socket itself may look
    // empty. The descriptor must stay readable until the last of them has been received.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(isReadable(*agent));
        EXPECT_TRUE(agent->receive(0));
    }
    // At most one tick is left from the time when the association was made.
    if (isReadable(*agent, 1500)) {
        EXPECT_FALSE(agent->receive(0));
    }
    EXPECT_FALSE(isReadable(*agent));
}

TEST_F(Session, ABusyManagerDoesNotStarveAnother) {
    Station other;
    send(manager);
    send(other);
    for (int i = 0; i < 100; ++i)
        manager.request(agentAddress(), kGet, MP_T_CONFIRMED, invokeId);
    agent->receive(0);
    other.request(agentAddress(), kEvent, MP_T_CONFIRMED, invokeId);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int before = 0;
    // Once nothing is waiting, value() throws, so the loop ends even if the event never comes.
    while (agent->receive(0).value().primitive == MP_GET_IND)
        ++before;
    EXPECT_LE(before, 1);
}

TEST_F(Session, ALongSeriesOfLinkedRepliesArrivesInOrder) {
    constexpr int kReplies = 20'000;
    const Received get = send(manager);
    // Nothing is read by the manager during this loop, and both ends share a thread, so respond()
    // must queue what the socket does not take. Blocking here would never end.
    for (int i = 0; i < kReplies; ++i)
        ASSERT_EQ(agent->respond(get, linkedResult(integer(i))), MP_SUCCESS);
    // The operation is still open, and yet no reply is held back.
    for (int i = 0; i < kReplies; ++i)
        ASSERT_EQ(attributeOf(arrival(manager, *agent).object, "9"), integer(i));
    // A response without a value closes the series. After that the operation is gone, and the same
    // call is refused.
    EXPECT_EQ(agent->respond(get), MP_SUCCESS);
    EXPECT_EQ(arrival(manager, *agent).kind, MP_COMPLETED);
    EXPECT_EQ(agent->respond(get), MP_E_NO_SUCH_OPERATION);
}

TEST_F(Session, ABadResponseStillEndsTheOperation) {
    const Received get = send(manager);
    // The value announces five octets and has none. The next response, of the wrong class for a
    // get, is again called bad and not unknown, so this refused linked reply left the operation
    // open.
    EXPECT_EQ(agent->respond(get, linkedResult(encoded("30 05"))), MP_E_BAD_RESPONSE);
    EXPECT_EQ(agent->respond(get, object(XOM_ID(MP_C_CMIS_SET_RESULT))), MP_E_BAD_RESPONSE);
    EXPECT_EQ(arrival(manager, *agent).object, serviceError(MP_E_PROCESSING_FAILURE));
}

TEST_F(Session, RequestsToAnAbsentPeerFail) {
    // The station is destroyed at the end of this statement, which leaves a port where nobody
    // listens.
    const Value freePort = Station(managerAddress("127.0.0.1:0")).address();
    for (const Value& absent : {managerAddress(), freePort}) {
        MP_status status = agent->request(absent, kEvent, MP_T_CONFIRMED, invokeId);
        // A failure to connect may be known at once or only later, as a message, and either is
        // accepted. The manager is passed only because arrival() needs a second station to run.
        if (status == MP_SUCCESS)
            status = arrival(*agent, manager).status;
        EXPECT_EQ(status, MP_E_COMMUNICATIONS_PROBLEM);

        // The same address now has a listener, so the earlier failure must not be remembered
        // against it.
        Station late(absent);
        ASSERT_EQ(agent->request(absent, kEvent, MP_T_CONFIRMED, invokeId), MP_SUCCESS);
        EXPECT_EQ(arrival(late, *agent).object, kEvent);
        // The event is still unanswered, so losing the peer must produce a confirmation that
        // carries the failure and the invoke identifier of the request.
        mp_unbind(late.session());
        const Received failure = arrival(*agent, manager);
        EXPECT_EQ(failure.primitive, MP_EVENT_REPORT_CNF);
        EXPECT_EQ(failure.invokeId, invokeId);
        EXPECT_EQ(failure.status, MP_E_COMMUNICATIONS_PROBLEM);
    }
}

TEST_F(Session, AWrongSelectorFailsTheRequest) {
    agent.emplace(agentAddress("127.0.0.1:0"));
    // The network address is right and only the selector is wrong, so the connection is made and
    // the request accepted; the failure can come only as a message.
    const Value wrong = address("other", agent->address()[MP_N_ADDRESSES].octets);
    ASSERT_EQ(manager.request(wrong, kGet, MP_T_CONFIRMED, invokeId), MP_SUCCESS);
    EXPECT_EQ(arrival(manager, *agent).status, MP_E_COMMUNICATIONS_PROBLEM);
}

TEST_F(Session, AnsweringAManagerThatHasGoneIsHarmless) {
    const Received get = send(manager);
    mp_unbind(manager.session());
    agent->respond(get, linkedResult(null())); // Into a closed socket.
    // Nothing is expected, but the call lets the agent notice that the connection is gone. Only
    // then is the operation unknown to it.
    EXPECT_FALSE(agent->receive(50));
    EXPECT_EQ(agent->respond(get), MP_E_NO_SUCH_OPERATION);
}

TEST_F(Session, UnbindingSendsWhatIsQueued) {
    std::optional<Received> event;
    // Runs in its own thread so that the agent can read while mp_unbind is at work. Until the
    // join, the agent and event belong to this thread alone.
    std::jthread receiver([&] { event = agent->receive(60'000); });
    manager.request(agentAddress(), kEvent, MP_T_NON_CONFIRMED, invokeId);
    mp_unbind(manager.session());
    receiver.join();
    EXPECT_EQ(event.value().object, kEvent);
}

// The manager that has associated keeps its place; of the others, the oldest give way.
TEST_F(Session, CallersBeyondTheLimitDisplaceTheOldestAndRubbishEndsOnlyItsOwnAssociation) {
    // The manager takes one place and 255 callers can stay beside it, so of 300 callers the first
    // 45 have to go.
    constexpr std::size_t kCallers = 300, kDisplaced = kCallers - 255;
    agent->respond(send(manager));
    std::vector<int> callers;
    char octet = 0;
    // A read gives 0 once the other end has closed. On an open but silent connection it gives -1
    // at once, because it does not wait.
    const auto isDropped = [&](int caller) { return recv(caller, &octet, 1, MSG_DONTWAIT) == 0; };
    while (callers.size() < kCallers) {
        callers.push_back(rawSocket(connect, "rfc1-Prs-CMIP"));
        agent->receive(0);
    }
    EXPECT_EQ(std::count_if(callers.begin(), callers.end(), isDropped), kDisplaced);
    EXPECT_TRUE(isDropped(callers[kDisplaced - 1]));

    // The oldest caller that was kept, at index 45. Its rubbish must cost it its own connection,
    // but not the next caller's or the manager's.
    const int first = callers[kDisplaced];
    ASSERT_EQ(write(first, "GET / HTTP/1.0\n", 15), 15);
    agent->receive(0);
    EXPECT_TRUE(isDropped(first));
    EXPECT_FALSE(isDropped(callers[kDisplaced + 1]));
    EXPECT_EQ(send(manager).object, kGet);
    for (const int caller : callers)
        close(caller);
}

TEST_F(Session, TheTestManagerCollectsAnswersAndEvents) {
    // The client calls the pump while it waits, so the agent can answer from the same thread.
    // Checking for MP_INCOMING keeps it from responding to the confirmation of its own event. The
    // error comes last because it ends the operation.
    Manager client({.pump = [&] {
        const auto message = agent->receive(0);
        if (message && message->kind == MP_INCOMING) {
            agent->request(managerAddress(), kEvent, MP_T_CONFIRMED, invokeId);
            agent->respond(*message, linkedResult(integer(1)));
            agent->respond(*message, serviceError(MP_E_INVALID_SCOPE, wholeSubtree()));
        }
    }});
    const Answer answer = client.get(kObject);
    EXPECT_EQ(attributeOf(answer.linked.at(0), "9"), integer(1));
    EXPECT_EQ(answer.error, MP_E_INVALID_SCOPE);
    // The detail that came with the error is handed over as the result.
    EXPECT_EQ(answer.result, wholeSubtree());
    EXPECT_EQ(client.takeEvents().size(), 1U);
}

} // namespace
