// What one peer can cost the others. All ends run in this thread, so none may wait for another.
#include "platform/xmp/endpoint.h"
#include "tests/support/manager/manager.h"
#include "tests/support/sends.h"

#include <gmock/gmock.h>

#include <poll.h>

using namespace test;

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;
// Bounds the loops that poll with a zero wait, so that a message that doesn't come ends in a
// failed check and not in a test that hangs.
constexpr int kPatience = 100'000; // Rounds.

const Selection kObject{"7", name({})};
const Value kMegabyteValue = text(OM_S_OCTET_STRING, std::string(kMegabyte, 'x'));

// Puts the value under attribute 9 of a get result and that result into a linked reply, so one
// reply carries the whole value and leaves the get open for more.
Value linkedResult(const Value& value) {
    const Value result =
        object(XOM_ID(MP_C_CMIS_GET_RESULT), {{MP_ATTRIBUTE_LIST, attributeList({{"9", value}})}});
    return object(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT), {{MP_GET_RESULT, result}});
}

// Built once because it serves twice: the fixture sends it as large, and take() compares what
// arrives with it, so a damaged or shortened megabyte isn't counted.
const Value kMegabyteReply = linkedResult(kMegabyteValue);

// Holds the endpoint under test as agent and the managers that talk to it. Nothing moves by
// itself: a test must give the agent turns with wait() and the managers turns with receive(). The
// agent is empty until start(), which has to come before any other use of it.
class Peers : public testing::Test {
protected:
    static xmp::Address addressOf(const Value& address) {
        // The Public temporary lives until the end of this statement, so the object is still there
        // while it is read. An address that can't be read throws from value() and fails the test.
        return xmp::readAddress(Public(address).object()).value();
    }

    void start(std::size_t memory = xmp::kMemoryBudget) {
        agent.emplace(addressOf(agentAddress()), xmp::Limits{.memory = memory});
    }

    // The agent's identifier for it.
    OM_sint32 getFrom(Station& manager) {
        // This is the number the manager's side gives its request. It is dropped, because replies
        // need the number under which the agent knows the same get.
        OM_sint32 invokeId = 0;
        manager.request(agentAddress(), getArgument(kObject), MP_T_CONFIRMED, invokeId);
        // Both ends have to move in turn: the manager can't finish associating, and so can't get
        // its request through, unless the agent runs in between. The loop ends once the agent
        // reports something to receive.
        for (int round = 0; round < kPatience && !agent->wait(0); ++round)
            manager.receive(0);
        // If the rounds ran out and nothing is there, value() throws, so a test doesn't go on with
        // a made-up identifier.
        return agent->receive().value().invokeId;
    }

    bool reply(OM_sint32 get) { return reply(get, large); }
    bool reply(OM_sint32 get, Public& with) {
        // Anything but success counts as false. The tests use this to learn that the peer behind
        // the get has been dropped.
        return agent->respond(MP_GET_IND, with.object(), get) == MP_SUCCESS;
    }

    // How many of the messages that are due arrive, with a megabyte in each.
    int take(Station& manager, int due) {
        int taken = 0;
        for (int round = 0; round < kPatience && taken < due; ++round) {
            // This turn lets the agent write more of what it has queued. Without it only what had
            // already left the agent could arrive.
            agent->wait(0);
            const auto message = manager.receive(0);
            // A message of another kind is read but not counted. The first operand guards the
            // others, so no object is looked at when nothing came.
            taken += message && (message->object == kMegabyteReply ||
                                 message->object[MP_EVENT_INFO] == kMegabyteValue);
        }
        return taken;
    }

    // Converted once for the whole test, as the same replies are sent many times. The small one
    // has the same shape with a null value, so it tests whether a peer still takes replies while
    // adding little to its queue.
    Public large{kMegabyteReply}, small{linkedResult(null())};
    PrivateAddresses addresses;
    // The first station has the address that event reports are sent to. The second is given none
    // and is reached only over the association it opens itself.
    Station first{managerAddress()}, second;
    std::optional<xmp::Endpoint> agent;
};

