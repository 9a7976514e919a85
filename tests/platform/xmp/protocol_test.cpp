// The layers without sockets, against octets as another stack would send them.
#include "platform/ber/reader.h"
#include "platform/xmp/codec.h"
#include "platform/xmp/exchange.h"
#include "tests/support/hex.h"
#include "tests/support/manager/cmis.h"

#include <gmock/gmock.h>

#include <regex>

using namespace test;
using testing::HasSubstr;

namespace {

// The same three letters stand in the opening as 50, 53 and 54, so an unchanged opening is
// addressed to this end.
const xmp::Selectors kOwn{"P", "S", "T"};

// Segments of 128 octets.
const std::string kConnectRequest = "03 00 00 11 0C E0 00 00 12 34 00 C0 01 07 C2 01 54";

// Three contexts, of which the first is unknown; ACSE is 5 and CMIP 7. Lengths are indefinite.
const std::string kConnectParameters = "05 06 13 01 00 16 01 02 14 02 00 02 34 01 53";
// Tests change pieces of this by searching for them, and only the first match is changed. A piece
// must therefore carry enough of its surroundings to be found in the right context.
const std::string kConnectPpdu =
    "31 80 A0 03 80 01 01 A2 80 82 01 50 A4 80 "
    "30 0F 02 01 03 06 04 59 00 01 01 30 04 06 02 51 01 "
    "30 0F 02 01 05 06 04 52 01 00 01 30 04 06 02 51 01 "
    "30 0F 02 01 07 06 04 59 01 01 04 30 04 06 02 51 01 00 00 "
    "61 80 30 80 02 01 05 A0 80 60 08 A1 06 06 04 59 00 00 02 00 00 00 00 00 00 00 00 00 00";

const std::string kGetArgument = "30 05 81 01 07 A2 00";

// Puts the code and a length of one octet before the content. Where BER reads the length, the
// content may have 127 octets at most, as 80 stands for the indefinite form.
std::string sized(const std::string& code, const std::string& hex) {
    const char size = static_cast<char>(fromHex(hex).size());
    return code + ' ' + toHex(&size, 1) + ' ' + hex;
}

// Cuts the unit into segments of 128 octets, the size that the connect request above asks for, so
// expected answers can be built with it as well as input.
std::string packet(const std::string& unit) {
    xmp::Queue output;
    xmp::transport::appendData(output, fromHex(unit), 128);
    return toHex(output.bytes());
}

// Changes the first match only. An empty piece leaves the text as it is; a piece that doesn't
// occur makes replace() throw, so a mistyped case can't pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return from.empty() ? text : text.replace(text.find(from), from.size(), to);
}

// The opening of an association, with one piece of it changed.
std::string opening(const std::string& from = "", const std::string& to = "") {
    // The lengths are worked out before the piece is changed, so a replacement must have as many
    // octets as what it replaces.
    const std::string connect = sized("0D", kConnectParameters + sized(" C1", kConnectPpdu));
    // The connect request is searched first and the rest only if the piece isn't there. An empty
    // piece is found at once, which gives the unchanged opening.
    if (kConnectRequest.find(from) != std::string::npos)
        return replaced(kConnectRequest, from, to) + packet(connect);
    return kConnectRequest + packet(replaced(connect, from, to));
}

// Wraps an APDU as data of context 7, which is CMIP's in the opening above.
std::string value(const std::string& apdu) {
    return sized("30", "02 01 07 " + sized("A0", apdu));
}

std::string data(const std::string& values) {
    return packet("01 00 01 00 " + sized("61", values));
}

std::string get(const std::string& invokeId) {
    return sized("A1", "02 01 " + invokeId + " 02 01 03 " + kGetArgument);
}

// Joins an Exchange to associations that have no sockets: a test puts octets into a peer's input,
// and the exchange turns the APDUs into messages and writes answers to the peer's output.
class Protocol : public testing::Test {
protected:
    ~Protocol() override { mp_shutdown(workspace); }

    // Octet by octet, as a network may deliver them. Returns what is sent back.
    std::string feed(xmp::Peer& to, const std::string& hex) {
        // APDUs are asked for after every octet, so each layer has to cope with a unit cut off at
        // any point. The inner loop is needed because one octet may complete a unit that holds
        // several.
        for (const char octet : fromHex(hex)) {
            to.association.input().append({&octet, 1});
            while (const auto apdu = to.association.nextApdu())
                exchange.receive(to, *apdu);
        }
        return sent(to);
    }

