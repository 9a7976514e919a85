#include "platform/xmp/exchange.h"

#include "platform/ber/reader.h"
#include "platform/xmp/report.h"
#include "platform/xom/turn.h"
#include "xmp_cmis.h"

#include <new>

namespace xmp {

namespace {

constexpr ClassArc kLinkedReplyClass = XMP_CLASS(MP_C_CMIS_LINKED_REPLY_ARGUMENT);

// A cancelled get may still be closed, or not. This many of the latest are kept for that.
constexpr std::size_t kMaxCancelled = 1024;

bool isCancelGet(const cmip::Operation& operation) {
    return operation.indication == MP_CANCEL_GET_IND;
}

// Taking an APDU in and giving the application its message, or sending one of the application's
// requests, costs about what one object of a plain get does (xom/turn.h).
constexpr std::size_t kWorkForEachApdu = 16;

// Each attribute of an answer has its identifier, a value of two octets or more, and a header.
constexpr std::size_t kLeastAnswerPerAttribute = 4;

constexpr ber::Tag kAttributeIdList = ber::constructed(ber::context(12));

// A get that names more attributes than one answer can hold, which would take much to build only
// to be refused. What it names need not be sound: the decoder is left to judge that.
bool overflowsAnswer(const cmip::Operation& operation, Bytes argument) {
    // An element takes two octets or more, so a list takes a third of what its answer would.
    if (operation.indication != MP_GET_IND || argument.size() <= kMaxApduSize / 3)
        return false;
    const auto sequence = ber::onlyElement(argument);
    const auto list = sequence ? ber::find(sequence->contents, kAttributeIdList) : std::nullopt;
    if (!list)
        return false;
    std::size_t least = 0;
    for (Bytes ids = *list; const auto id = ber::takeElement(ids);)
        least += id->whole.size() + kLeastAnswerPerAttribute;
    return least > kMaxApduSize;
}

// The operations whose errors X.711 lets be complexityLimitation: those that take a scope.
bool admitsComplexityLimitation(const cmip::Operation& operation) {
    switch (operation.indication) {
    case MP_GET_IND:
    case MP_SET_IND:
    case MP_ACTION_IND:
    case MP_DELETE_IND: return true;
    default: return false;
    }
}

// The argument is a sound one of a cancel-get.
OM_sint32 getToCancel(const OM_descriptor* argument) {
    return xom::contentsOf(argument).values.front().value.integer;
}

} // namespace

MP_status Exchange::request(Peer& peer, const cmip::Operation& operation,
                            const OM_descriptor* argument, OM_sint32& invokeId) {
    if (operation.mode == MP_T_CONFIRMED && peer.awaited.size() >= maxAwaited_)
        return MP_INSUFFICIENT_RESOURCES;
    ber::Writer writer;
    const bool encoded = encodeArgument(operation.argument, argument, writer);
    xom::turn::spend(kWorkForEachApdu); // An application may send any number of reports at once.
    xom::turn::spendOctets(writer.size());
    if (!encoded || writer.size() > kMaxApduSize)
        return MP_E_BAD_ARGUMENT;
    invokeId = newId();
    rose::wrapInvoke(writer, invokeId, operation.code);
    peer.association.send(writer);
    if (operation.mode == MP_T_CONFIRMED) {
        const OM_sint32 target = isCancelGet(operation) ? getToCancel(argument) : 0;
        open_.emplace(invokeId, Invocation{&peer, &operation, true, 0, invokeId, target, target});
        peer.awaited.insert(peer.awaited.end(), invokeId);
    }
    return MP_SUCCESS;
}

Peer* Exchange::callerOf(OM_sint32 invokeId, OM_sint indication) const {
    const auto found = open_.find(invokeId);
    if (found == open_.end() || found->second.ours ||
        found->second.operation->indication != indication)
        return nullptr;
    return found->second.peer;
}

// Each map is searched once: what is found stays valid until the invocation is closed.
// `write(invocation)` puts the response in the writer: a linked reply, or the answer wrapped as a
// result or an error.
template <class Write>
MP_status Exchange::respondBy(OM_sint32 invokeId, ber::Writer& writer, Write write) {
    const auto found = open_.find(invokeId);
    if (found == open_.end())
        return MP_E_NO_SUCH_OPERATION;
    const Invocation invocation = found->second;
    auto& invoked = invocation.peer->invoked;
    const auto wire = invoked.find(invocation.wireId);
    // A cancelled get whose identifier the peer has used again: the answer would go to the other.
    const bool superseded = wire != invoked.end() && wire->second != invokeId;
    const auto closeFound = [&] {
        if (wire != invoked.end() && !superseded)
            invoked.erase(wire);
        if (invocation.ours)
            invocation.peer->awaited.erase(invokeId);
        open_.erase(found);
    };
    if (superseded) {
        closeFound();
        return MP_E_NO_SUCH_OPERATION;
    }
    const Put put = write(invocation);
    xom::turn::spendOctets(writer.size()); // What was encoded, and what is sent.
    if (put.linked) {
        if (!put.sound || writer.size() > kMaxApduSize)
            return MP_E_BAD_RESPONSE;
        const std::uint64_t replied = found->second.linkedReplies + std::uint64_t{writer.size()};
        if (replied > maxLinkedReplies_) {
            writer.rewind();
            rose::wrapError(writer, invocation.wireId, MP_E_COMPLEXITY_LIMITATION);
            invocation.peer->association.send(writer);
            closeFound();
            return MP_E_NO_SUCH_OPERATION;
        }
        found->second.linkedReplies = static_cast<std::uint32_t>(replied);
        rose::wrapInvoke(writer, newId(), cmip::kLinkedReply, invocation.wireId);
        invocation.peer->association.send(writer);
        return MP_SUCCESS;
    }
    if (!put.sound) {
        writer.rewind();
        rose::wrapError(writer, invocation.wireId, MP_E_PROCESSING_FAILURE);
    }
    invocation.peer->association.send(writer);
    closeFound();
    return put.sound ? MP_SUCCESS : MP_E_BAD_RESPONSE;
}

MP_status Exchange::respond(OM_sint32 invokeId, const OM_descriptor* response) {
    ber::Writer writer;
    std::optional<Invocation> cancel;
    const MP_status status = respondBy(invokeId, writer, [&](const Invocation& invocation) {
        const xom::Contents contents = response ? xom::contentsOf(response) : xom::Contents{};
        if (invocation.operation->takesLinkedReplies && isOfClass(contents, kLinkedReplyClass))
            return Put{true, encodeObject(kLinkedReplyClass, contents, writer)};
        if (!response && isCancelGet(*invocation.operation))
            cancel = invocation;
        return Put{false, putAnswer(invocation, response, contents, writer)};
    });
    if (cancel)
        noteCancelled(*cancel);
    return status;
}

MP_status Exchange::respondEncoded(OM_sint32 invokeId, ber::Writer& encoded, bool linked) {
    return respondBy(invokeId, encoded, [&](const Invocation& invocation) {
        const cmip::Operation& operation = *invocation.operation;
        if (linked && operation.takesLinkedReplies)
            return Put{true, true};
        const bool sound =
            !linked && operation.result != ClassArc::None && encoded.size() <= kMaxApduSize;
        if (sound)
            rose::wrapResult(encoded, invocation.wireId, operation.code);
        return Put{false, sound};
    });
}

bool Exchange::putAnswer(const Invocation& invocation, const OM_descriptor* response,
                         const xom::Contents& contents, ber::Writer& writer) {
    const cmip::Operation& operation = *invocation.operation;
    if (!response ||
        (operation.result != ClassArc::None && isOfClass(contents, operation.result))) {
        if ((response && !encodeObject(operation.result, contents, writer)) ||
            writer.size() > kMaxApduSize)
            return false;
        rose::wrapResult(writer, invocation.wireId, operation.code);
        return true;
    }
    const auto error = cmip::encodeError(response, writer);
    if (!error || writer.size() > kMaxApduSize)
        return false;
    if (error == MP_E_NO_SUCH_INVOKE_ID && isCancelGet(operation)) {
        writer.rewind();
        writer.integer(invocation.wireTarget);
    }
    rose::wrapError(writer, invocation.wireId, *error);
    return true;
}

MP_status Exchange::reject(OM_sint32 invokeId) {
    ber::Writer writer;
    return respondBy(invokeId, writer, [&](const Invocation& invocation) {
        rose::putReject(writer, invocation.wireId, rose::kUnrecognisedOperation);
        return Put{false, true};
    });
}

void Exchange::receive(Peer& peer, Bytes octets) {
    // What reading them costs, and taking the APDU for what it is, even when it brings nothing.
    xom::turn::spend(kWorkForEachApdu);
    xom::turn::spendOctets(octets.size());
    const rose::Apdu apdu = rose::parse(octets);
    if (apdu.kind == rose::Kind::Reject) { // Never rejected in turn, however bad it is.
        if (!apdu.rejectsAnswer && findOurs(peer, apdu.invokeId))
            complete(*apdu.invokeId, MP_E_REJECTED);
        return;
    }

    Rejection problem = apdu.fault;
    if (problem) {
        if (apdu.kind != rose::Kind::Invoke && findOurs(peer, apdu.invokeId))
            complete(*apdu.invokeId, MP_E_BAD_RESPONSE);
    } else if (apdu.kind == rose::Kind::Invoke) {
        const bool linked = apdu.linkedId || apdu.code == cmip::kLinkedReply;
        problem = linked ? onLinkedReply(peer, apdu) : onInvoke(peer, apdu);
    } else {
        problem = apdu.kind == rose::Kind::Result ? onResult(peer, apdu) : onError(peer, apdu);
    }
    if (problem) {
        ber::Writer writer;
        rose::putReject(writer, apdu.invokeId, *problem);
        peer.association.send(writer);
    }
}

Exchange::Rejection Exchange::onInvoke(Peer& peer, const rose::Apdu& apdu) {
    const cmip::Operation* operation = apdu.code ? cmip::findOperation(*apdu.code) : nullptr;
    if (!operation)
        return rose::kUnrecognisedOperation;
    if (peer.invoked.contains(*apdu.invokeId))
        return rose::kDuplicateInvocation;
    if (peer.invoked.size() >= kMaxOpenOperations)
        return rose::kResourceLimitation;
    const auto refuse = [&](OM_sint error) {
        ber::Writer writer;
        rose::wrapError(writer, *apdu.invokeId, error);
        peer.association.send(writer);
        return Rejection{};
    };
    if (overflowsAnswer(*operation, apdu.value))
        return refuse(MP_E_COMPLEXITY_LIMITATION);
    xom::ObjectPtr argument;
    try {
        argument = decodeArgument(operation->argument, apdu.value);
    } catch (const TooComplex&) {
        if (operation->mode != MP_T_CONFIRMED)
            return Rejection{};
        return refuse(admitsComplexityLimitation(*operation) ? MP_E_COMPLEXITY_LIMITATION
                                                             : MP_E_PROCESSING_FAILURE);
    } catch (const std::bad_alloc&) { // The memory budget is spent.
        return operation->mode == MP_T_CONFIRMED ? refuse(MP_E_PROCESSING_FAILURE) : Rejection{};
    }
    if (!argument)
        return rose::kMistypedArgument;

    const OM_sint32 invokeId = newId();
    Invocation invocation{&peer, operation, false, 0, *apdu.invokeId};
    if (isCancelGet(*operation)) {
        // A manager reaches only its own operations: any other identifier becomes an unused one.
        invocation.wireTarget = getToCancel(argument.get());
        const auto target = peer.invoked.find(invocation.wireTarget);
        invocation.target = target == peer.invoked.end() ? newId() : target->second;
        argument->remove(MP_GET_INVOKE_ID);
        argument->add(xom::integer(MP_GET_INVOKE_ID, invocation.target));
    }
    if (operation->mode == MP_T_CONFIRMED) {
        open_.emplace(invokeId, invocation);
        peer.invoked.emplace(invocation.wireId, invokeId);
    }
    messages_.push_back({MP_INCOMING, operation->indication, operation->mode, MP_SUCCESS, invokeId,
                         std::move(argument), &peer});
    ++peer.queued;
    return {};
}

Exchange::Rejection Exchange::onLinkedReply(const Peer& peer, const rose::Apdu& apdu) {
    const Invocation* parent = findOurs(peer, apdu.linkedId);
    if (!parent)
        return rose::kUnrecognisedLinkedId;
    if (!parent->operation->takesLinkedReplies)
        return rose::kLinkedResponseUnexpected;
    if (apdu.code != cmip::kLinkedReply)
        return rose::kUnexpectedChildOperation;
    xom::ObjectPtr reply = decodeObject(kLinkedReplyClass, apdu.value);
    if (!reply) { // The series has a gap, so it must not end as a success.
        complete(*apdu.linkedId, MP_E_BAD_RESPONSE);
        return rose::kMistypedArgument;
    }
    messages_.push_back({MP_PARTIAL, parent->operation->confirmation, MP_T_CONFIRMED, MP_SUCCESS,
                         *apdu.linkedId, std::move(reply), nullptr});
    return {};
}

Exchange::Rejection Exchange::onResult(const Peer& peer, const rose::Apdu& apdu) {
    const Invocation* found = findOurs(peer, apdu.invokeId);
    if (!found)
        return rose::kResultOfUnknownInvocation;
    const Invocation invocation = *found;
    const cmip::Operation& operation = *invocation.operation;
    xom::ObjectPtr result;
    if (!apdu.value.empty()) {
        if (apdu.code == operation.code && operation.result != ClassArc::None)
            result = decodeObject(operation.result, apdu.value);
        if (!result) {
            complete(*apdu.invokeId, MP_E_BAD_RESPONSE);
            return rose::kMistypedResult;
        }
    }
    complete(*apdu.invokeId, MP_SUCCESS, std::move(result));
    if (isCancelGet(operation))
        noteCancelled(invocation);
    return {};
}

Exchange::Rejection Exchange::onError(const Peer& peer, const rose::Apdu& apdu) {
    if (!findOurs(peer, apdu.invokeId))
        return rose::kErrorOfUnknownInvocation;
    xom::ObjectPtr error = apdu.code ? cmip::decodeError(*apdu.code, apdu.value) : nullptr;
    if (!error) {
        complete(*apdu.invokeId, MP_E_BAD_RESPONSE);
        return rose::kMistypedParameter;
    }
    complete(*apdu.invokeId, MP_E_SERVICE_ERROR, std::move(error));
    return {};
}

// The cost must not depend on what is open with other peers. Its own messages were queued when
// they came, with little before them, and are looked for until they are found: what was queued for
// others after them is not searched.
void Exchange::forget(Peer& peer) {
    for (auto each = messages_.begin(); peer.queued != 0 && each != messages_.end(); ++each) {
        if (each->from == &peer) {
            each->from = nullptr;
            --peer.queued;
        }
    }
    peer.queued = 0;
    while (!peer.awaited.empty())
        complete(*peer.awaited.begin(), MP_E_COMMUNICATIONS_PROBLEM);
    for (const auto& [wireId, invokeId] : peer.invoked)
        open_.erase(invokeId);
    peer.invoked.clear();
    for (const OM_sint32 invokeId : peer.cancelled) {
        const auto found = open_.find(invokeId);
        if (found != open_.end() && found->second.peer == &peer)
            open_.erase(found);
    }
}

OM_sint32 Exchange::newId() {
    do
        lastId_ = lastId_ == INT32_MAX ? 1 : lastId_ + 1;
    while (isOpen(lastId_));
    return lastId_;
}

// On the wire, our own operations go by the session's identifiers.
const Exchange::Invocation* Exchange::findOurs(const Peer& peer,
                                               std::optional<std::int32_t> invokeId) const {
    const auto found = invokeId ? open_.find(*invokeId) : open_.end();
    if (found == open_.end() || !found->second.ours || found->second.peer != &peer)
        return nullptr;
    return &found->second;
}

void Exchange::close(OM_sint32 invokeId) {
    if (const auto found = open_.find(invokeId); found != open_.end()) {
        freeWireId(invokeId, found->second);
        found->second.peer->awaited.erase(invokeId);
        open_.erase(found);
    }
}

// After a cancel-get, the peer may already have used the identifier again.
void Exchange::freeWireId(OM_sint32 invokeId, const Invocation& invocation) {
    auto& invoked = invocation.peer->invoked;
    const auto found = invoked.find(invocation.wireId);
    if (found != invoked.end() && found->second == invokeId)
        invoked.erase(found);
}

void Exchange::noteCancelled(const Invocation& cancel) {
    const auto get = open_.find(cancel.target);
    if (get == open_.end() || get->second.peer != cancel.peer || get->second.ours != cancel.ours)
        return;
    freeWireId(cancel.target, get->second);
    auto& cancelled = cancel.peer->cancelled;
    std::erase_if(cancelled, [&](OM_sint32 earlier) { return !isOpen(earlier); });
    cancelled.push_back(cancel.target);
    if (cancelled.size() > kMaxCancelled) {
        close(cancelled.front());
        cancelled.pop_front();
    }
}

void Exchange::complete(OM_sint32 invokeId, MP_status status, xom::ObjectPtr object) {
    messages_.push_back({MP_COMPLETED, open_.at(invokeId).operation->confirmation, MP_T_CONFIRMED,
                         status, invokeId, std::move(object), nullptr});
    close(invokeId);
}

} // namespace xmp