// Two managers get the same 80 megabyte replies. One reads up to two messages for each reply
// queued and must get them all; the other reads nothing and must lose its association, without
// harm to a third that comes later.
TEST_F(Peers, OneThatStopsReadingIsDroppedAndOneThatReadsSlowlyIsNot) {
    constexpr int kReplies = 80;
    start();
    const OM_sint32 slow = getFrom(first), stalled = getFrom(second);
    int taken = 0;
    const auto readALittle = [&] {
        // A zero wait returns at once when nothing is complete, so this adds nothing, one or two
        // and doesn't hold up the agent.
        for (int i = 0; i < 2; ++i)
            taken += first.receive(0).has_value();
    };
    for (int i = 0; i < kReplies; ++i) {
        ASSERT_TRUE(reply(slow));
        // The result is ignored on purpose: at some point in the loop the stalled peer may already
        // be dropped, and either outcome is allowed until the check further down.
        reply(stalled);
        readALittle();
    }
    Station newcomer;
    // The newcomer associates and is answered while the stalled peer's replies may still be
    // queued, so one peer's backlog doesn't shut out others.
    EXPECT_TRUE(reply(getFrom(newcomer)));
    EXPECT_EQ(take(newcomer, 1), 1);

    // The reply in the condition is the probe: the loop ends as soon as it is refused. The slow
    // manager goes on reading meanwhile, so that it isn't taken for a stalled one. 300 rounds are
    // the limit if the refusal doesn't come.
    for (int round = 0; round < 300 && reply(stalled, small); ++round) {
        readALittle();
        agent->wait(100);
    }
    EXPECT_FALSE(reply(stalled, small));
    // What was read during the loops and what is still to come must add up to 80, so nothing was
    // lost for the slow reader. The taken inside take() is its own variable, so the order of
    // evaluation doesn't matter.
    EXPECT_EQ(taken + take(first, kReplies - taken), kReplies);
}

TEST_F(Peers, WhenTooMuchIsQueuedTheOneFurthestBehindIsDropped) {
    // The first eight replies go to the hoarder and the next four to the other: 12 megabytes
    // against a budget of 10. The overflow comes while the other is being answered, yet its
    // replies succeed, because room is made by dropping the one with more queued.
    start(10 * kMegabyte);
    const OM_sint32 hoarder = getFrom(first), modest = getFrom(second);
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(reply(i < 8 ? hoarder : modest));
    EXPECT_FALSE(reply(hoarder));
    EXPECT_EQ(take(second, 4), 4);

    // What the buffers take beyond the replies counts too.
    int accepted = 0;
    // The cap of 20 ends the loop if no limit takes effect, and the upper bound below then fails.
    // With a budget of ten megabytes no more than ten such replies may be accepted, and fewer than
    // eight would mean that too much is charged for them.
    while (accepted < 20 && reply(modest))
        ++accepted;
    EXPECT_THAT(accepted, testing::AllOf(testing::Ge(8), testing::Le(10)));
}

// The agent gets no turn between the reports, so they stay queued. The fifth is refused although
// five megabytes are far below the budget of 16: reports meet a limit before the whole budget is
// used. The four before it must still arrive, after which there is room again.
TEST_F(Peers, EventsThatPileUpAreRefusedAndTheEarlierOnesKept) {
    start(16 * kMegabyte);
    Public event(eventReportArgument(kObject, "1", kMegabyteValue));
    const auto report = [&] {
        OM_sint32 invokeId = 0;
        return agent->request(addressOf(managerAddress()),
                              xmp::cmip::operationFor(MP_EVENT_REPORT_IND, MP_T_NON_CONFIRMED),
                              event.object(), invokeId);
    };
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(report(), MP_SUCCESS);
    EXPECT_EQ(report(), MP_INSUFFICIENT_RESOURCES);
    EXPECT_EQ(take(first, 4), 4);
    EXPECT_EQ(report(), MP_SUCCESS);
}

TEST_F(Peers, AReportAfterItsManagerHasGoneAndComeBackTakesTheNewLink) {
    start();
    const Value at = address("relay");
    Public event(eventReportArgument(kObject, "1"));
    const auto reportTo = [&](Station& manager) {
        OM_sint32 invokeId = 0;
        const auto status = agent->request(
            addressOf(at), xmp::cmip::operationFor(MP_EVENT_REPORT_IND, MP_T_NON_CONFIRMED),
            event.object(), invokeId);
        std::optional<Received> message;
        // A manager that isn't there yet has to be connected to first, which takes several turns
        // of both ends, so one wait wouldn't do.
        for (int round = 0; round < kPatience && !message; ++round) {
            agent->wait(0);
            message = manager.receive(0);
        }
        return status == MP_SUCCESS && message.has_value();
    };
    for (int time = 0; time < 2; ++time) {
        // The optional lets the manager go at a chosen moment, and the second pass puts a new one
        // at the same address.
        std::optional<Station> manager(std::in_place, at);
        // The first report of each pass has to open a link, and the second finds one in place.
        // Both must arrive, also in the second pass, where the agent had a link to the earlier
        // manager.
        EXPECT_TRUE(reportTo(*manager) && reportTo(*manager)) << time;
        manager.reset();
        // Gives the agent turns in which to notice that the manager has gone, before the next pass
        // reports to the same address.
        for (int round = 0; round < 100; ++round)
            agent->wait(0);
    }
}