    static std::string sent(xmp::Peer& by) {
        // Output is cleared once read, so each call gives only what was written since the last. A
        // test that isn't interested in some output must still call this, or the next comparison
        // would include it.
        const std::string hex = toHex(by.association.output().bytes());
        by.association.output().clear();
        return hex;
    }

    xmp::Peer& caller() {
        // The list keeps references valid when more peers are added, which tests that hold several
        // callers at once rely on.
        xmp::Peer& made = peers.emplace_back(xmp::Association(kOwn));
        feed(made, opening());
        return made;
    }

    xmp::Message take() {
        // Gives the oldest message, and at() throws when there is none. The message is moved out
        // before its place in the queue goes.
        xmp::Message message = std::move(exchange.messages().at(0));
        exchange.messages().pop_front();
        return message;
    }

    OM_sint32 requestGet(xmp::Peer& to) {
        OM_sint32 invokeId = 0;
        exchange.request(to, xmp::cmip::operationFor(MP_GET_IND, MP_T_CONFIRMED),
                         Public(getArgument({"7", name({})})).object(), invokeId);
        // The request itself is discarded. The test only needs its identifier, to make up answers
        // to it.
        sent(to);
        return invokeId;
    }

    OM_workspace workspace = mp_initialize();
    xmp::Exchange exchange;
    std::list<xmp::Peer> peers;
};

TEST_F(Protocol, AnotherStackAssociatesAndReleases) {
    xmp::Peer peer{xmp::Association(kOwn)};
    const std::string answer = feed(peer, opening());
    // The 12 34 of the connect request comes back as the reference, and C0 01 07 repeats the
    // segment size that was asked for.
    EXPECT_THAT(answer, testing::StartsWith("03 00 00 0E 09 D0 12 34 00 01 00 C0 01 07"));
    // One result for each context, in the order offered: the unknown one is refused and the other
    // two accepted. The length 1A is 26: 8 octets for the refusal and 9 for each acceptance.
    EXPECT_THAT(answer, HasSubstr("A5 1A 30 06 80 01 02 82 01 01 30 07 80 01 00 81 02 51 01"));
    ASSERT_TRUE(peer.association.isOpen());

    feed(peer, data(value(get("01")) + value(get("02"))));
    ASSERT_EQ(exchange.messages().size(), 2U);
    // The first get is left unanswered and the second answered, so the 02 in the reply shows that
    // the answer follows its own request and not the order of arrival.
    take();
    exchange.respond(take().invokeId, nullptr);
    EXPECT_EQ(sent(peer), data(value("A2 03 02 01 02")));

    // The session's finish is answered with a disconnect that carries the release response, and
    // then the association counts as closed.
    EXPECT_EQ(feed(peer, packet("09 00")),
              packet("0A 10 C1 0E 61 0C 30 0A 02 01 05 A0 05 63 03 80 01 00"));
    EXPECT_TRUE(peer.association.isClosed());
}

TEST_F(Protocol, EachLayerRefusesWhatIsNotForIt) {
    const struct {
        // Each case changes a single octet of the opening, so all lengths stay right and only the
        // layer in question has a reason to refuse. In the case without BER, the leading 04 picks
        // out the CMIP context, since the other two have the same transfer syntax.
        const char *what, *from, *to, *refusal;
    } cases[] = {
        {"transport selector", "C2 01 54", "C2 01 55", "06 80 12 34 00 01 03"},
        {"session selector", "34 01 53", "34 01 54", "0C 06 11 01 01 32 01 81"},
        {"half duplex", "14 02 00 02", "14 02 00 01", "32 01 86"},
        {"presentation selector", "82 01 50", "82 01 51", "32 06 02 30 03 8A 01 03"},
        {"mode", "80 01 01 A2", "80 01 00 A2", "30 03 8A 01 00"},
        {"no CMIP", "59 01 01 04", "59 01 01 05", "A2 03 02 01 01 A3 05 A1 03 02 01 01"},
        {"no BER", "04 30 04 06 02 51 01", "04 30 04 06 02 51 02", "80 01 02 82 01 02"},
        {"application context", "59 00 00 02", "59 00 00 03", "A3 05 A1 03 02 01 02"},
    };
    for (const auto& each : cases) {
        xmp::Peer peer{xmp::Association(kOwn)};
        EXPECT_THAT(feed(peer, opening(each.from, each.to)), HasSubstr(each.refusal)) << each.what;
        EXPECT_TRUE(peer.association.isClosed()) << each.what;
    }
}

