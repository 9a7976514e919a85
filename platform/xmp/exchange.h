// The operations that are open in one session, over all its associations. It turns requests and
// responses into APDUs and APDUs into messages, and has no socket.
#pragma once

#include "platform/xmp/association.h"
#include "platform/xmp/cmip.h"
#include "platform/xmp/rose.h"
#include "platform/xom/recycling.h"
#include "xmp.h"

#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

namespace xmp {

struct Peer;

// What mp_receive gives out.
struct Message {
    OM_sint kind;
    OM_sint primitive;
    OM_sint mode;
    MP_status status;
    OM_sint32 invokeId;
    xom::ObjectPtr object;
    Peer* from; // The peer whose indication it is, while it lasts; null for a confirmation.
};

// How many of its operations one peer may leave unanswered.
inline constexpr std::size_t kMaxOpenOperations = 65536;

// How many of ours it may owe an answer to: room for a report from each of a million objects.
inline constexpr std::size_t kMaxAwaited = 1024 * 1024;

// The linked replies that one request may have, in octets. Past them the request ends with
// complexityLimitation: no answer to an honest request comes near, but replies that repeat parts
// of the request for each object could take far more than the request.
inline constexpr std::uint32_t kMaxLinkedReplies = std::uint32_t{1} << 30;

// Maps of open invocations gain and lose an entry with every request.
template <class Key, class Value>
using InvocationMap = std::unordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                         xom::Recycling<std::pair<const Key, Value>>>;

struct Peer {
    explicit Peer(Association made) : association(std::move(made)) {}
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    Association association;
    InvocationMap<std::int32_t, OM_sint32> invoked; // Its invoke identifiers, to ours.
    std::deque<OM_sint32> cancelled;                // Gets that may never be closed.
    std::set<OM_sint32, std::less<>, xom::Recycling<OM_sint32>> awaited; // Our operations.
    // Of the messages queued, those that come from it, which Exchange::take counts down.
    std::size_t queued = 0;
};

class Exchange {
public:
    explicit Exchange(std::size_t maxAwaited = kMaxAwaited,
                      std::uint32_t maxLinkedReplies = kMaxLinkedReplies)
        : maxAwaited_(maxAwaited), maxLinkedReplies_(maxLinkedReplies) {}

    std::deque<Message>& messages() { return messages_; }
    // Gives the first message up, into `into`.
    void take(std::optional<Message>& into) {
        into.emplace(std::move(messages_.front()));
        messages_.pop_front();
        if (into->from)
            --into->from->queued;
    }

    MP_status request(Peer& peer, const cmip::Operation& operation, const OM_descriptor* argument,
                      OM_sint32& invokeId);

    // Null unless such an indication awaits its response.
    Peer* callerOf(OM_sint32 invokeId, OM_sint indication) const;

    bool isOpen(OM_sint32 invokeId) const { return open_.contains(invokeId); }

    // The identifier must have a caller.
    MP_status respond(OM_sint32 invokeId, const OM_descriptor* response);

    // The same for a response that the caller has encoded, which the writer holds: one element of
    // the operation's result class, or of a linked reply's argument when `linked`. What is left in
    // the writer is unspecified.
    MP_status respondEncoded(OM_sint32 invokeId, ber::Writer& encoded, bool linked);

    // Answers the invocation with a reject of an unrecognised operation, which closes it: for an
    // operation that the application does not perform. The identifier must have a caller.
    MP_status reject(OM_sint32 invokeId);

    // Adds at most one message, and rejects the APDU if it has to.
    void receive(Peer& peer, Bytes octets);

    // The peer has gone: its operations end, and ours fail.
    void forget(Peer& peer);

private:
    struct Invocation {
        Peer* peer;
        const cmip::Operation* operation;
        bool ours : 1;
        std::uint32_t linkedReplies : 31; // The octets of those that have gone out.
        std::int32_t wireId;
        // For a cancel-get: the get, as the session and as the wire know it.
        OM_sint32 target = 0;
        std::int32_t wireTarget = 0;
    };

    using Rejection = std::optional<rose::Problem>;

    OM_sint32 newId();
    const Invocation* findOurs(const Peer& peer, std::optional<std::int32_t> invokeId) const;
    void close(OM_sint32 invokeId);
    void freeWireId(OM_sint32 invokeId, const Invocation& invocation);
    void noteCancelled(const Invocation& cancel);
    void complete(OM_sint32 invokeId, MP_status status, xom::ObjectPtr object = nullptr);

    // What a response has put in the writer.
    struct Put {
        bool linked; // A linked reply, which leaves the invocation open.
        bool sound;  // False when it could not be encoded: a last answer then becomes a failure.
    };

    template <class Write>
    MP_status respondBy(OM_sint32 invokeId, ber::Writer& writer, Write write);
    bool putAnswer(const Invocation& invocation, const OM_descriptor* response,
                   const xom::Contents& contents, ber::Writer& writer);

    Rejection onInvoke(Peer& peer, const rose::Apdu& apdu);
    Rejection onLinkedReply(const Peer& peer, const rose::Apdu& apdu);
    Rejection onResult(const Peer& peer, const rose::Apdu& apdu);
    Rejection onError(const Peer& peer, const rose::Apdu& apdu);

    std::size_t maxAwaited_;
    std::uint32_t maxLinkedReplies_; // Below 2 GiB, which each count holds.
    InvocationMap<OM_sint32, Invocation> open_;
    std::deque<Message> messages_;
    OM_sint32 lastId_ = 0;
};

} // namespace xmp