// Replies, linked replies and event reports: what a hold queues for each association leaves in one
// write when it ends, and a wait meanwhile takes only what has been read.
TEST_F(Peers, WhatAHoldQueuesLeavesInOneWriteForEachPeerWhenItEnds) {
    constexpr int kEach = 3;
    start();
    Public event(eventReportArgument(kObject, "1"));
    const auto report = [&] {
        OM_sint32 invokeId = 0;
        return agent->request(addressOf(managerAddress()),
                              xmp::cmip::operationFor(MP_EVENT_REPORT_IND, MP_T_NON_CONFIRMED),
                              event.object(), invokeId);
    };
    // The association that reports take is made before.
    ASSERT_EQ(report(), MP_SUCCESS);
    // The report must have arrived before sends are counted, or the opening of its association
    // would add writes of its own.
    for (int round = 0; round < kPatience && !first.receive(0); ++round)
        agent->wait(0);
    // Two gets share the first manager's association and one uses the second's. With the
    // association made for reports that is three, though only two managers take part.
    const OM_sint32 linked = getFrom(first), single = getFrom(first), other = getFrom(second);
    OM_sint32 unread = 0;
    // Sent but not yet read by the agent, so that there is something a wait could take during the
    // hold.
    first.request(agentAddress(), getArgument(kObject), MP_T_CONFIRMED, unread);

    const std::size_t before = sendsSoFar();
    agent->holdOutput(true);
    for (int i = 0; i < kEach; ++i) {
        ASSERT_TRUE(reply(linked, small));
        ASSERT_EQ(report(), MP_SUCCESS);
    }
    // A null object closes each get with an empty result, so these three add a message each to
    // what is queued.
    for (const OM_sint32 get : {linked, single, other})
        ASSERT_EQ(agent->respond(MP_GET_IND, nullptr, get), MP_SUCCESS);
    EXPECT_FALSE(agent->wait(1000));
    EXPECT_EQ(sendsSoFar(), before);
    agent->holdOutput(false);
    // Three linked replies, three reports and three final results make nine messages, but they
    // leave in three writes, one for each association.
    EXPECT_EQ(sendsSoFar(), before + 3);

    int came = 0;
    for (int round = 0; round < kPatience && came < 2 * kEach + 3; ++round) {
        agent->wait(0);
        came += first.receive(0).has_value() + second.receive(0).has_value();
    }
    EXPECT_EQ(came, 2 * kEach + 3);
    // The get that was left unread during the hold is delivered now.
    EXPECT_EQ(agent->receive().value().primitive, MP_GET_IND);
}

TEST_F(Peers, ConfirmationsDoNotQueueBehindTheRequestsOfOthers) {
    constexpr int kEach = 20;
    start();
    // Opens the second manager's association and takes its get out of the way, so that its later
    // requests need no opening and the count at the end starts from nothing.
    getFrom(second);
    Public event(eventReportArgument(kObject, "1"));
    const auto& report = xmp::cmip::operationFor(MP_EVENT_REPORT_IND, MP_T_CONFIRMED);
    OM_sint32 invokeId = 0;
    for (int i = 0; i < kEach; ++i)
        agent->request(addressOf(managerAddress()), report, event.object(), invokeId);
    std::vector<Received> reports;
    for (int round = 0; round < kPatience && reports.size() < kEach; ++round) {
        agent->wait(0);
        if (const auto message = first.receive(0))
            reports.push_back(*message);
    }
    // Each confirmation is followed by a get from the other manager, so 20 of each compete for the
    // agent's attention.
    for (const Received& each : reports) {
        first.respond(each);
        second.request(agentAddress(), getArgument(kObject), MP_T_CONFIRMED, invokeId);
    }

    int confirmations = 0;
    // Takes 21 messages out of 40. All 20 confirmations must be among them, so at most one get may
    // come ahead; in plain order of arrival about half would be gets.
    for (int i = 0; i <= kEach; ++i)
        confirmations += agent->receive().value().kind == MP_COMPLETED;
    EXPECT_EQ(confirmations, kEach);
}