TEST_F(Protocol, AMalformedLowerLayerAbortsTheAssociation) {
    // Among these are a packet whose length of 2 is less than its own header of 4 octets, and data
    // for context 9, which the opening didn't offer.
    for (const std::string& hex : {
             std::string("47 45 54 20"),
             std::string("03 00 00 02"),
             std::string("03 00 00 07 09 F0 80"),
             packet("01 05 01 00"),
             packet("01 00 01 00 40 00"),
             data(sized("30", "02 01 09 " + sized("A0", get("01")))),
             packet("0D 00"),
         }) {
        xmp::Peer& peer = caller();
        // A good get follows each bad piece. It must not be delivered once the association is
        // aborted, which the check after the loop confirms for all cases.
        EXPECT_THAT(feed(peer, hex + data(value(get("01")))), HasSubstr("64 03 80 01 00")) << hex;
        EXPECT_TRUE(peer.association.isClosed()) << hex;
    }
    EXPECT_TRUE(exchange.messages().empty());
}

// Most units come in one form, which is read in one pass; every other form that the layers allow
// must come to the same request.
TEST_F(Protocol, EveryFormOfAUnitGivesTheSameRequest) {
    // Turns a length such as 0E into 82 00 0E. Where forms are nested the inner one is made first,
    // so that the outer length counts its two extra octets.
    const auto longForm = [](const std::string& code, const std::string& hex) {
        return replaced(sized(code, hex), code + ' ', code + " 82 00 ");
    };
    // The packet length includes the four octets of its own header, hence the 4.
    const auto tpkt = [](const std::string& tpdu) {
        const char size = static_cast<char>(4 + fromHex(tpdu).size());
        return "03 00 00 " + toHex(&size, 1) + ' ' + tpdu;
    };
    const std::string invoke = "02 01 01 02 01 03 " + kGetArgument;
    const std::string usual = sized("A1", invoke);
    const std::string inContext = "02 01 07 " + sized("A0", usual);
    const std::string unit = "01 00 01 00 " + sized("61", value(usual));
    // The first is the usual form and sets the standard for the others. They vary the lengths, the
    // width of the invoke identifier, the wrapping of the value and the headers below. The last
    // clears the end mark of its segment, so an empty packet has to follow to end the unit.
    const std::string cases[] = {
        data(value(usual)),
        data(value("A1 80 " + invoke + " 00 00")),
        data(value(replaced(usual, "A1 ", "A1 81 "))),
        data(value(sized("A1", "02 02 00 01 02 01 03 " + kGetArgument))),
        data(sized("30", "06 02 51 01 " + inContext)),
        data(sized("30", "02 01 07 " + sized("81", usual))),
        data("30 80 " + inContext + " 00 00"),
        packet("01 00 01 00 61 80 " + sized("30", inContext) + " 00 00"),
        packet("01 00 01 00 " +
               longForm("61", longForm("30", "02 01 07 " + longForm("A0", usual)))),
        packet("01 02 10 01 01 00 " + sized("61", value(usual))),
        tpkt("03 F0 80 00 " + unit),
        replaced(packet(unit), "02 F0 80", "02 F0 00") + packet(""),
    };
    std::optional<Value> usualArgument;
    for (const std::string& each : cases) {
        // A unit fed octet by octet is seen incomplete many times, while one that is there as a
        // whole can be read in one go. Both ways must give the same request.
        for (const bool whole : {false, true}) {
            xmp::Peer& peer = caller();
            if (whole) {
                peer.association.input().append(fromHex(each));
                while (const auto apdu = peer.association.nextApdu())
                    exchange.receive(peer, *apdu);
            } else {
                EXPECT_EQ(feed(peer, each), "") << each;
            }
            ASSERT_EQ(exchange.messages().size(), 1U) << each;
            const xmp::Message request = take();
            EXPECT_EQ(request.primitive, MP_GET_IND) << each;
            const Value argument = valueOf(request.object.get());
            // The first case is compared with itself, as there is nothing earlier. Each later one
            // is compared with the case before it, so all of them are equal.
            EXPECT_EQ(argument, usualArgument.value_or(argument)) << each;
            usualArgument = argument;
            exchange.respond(request.invokeId, nullptr);
            // The answer has the short identifier 01 also where the request wrote it in two
            // octets: it is the number that is kept, not its form.
            EXPECT_EQ(sent(peer), data(value("A2 03 02 01 01"))) << each;
            EXPECT_TRUE(peer.association.isOpen()) << each;
        }
    }
}

