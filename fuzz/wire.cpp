// Plays the peer of an association. The first octet says how far that has got, and how the rest is
// cut up. Whatever the stack accepts must encode again, and what it sends back must be sound.
#include "platform/ber/reader.h"
#include "platform/xmp/exchange.h"
#include "xmp_cmis.h"

#include <cstdlib>

using namespace xmp;

namespace {

// The values are those of control % 4, and the constructor compares them with >=, so their number
// and order matter. Called only listens; Calling has its own requests outstanding on an
// association that is not open yet; Associated and Apdus begin with an open one.
enum class Start { Called, Calling, Associated, Apdus };

const Selectors kSelectors{"rfc1", "Prs", "CMIP"};

void require(bool condition) {
    if (!condition)
        std::abort();
}

void pass(Association& from, Association& to) {
    to.input().append(from.output().bytes());
    from.output().clear();
}

// Decoding and encoding again changes nothing after the first time.
void checkEncoding(const xom::Object& object) {
    const ClassArc arc = lastArc(object.objectClass().id);
    ber::Writer first;
    ber::Writer second;
    // For a local shape only encodeError must succeed; there is no decoding to compare with.
    if (layoutOf(arc).shape == Shape::Local) {
        require(cmip::encodeError(&object, first).has_value());
        return;
    }
    require(encodeObject(arc, &object, first));
    const xom::ObjectPtr again = decodeObject(arc, first.bytes());
    // The comparison is between two encodings of ours, not with the octets received, which may
    // have been written differently.
    require(again && encodeObject(arc, again.get(), second) && first.bytes() == second.bytes());
}

class Victim {
public:
    explicit Victim(Start start)
        : peer_(start == Start::Calling ? Association(kSelectors, kSelectors)
                                        : Association(kSelectors)) {
        // Carries the octets of both sides back and forth until the witness, which calls, sees the
        // association open. Otherwise the witness stays closed for the whole run.
        while (start >= Start::Associated && !witness_.isOpen()) {
            pass(witness_, peer_.association);
            peer_.association.nextApdu();
            pass(peer_.association, witness_);
            witness_.nextApdu();
        }
        if (start != Start::Called)
            makeRequests();
    }

    // Members go in reverse order, peer_ before exchange_, so the exchange must forget the peer
    // while both exist.
    ~Victim() { exchange_.forget(peer_); }

    void takeOctets(Bytes octets) {
        peer_.association.input().append(octets);
        // A piece may complete several APDUs or none.
        while (const auto apdu = peer_.association.nextApdu())
            takeApdu(*apdu);
    }

    void takeApdu(Bytes apdu) {
        exchange_.receive(peer_, apdu);
        for (const Message& message : exchange_.messages())
            answer(message);
        exchange_.messages().clear();
        // Without an open witness nobody reads what the peer sends, and it goes unchecked.
        if (witness_.isOpen()) {
            pass(peer_.association, witness_);
            while (const auto sent = witness_.nextApdu())
                require(!rose::parse(*sent).fault || rose::parse(*sent).kind == rose::Kind::Reject);
        }
    }

private:
    // So that results, errors and linked replies have something to refer to.
    void makeRequests() {
        // The length is given because the last octet is zero, where a plain C string would end.
        constexpr Bytes kArgument{"\x30\x05\x81\x01\x07\xa2\x00", 7};
        OM_sint32 invokeId = 0;
        for (const OM_sint primitive :
             {MP_GET_IND, MP_DELETE_IND, MP_CREATE_IND, MP_CANCEL_GET_IND}) {
            const auto& operation = cmip::operationFor(primitive, MP_T_CONFIRMED);
            const auto argument = decodeObject(
                operation.argument, primitive == MP_CANCEL_GET_IND ? "\x02\x01\x01" : kArgument);
            require(exchange_.request(peer_, operation, argument.get(), invokeId) == MP_SUCCESS);
        }
    }

    // Gets stay open, to be cancelled.
    void answer(const Message& message) {
        if (message.object) {
            checkEncoding(*message.object);
            OMPexamin(message.object.get(), 0, 0);
        }
        // Cancelled or unknown invocations have no caller to answer, so callerOf is asked first.
        if (message.kind == MP_INCOMING && message.primitive != MP_GET_IND &&
            exchange_.callerOf(message.invokeId, message.primitive))
            require(exchange_.respond(message.invokeId, nullptr) == MP_SUCCESS);
    }

    Exchange exchange_;
    Peer peer_;
    Association witness_{kSelectors, kSelectors};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mp_shutdown(mp_initialize());
    OMPCustomizeOMPexamin([](const char*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t control = data[0];
    const auto start = static_cast<Start>(control % 4);
    // An octet of 14 gives Start 14 % 4 = 2, Associated, and pieces of 14 / 4 = 3 octets. Below 4
    // the quotient would be 0 and the loop would never advance, so the rest goes in one piece.
    const std::size_t pieceSize = control < 4 ? size : control / 4;
    Victim victim(start);
    for (Bytes rest(data + 1, size - 1); !rest.empty();) {
        // takeElement gets a copy, since rest moves on by the size of the piece below. Where no
        // element can be taken, the piece is cut by size instead.
        Bytes after = rest;
        const auto apdu = start == Start::Apdus ? ber::takeElement(after) : std::nullopt;
        const Bytes piece = apdu ? apdu->whole : rest.substr(0, pieceSize);
        rest.remove_prefix(piece.size());
        if (start == Start::Apdus)
            victim.takeApdu(piece);
        else
            victim.takeOctets(piece);
    }
    return 0;
}