TEST_F(Peers, OneThatConfirmsNothingIsSentNoMoreConfirmedReports) {
    // The 2 is how many confirmed requests may await an answer from one peer. The third to the
    // same peer is refused, while another peer has its own count and reports without confirmation
    // aren't counted.
    xmp::Exchange exchange(2);
    xmp::Peer silent(xmp::Association({}, {})), other(xmp::Association({}, {}));
    Public event(eventReportArgument(kObject, "1"));
    const auto report = [&](xmp::Peer& to, OM_sint mode = MP_T_CONFIRMED) {
        OM_sint32 invokeId = 0;
        const auto& operation = xmp::cmip::operationFor(MP_EVENT_REPORT_IND, mode);
        return exchange.request(to, operation, event.object(), invokeId) == MP_SUCCESS;
    };
    EXPECT_TRUE(report(silent) && report(silent));
    EXPECT_FALSE(report(silent));
    EXPECT_TRUE(report(silent, MP_T_NON_CONFIRMED) && report(other));
    // An empty result for invocation 1. It ends one of the two that were awaited, so one more
    // report is accepted.
    exchange.receive(silent, "\xa2\3\2\1\1");
    EXPECT_TRUE(report(silent));

    exchange.forget(silent);
    // One message is the confirmation received above. The other two are the ends of the reports
    // still awaited when the peer was forgotten. The other peer's report stays awaited.
    EXPECT_EQ(exchange.messages().size(), 3u);
    EXPECT_EQ(other.awaited.size(), 1u);
}

// A peer that goes is forgotten by the indications that it left queued, and by no other's.
TEST_F(Peers, OneThatGoesIsForgottenByItsQueuedIndicationsAlone) {
    ber::Writer writer;
    ASSERT_TRUE(xmp::encodeObject(XMP_CLASS(MP_C_CMIS_GET_ARGUMENT),
                                  Public(getArgument(kObject)).object(), writer));
    xmp::rose::wrapInvoke(writer, 1, 3);
    xmp::Exchange exchange;
    xmp::Peer gone(xmp::Association({}, {})), staying(xmp::Association({}, {}));
    // Both peers send the same invocation, so the two indications differ only in where they came
    // from.
    for (xmp::Peer* peer : {&gone, &staying})
        exchange.receive(*peer, writer.bytes());
    exchange.forget(gone);
    exchange.receive(gone, writer.bytes()); // As if it were another with the same place.
    ASSERT_EQ(exchange.messages().size(), 3u);
    std::optional<xmp::Message> taken;
    // The indication from before the forgetting has lost its peer, while the later one from the
    // same place keeps it. The cast gives the list one element type, which a bare nullptr would
    // prevent.
    for (const xmp::Peer* from : {static_cast<xmp::Peer*>(nullptr), &staying, &gone}) {
        exchange.take(taken);
        EXPECT_EQ(taken->from, from);
    }
    EXPECT_EQ(gone.queued + staying.queued, 0u);
}