// A unit that fits in one segment is written with its header in place; it must come out as the
// segments that any other unit is cut into.
TEST(Transport, AUnitGoesOutInTheSameSegmentsFromAWriter) {
    constexpr std::size_t kMaxSize = 128;
    // A segment's header takes three octets, so with 128 in all the sizes 124 and 125 fit in one
    // segment and 126 needs a second. 384 octets take four: three of 125 and one of 9.
    for (const std::size_t size :
         {std::size_t{0}, kMaxSize - 4, kMaxSize - 3, kMaxSize - 2, 3 * kMaxSize}) {
        const std::string unit(size, 'u');
        xmp::Queue expected, written;
        xmp::transport::appendData(expected, unit, kMaxSize);
        ber::Writer writer;
        writer.raw(unit);
        xmp::transport::appendData(written, writer, kMaxSize);
        EXPECT_EQ(toHex(written.bytes()), toHex(expected.bytes())) << size;
    }
}

TEST_F(Protocol, AnEndlessMessageIsCutOff) {
    xmp::Association& association = caller().association;
    // The packet length 8007 is the 8000 octets of data and seven of headers. The end mark isn't
    // set, so the message goes on with each segment.
    const std::string segment = fromHex("03 00 80 07 02 F0 00") + std::string(0x8000, 'x');
    std::size_t total = 0;
    // Stops at twice the limit, so the test also ends if the association doesn't close.
    for (; !association.isClosed() && total < 2 * xmp::kMaxApduSize; total += 0x8000) {
        association.input().append(segment);
        association.nextApdu();
    }
    // The segment that closes the association is counted too, as the step runs before the
    // condition is tested again. A message of exactly the limit is thus still accepted, and the
    // next segment is too much.
    EXPECT_EQ(total, xmp::kMaxApduSize + 0x8000);
}

TEST_F(Protocol, AMalformedApduIsRejectedAndTheAssociationGoesOn) {
    xmp::Peer& peer = caller();
    // This get stays open through all the cases, so the one that uses 01 again is a duplicate. It
    // is also the one message that must be left at the end.
    feed(peer, data(value(get("01"))));
    // The second part is the content of the expected reject. It starts with 05 00 where no invoke
    // identifier could be read, and otherwise with the identifier. The tag after that, 80 to 83,
    // tells whether the fault lies in the APDU as a whole, an invoke, a result or an error.
    const std::pair<std::string, const char*> cases[] = {
        {"A1 05 02 01", "05 00 80 01 02"},
        {"A7 00", "05 00 80 01 00"},
        {"A1 03 02 01 09", "02 01 09 80 01 01"},
        {get("01"), "02 01 01 81 01 00"},
        {"A1 06 02 01 09 02 01 63", "02 01 09 81 01 01"},
        {"A1 08 02 01 09 02 01 03 30 00", "02 01 09 81 01 02"},
        {"A1 0B 02 01 09 80 01 01 02 01 02 A0 00", "02 01 09 81 01 05"},
        {"A2 03 02 01 01", "02 01 01 82 01 00"},
        {"A3 06 02 01 09 02 01 02", "02 01 09 83 01 00"},
        // A synchronization that CMISSync does not name: no value of its type.
        {sized("A1", "02 01 09 02 01 03 " + sized("30", "81 01 07 A2 00 86 01 02")),
         "02 01 09 81 01 02"},
    };
    for (const auto& [apdu, reject] : cases)
        EXPECT_EQ(feed(peer, data(value(apdu))), data(value(sized("A4", reject)))) << apdu;
    // A reject is not answered with another, not even an empty one, or two ends could go on
    // rejecting each other.
    EXPECT_EQ(feed(peer, data(value("A4 00"))), "");
    EXPECT_EQ(exchange.messages().size(), 1U);
    EXPECT_TRUE(peer.association.isOpen());
}

// X.880: a reject with the invoke problem unrecognisedOperation, which closes the invocation.
TEST_F(Protocol, AnOperationThatTheApplicationDoesNotPerformIsRejected) {
    // m-EventReport-Confirmed: class 1.2.3, an empty name, event type 1.2.3
    const std::string report = "02 01 09 02 01 01 30 0A 80 02 2A 03 A2 00 86 02 2A 03";
    xmp::Peer& peer = caller();
    feed(peer, data(value(sized("A1", report))));
    ASSERT_EQ(exchange.messages().size(), 1U);
    const xmp::Message indication = take();
    EXPECT_EQ(indication.primitive, MP_EVENT_REPORT_IND);
    EXPECT_EQ(indication.mode, MP_T_CONFIRMED);

    // Gives the same octets as the reject in the test above for an operation code that isn't
    // known, so the peer sees no difference between the two.
    EXPECT_EQ(exchange.reject(indication.invokeId), MP_SUCCESS);
    EXPECT_EQ(sent(peer), data(value("A4 06 02 01 09 81 01 01")));
    // The reject has closed the invocation, so a second answer of either kind is refused and
    // nothing more is sent for it.
    EXPECT_EQ(exchange.reject(indication.invokeId), MP_E_NO_SUCH_OPERATION);
    EXPECT_EQ(exchange.respond(indication.invokeId, nullptr), MP_E_NO_SUCH_OPERATION);
    // Its identifier is free again.
    EXPECT_EQ(feed(peer, data(value(sized("A1", report)))), "");
    EXPECT_EQ(exchange.messages().size(), 1U);
}

TEST_F(Protocol, ARequestEndsOnceWhateverComesBack) {
    const std::pair<const char*, MP_status> cases[] = {
        {"A4 06 02 01 ID 81 01 02", MP_E_REJECTED},
        {"A2 0A 02 01 ID 30 05 02 01 03 05 00", MP_E_BAD_RESPONSE},
        {"A2 0A 02 01 ID 30 05 02 01 05 30 00", MP_E_BAD_RESPONSE},
        {"A2 05 02 01 ID 05 00", MP_E_BAD_RESPONSE},
        {"A3 06 02 01 ID 02 01 63", MP_E_BAD_RESPONSE},
        {"A1 0B 02 01 70 80 01 ID 02 01 02 05 00", MP_E_BAD_RESPONSE},
        {"A3 06 02 01 ID 02 01 17", MP_E_SERVICE_ERROR},
    };
    xmp::Peer& peer = caller();
    // Has no request open. An answer with the right identifier but from this peer must not end the
    // other's request.
    xmp::Peer& stranger = caller();
    for (const auto& [apdu, status] : cases) {
        // The identifier is written as one octet in place of ID, which is enough for the few
        // requests made here.
        const char invokeId = static_cast<char>(requestGet(peer));
        const std::string answer = data(value(replaced(apdu, "ID", toHex(&invokeId, 1))));
        feed(stranger, answer);
        EXPECT_TRUE(exchange.messages().empty()) << apdu;
        // The answer comes twice in a row. The first ends the request, whether it makes sense or
        // not, and the second must give no further message.
        feed(peer, answer + answer);
        ASSERT_EQ(exchange.messages().size(), 1U) << apdu;
        EXPECT_EQ(take().status, status) << apdu;
    }
}