// Each attribute of an answer takes its identifier and four octets more, here 21 more than the
// arcs of the stem. A get names a thousand at most.
TEST_F(Peers, AGetWhoseAnswerCouldNotBeSentIsRefusedBeforeItIsDecoded) {
    // With 1000 attributes the answer takes about 1000 * (8300 + 21) = 8,321,000 octets in the
    // first case and 8,421,000 in the second. The limit for one APDU lies between them.
    const struct {
        int arcs;
        bool delivered;
    } cases[] = {{8'300, true}, {8'400, false}};
    constexpr int attributes = 1000;
    for (const auto& [arcs, delivered] : cases) {
        SCOPED_TRACE(arcs);
        std::string stem = "1.3.6.1.4.1.32473.7.7";
        for (int i = 0; i < arcs; ++i)
            stem += ".1";
        std::vector<std::string> ids;
        // The last arcs run from 20,000 to 20,999 and take three octets each, so all identifiers
        // have the same length and the sum above holds.
        for (int i = 0; i < attributes; ++i)
            ids.push_back(stem + '.' + std::to_string(20'000 + i));
        ber::Writer writer;
        ASSERT_TRUE(xmp::encodeObject(XMP_CLASS(MP_C_CMIS_GET_ARGUMENT),
                                      Public(getArgument(kObject, ids)).object(), writer));
        xmp::rose::wrapInvoke(writer, 1, 3);
        xmp::Exchange exchange;
        xmp::Peer manager(xmp::Association({}, {}));
        // A new association may have output waiting already, so the check below looks for a change
        // and not for a backlog of zero.
        const std::size_t before = manager.association.backlog();
        exchange.receive(manager, writer.bytes());
        EXPECT_EQ(exchange.messages().size(), delivered ? 1u : 0u);
        // Else a complexityLimitation waits for the association to open.
        EXPECT_EQ(manager.association.backlog() != before, !delivered);
    }
}

TEST_F(Peers, ApdusThatBringNoMessageDoNotHoldUpAnother) {
    start();
    getFrom(first);
    const xmp::Address there = addressOf(agentAddress());
    // An association driven by hand over a plain socket, because the test needs to send a unit
    // that a Station wouldn't make.
    xmp::Association flooder({}, there.selectors);
    const xmp::FileDescriptor socket = xmp::connectTo(there).socket;
    for (int round = 0; round < kPatience && !flooder.isOpen(); ++round) {
        xmp::writeFrom(socket, flooder.output());
        agent->wait(0);
        xmp::readInto(socket, flooder.input());
        // Called for its effect: it takes in the answer to the opening. No APDU is expected yet,
        // so the result is dropped.
        flooder.nextApdu();
    }

    // One unit of many rejects, and a cancel-get after them.
    const auto valueOf = [](const std::string& apdu) {
        // Both lengths are single octets, so the APDU must stay short. The 5 counts the three
        // octets of the context identifier and the two of the inner header: for a reject of two
        // octets the outer length is 7.
        return std::string{0x30, char(5 + apdu.size()), 2, 1, 3, '\xa0', char(apdu.size())} + apdu;
    };
    ber::Writer unit;
    // The writer puts each piece in front of those already there. So the cancel-get, which is to
    // come last, is written first, and the data prefix is written last.
    unit.raw(valueOf("\xa1\x09\2\1\1\2\1\x0a\2\1\1"));
    for (int i = 0; i < 3400; ++i)
        unit.raw(valueOf({"\xa4\0", 2}));
    unit.wrap(ber::constructed(ber::application(1)), 0);
    unit.raw(xmp::session::kDataPrefix);
    xmp::transport::appendData(flooder.output(), unit.bytes(), xmp::transport::kProposedSize);
    xmp::writeFrom(socket, flooder.output());

    // A turn that finds only rejects ends without a message, though the unit isn't used up. The
    // descriptor must then still poll as readable, or a caller that sleeps on it would miss the
    // rest.
    EXPECT_FALSE(agent->wait(0));
    pollfd descriptor{agent->fileDescriptor(), POLLIN, 0};
    EXPECT_EQ(poll(&descriptor, 1, 0), 1);
    OM_sint32 invokeId = 0;
    first.request(agentAddress(), getArgument(kObject), MP_T_CONFIRMED, invokeId);
    // The get was sent after the whole flood and is still delivered before the cancel-get at the
    // flood's end.
    for (const OM_sint expected : {MP_GET_IND, MP_CANCEL_GET_IND}) {
        ASSERT_TRUE(agent->wait(60'000));
        EXPECT_EQ(agent->receive()->primitive, expected);
    }
}

} // namespace

TEST(Addresses, TheLastAddressReadServesOnlyWhileItsOctetsAreTheSame) {
    const Value sessionless = object(XOM_ID(MP_C_PRESENTATION_ADDRESS),
                                     {{MP_N_ADDRESSES, text(OM_S_OCTET_STRING, "")},
                                      {MP_P_SELECTOR, text(OM_S_OCTET_STRING, "rfc1")},
                                      {MP_T_SELECTOR, text(OM_S_OCTET_STRING, "CMIP")}});
    const Value wrongClass =
        object(XOM_ID(MP_C_CONTEXT), {{MP_N_ADDRESSES, text(OM_S_OCTET_STRING, "")},
                                      {MP_P_SELECTOR, text(OM_S_OCTET_STRING, "rfc1")},
                                      {MP_S_SELECTOR, text(OM_S_OCTET_STRING, "Prs")},
                                      {MP_T_SELECTOR, text(OM_S_OCTET_STRING, "CMIP")}});
    // Each differs from the one before in one part, and some come back.
    const std::vector<Value> addresses = {
        agentAddress("127.0.0.1:102"),
        agentAddress("127.0.0.1:102"),
        agentAddress("127.0.0.1:103"),
        agentAddress("[::1]:103"),
        address("mgr", "[::1]:103"),
        address("mgr"),
        agentAddress(),
        sessionless,
        agentAddress(),
        wrongClass,
        agentAddress("127.0.0.1:"),
        agentAddress(),
    };
    // One reader serves the whole list, since what it remembers from the address before is what is
    // tested. readAddress() starts afresh each time and gives the answer to compare with.
    xmp::AddressReader reader;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        Public given(addresses[i]);
        const std::optional<xmp::Address> expected = xmp::readAddress(given.object());
        const xmp::Address* read = reader.read(given.object());
        // An address that can't be read must give null, even right after one that could, and must
        // not bring back the earlier result.
        ASSERT_EQ(read != nullptr, expected.has_value()) << i;
        if (read) {
            EXPECT_EQ(*read, *expected) << i;
        }
    }
}