TEST_F(Protocol, ManagersThatUseTheSameIdentifierAreKeptApart) {
    const std::string cancel = data(value("A1 09 02 01 02 02 01 0A 02 01 01"));
    xmp::Peer &first = caller(), &second = caller(), &third = caller();
    feed(first, data(value(get("01"))));
    feed(second, data(value(get("01"))));
    // Each declarator is evaluated in turn, so the first take belongs to the first manager. Both
    // managers wrote 01, but the exchange gives each get a number of its own.
    const OM_sint32 firstGet = take().invokeId, secondGet = take().invokeId;
    ASSERT_NE(firstGet, secondGet);

    // This peer has no get of its own with identifier 01. The cancel-get must not reach those of
    // the other two, so it is delivered with an identifier that isn't open.
    feed(third, cancel);
    const xmp::Message foreign = take();
    const Value unknown = valueOf(foreign.object.get())[MP_GET_INVOKE_ID];
    EXPECT_FALSE(exchange.isOpen(unknown.number));
    // The error names the number the exchange made up, and the peer gets its own 01 back at the
    // end of the error.
    exchange.respond(foreign.invokeId,
                     Public(serviceError(MP_E_NO_SUCH_INVOKE_ID, unknown)).object());
    EXPECT_EQ(sent(third), data(value("A3 09 02 01 02 02 01 16 02 01 01")));

    Public reply(object(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT),
                        {{MP_GET_RESULT, object(XOM_ID(MP_C_CMIS_GET_RESULT))}}));
    exchange.respond(secondGet, reply.object());
    // Only the end is compared, as the reply's own invoke identifier comes before it. The 80 01 01
    // links it to the identifier that the second manager used.
    EXPECT_THAT(sent(second), testing::EndsWith("80 01 01 02 01 02 A0 00"));

    // A cancelled get need not be closed before its identifier is used again.
    feed(second, cancel);
    const xmp::Message own = take();
    // The cancel-get says 01 on the wire but reaches the application with the exchange's number
    // for that manager's get.
    EXPECT_EQ(valueOf(own.object.get()), cancelGetArgument(secondGet));
    exchange.respond(own.invokeId, nullptr);
    sent(second);
    EXPECT_EQ(feed(second, data(value(get("01")))), "");
    const OM_sint32 thirdGet = take().invokeId;
    // The old number must not lead to the new get just because both have 01 on the wire. Otherwise
    // a late answer to the cancelled get would close the one that took its place.
    EXPECT_EQ(exchange.respond(secondGet, nullptr), MP_E_NO_SUCH_OPERATION);
    EXPECT_EQ(sent(second), "");
    EXPECT_EQ(sent(first), "");

    exchange.forget(second);
    // Forgetting a peer removes its open gets alone: the one from the first manager, with the same
    // 01, still finds its caller.
    EXPECT_FALSE(exchange.callerOf(thirdGet, MP_GET_IND));
    EXPECT_EQ(exchange.callerOf(firstGet, MP_GET_IND), &first);
}

// A response that the caller has encoded goes out as the object that it encodes would, or fails as
// that would: one too long for an APDU, or a linked reply to an operation that takes none.
TEST_F(Protocol, AnEncodedResponseGoesOutAsItsObjectWould) {
    const Value result = object(XOM_ID(MP_C_CMIS_GET_RESULT),
                                {{MP_MANAGED_OBJECT_CLASS, classId("7")},
                                 {MP_MANAGED_OBJECT_INSTANCE, name({{"2.9.3.2.7.1", integer(1)}})},
                                 {MP_ATTRIBUTE_LIST, attributeList({{"9", integer(5)}})}});
    const Value linked = object(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT), {{MP_GET_RESULT, result}});
    const Value tooLong = object(
        XOM_ID(MP_C_CMIS_GET_RESULT),
        {{MP_ATTRIBUTE_LIST,
          attributeList({{"9", text(OM_S_OCTET_STRING, std::string(xmp::kMaxApduSize, 'x'))}})}});
    const Value createResult = object(XOM_ID(MP_C_CMIS_CREATE_RESULT));
    const Value createArg = createArgument({"7"});
    const struct {
        const char* what;
        // Some of these references bind to temporaries made in the braces below. Aggregate
        // initialization keeps those alive as long as the array, which a constructor for this
        // struct would not.
        const Value& argument;
        std::int32_t code;
        const Value& response;
        xmp::ClassArc arc;
        bool linked;
        MP_status status;
        // Whether the indication is done after the response. A linked reply leaves a get open even
        // when it is too long to send, while a create, which takes no linked reply, is closed by
        // one.
        bool closes;
    } cases[] = {
        {"result", getArgument({"7", name({})}), 3, result, XMP_CLASS(MP_C_CMIS_GET_RESULT), false,
         MP_SUCCESS, true},
        {"linked reply", getArgument({"7", name({})}), 3, linked,
         XMP_CLASS(MP_C_CMIS_LINKED_REPLY_ARGUMENT), true, MP_SUCCESS, false},
        {"too long", getArgument({"7", name({})}), 3, tooLong, XMP_CLASS(MP_C_CMIS_GET_RESULT),
         false, MP_E_BAD_RESPONSE, true},
        {"too long a linked reply", getArgument({"7", name({})}), 3,
         object(XOM_ID(MP_C_CMIS_LINKED_REPLY_ARGUMENT), {{MP_GET_RESULT, tooLong}}),
         XMP_CLASS(MP_C_CMIS_LINKED_REPLY_ARGUMENT), true, MP_E_BAD_RESPONSE, false},
        {"create result", createArg, 8, createResult, XMP_CLASS(MP_C_CMIS_CREATE_RESULT), false,
         MP_SUCCESS, true},
        {"linked reply to a create", createArg, 8, linked,
         XMP_CLASS(MP_C_CMIS_LINKED_REPLY_ARGUMENT), true, MP_E_BAD_RESPONSE, true},
    };
    xmp::Peer& peer = caller();
    // A linked reply has an invoke identifier of its own, new each time.
    const auto sentAlike = [&] {
        // Blanks the reply's own identifier so that two linked replies can be compared. It expects
        // that identifier in one octet; output of any other form doesn't match and passes
        // unchanged.
        static const std::regex kOwnId("^(.* A1 .. 02 01 ).. 80 ");
        return std::regex_replace(sent(peer), kOwnId, "$1?? 80 ");
    };
    for (const auto& each : cases) {
        const xmp::cmip::Operation* operation = xmp::cmip::findOperation(each.code);
        ASSERT_TRUE(operation) << each.what;
        // Every indication comes in with the wire identifier 1, so the one before must be closed
        // by then, or this would be rejected as a duplicate.
        const auto indication = [&] {
            ber::Writer writer;
            EXPECT_TRUE(
                xmp::encodeObject(operation->argument, Public(each.argument).object(), writer));
            xmp::rose::wrapInvoke(writer, 1, each.code);
            exchange.receive(peer, writer.bytes());
            return take().invokeId;
        };
        const OM_sint32 byObject = indication();
        Public response(each.response);
        const MP_status status = exchange.respond(byObject, response.object());
        // Read before the get is closed below, so that the closing result doesn't get into the
        // comparison.
        const std::string expected = sentAlike();
        if (!each.closes)
            exchange.respond(byObject, nullptr);
        sent(peer);

        const OM_sint32 byOctets = indication();
        ber::Writer encoded;
        // Encodes the very object sent above, so any difference in the output comes from the way
        // it was handed over.
        ASSERT_TRUE(xmp::encodeObject(each.arc, response.object(), encoded)) << each.what;
        EXPECT_EQ(exchange.respondEncoded(byOctets, encoded, each.linked), each.status)
            << each.what;
        EXPECT_EQ(status, each.status) << each.what;
        EXPECT_EQ(sentAlike(), expected) << each.what;
        EXPECT_EQ(exchange.isOpen(byOctets), !each.closes) << each.what;
        if (!each.closes)
            exchange.respond(byOctets, nullptr);
        sent(peer);
    }
    ber::Writer encoded;
    encoded.element(ber::kSequence, {});
    // No operation has this number, so there is no peer to write to, and the output stays empty.
    EXPECT_EQ(exchange.respondEncoded(12345, encoded, false), MP_E_NO_SUCH_OPERATION);
    EXPECT_EQ(sent(peer), "");
}

TEST_F(Protocol, OperationsThatAreNeverAnsweredAreBounded) {
    xmp::Peer& peer = caller();
    // Runs one time more than the limit, with a new identifier each time, so only the last
    // invocation is too many.
    for (std::size_t i = 0; i <= xmp::kMaxOpenOperations; ++i) {
        ber::Writer writer;
        writer.integer(0);
        xmp::rose::wrapInvoke(writer, static_cast<std::int32_t>(i), 10);
        exchange.receive(peer, writer.bytes());
    }
    EXPECT_EQ(exchange.messages().size(), xmp::kMaxOpenOperations);
    // The rejected identifier is 01 00 00, which is 65,536. Numbering starts at 0, so this is the
    // first invocation beyond the limit, and all before it were kept as messages.
    EXPECT_EQ(sent(peer), data(value("A4 08 02 03 01 00 00 81 01 03")));
}

} // namespace
