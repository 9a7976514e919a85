#include "platform/xmp/endpoint.h"

#include "platform/xmp/status.h"
#include "platform/xom/budget.h"
#include "platform/xom/heap.h"
#include "platform/xom/repeated_line.h"
#include "platform/xom/turn.h"

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unordered_map>

namespace xmp {

namespace {

using namespace std::chrono_literals;

// While input is left over from some peers, the others are looked at this often.
constexpr auto kPollInterval = 200us;

// So many APDUs in a row may bring no message before the others are looked at, too.
constexpr std::size_t kTurnsAtOnce = 4 * kMaxLinks;

// Requests are refused while this part of the greatest backlog waits for their destination.
constexpr std::size_t kSharesOfBacklog = 4;

// The first linked replies leave one by one; after that they share their system calls.
constexpr std::size_t kPromptReplies = 16;
constexpr std::size_t kBatchSize = 32 * 1024;

// A hold ends its wait for more messages after so many, or after so much more memory is held, so
// that what it answers first does not wait long, and the kernel takes its part of what is queued.
constexpr std::size_t kMessagesInHold = 4 * kMaxLinks;
constexpr std::size_t kGrowthInHold = 1024 * 1024;

constexpr std::size_t kCallsInPeriod = 8;
constexpr auto kCallPeriod = 10ms;

constexpr auto kFlushTime = 1s;
constexpr auto kReleaseTime = 50ms;

constexpr int kAcceptsAtOnce = 32;

// A manager whose requests cause reports is not read, and its scoped requests wait between their
// slices, while more than this waits for a destination that reads them, or more than half of what
// may wait for one destination: the reports of what has been taken from it already have room.
constexpr std::size_t kReportsUnderWay = 1024 * 1024;

// Freeing this much at once is worth giving back to the system.
constexpr std::size_t kTrimAfter = 1024 * 1024;

} // namespace

Endpoint::Endpoint(std::optional<Address> address, Limits limits)
    : address_(address.value_or(Address())), limits_(limits) {
    budget_.setLimits(limits_.memory, limits_.store);
    if (!address)
        return;
    listener_.emplace(address_);
    spare_ = spareDescriptor();
    if (!poller_.watch(listener_->number(), {.input = true}, *this))
        throw Failure{MP_INSUFFICIENT_RESOURCES};
}

// Unless output is held, a wait begins a turn (xom/turn.h): the application's work since the last
// is done. When input that brings no message takes up a turn, the wait looks for the others' input
// and goes on with the next.
bool Endpoint::wait(int milliseconds) {
    if (holding_)
        return takeAtHand();
    xom::turn::begin();
    xom::printRepeatedLines();
    giveBackMemory(milliseconds != 0);
    flushDeferred();
    burst_ = 0;
    caughtUp_ = false;
    lastServed_ = nullptr;
    if (!exchange_.messages().empty())
        return true;
    const Clock::time_point now = Clock::now();
    if (!scheduled_.empty() && now - lastPoll_ >= kPollInterval)
        poll(0);
    serveUntilMessage();

    const Clock::time_point deadline = now + std::chrono::milliseconds(milliseconds);
    for (int left = milliseconds; exchange_.messages().empty() && !caughtUp_;) {
        poller_.setWorkLeft(false);
        const bool undisturbed = poll(scheduled_.empty() ? untilLineIsDue(left) : 0);
        serveUntilMessage();
        if (!undisturbed || !exchange_.messages().empty() || caughtUp_)
            break;
        if (milliseconds > 0)
            left = millisecondsUntil(deadline);
        if (left == 0)
            break;
    }
    if (exchange_.messages().empty())
        announceWork();
    return !exchange_.messages().empty();
}

std::optional<Message> Endpoint::receive() {
    std::optional<Message> message;
    if (!exchange_.messages().empty() || wait(0)) {
        exchange_.take(message);
        takenInHold_ += holding_;
        lastServed_ = static_cast<Link*>(message->from);
    }
    if (!holding_) // The end of the hold tells.
        announceWork();
    return message;
}

MP_status Endpoint::request(const Address& destination, const cmip::Operation& operation,
                            const OM_descriptor* argument, OM_sint32& invokeId,
                            std::uint64_t reading) {
    const bool isReport = operation.indication == MP_EVENT_REPORT_IND;
    const std::size_t most = limits_.memory / kSharesOfBacklog;
    MP_status status = MP_E_COMMUNICATIONS_PROBLEM;
    if (Link* const link = linkTo(destination, reading)) {
        // Those who hold memory by their own doing give it up before a report would, once what
        // the destination holds is told: reaching it may have read or sent on it.
        makeRoom(0, link, true);
        status = link->backlog() > most || budget_.isOver(held_)
                     ? MP_INSUFFICIENT_RESOURCES
                     : exchange_.request(*link, operation, argument, invokeId);
        if (status == MP_SUCCESS && isReport)
            link->noteReport();
        if (afterOutput(*link) && isReport)
            letCauseWait(*link);
    }
    if (status != MP_SUCCESS && isReport)
        noteLostReports(destination, 1);
    if (!holding_)
        announceWork();
    return status;
}

// One request may make us send any number of reports, as many as the discriminators that pass its
// notifications times its objects. Rather than lose what a destination that reads is owed, or make
// every other manager wait for it, the manager whose request caused the reports waits: its next
// requests are read once what waits for the destination has fallen back. One that has stopped
// reading, or takes a trickle, is not waited for.
void Endpoint::letCauseWait(Link& destination) {
    Link* const cause = lastServed_;
    if (!cause || cause->destination || !holdsBackReports(destination) ||
        std::find(destination.waiting.begin(), destination.waiting.end(), cause) !=
            destination.waiting.end())
        return;
    destination.waiting.push_back(cause);
    ++cause->awaitedDestinations;
    cause->updateInterest();
}

// Of a destination: whether those whose requests cause its reports, scoped ones too, are to wait.
bool Endpoint::holdsBackReports(const Link& destination) const {
    return destination.isReading() &&
           destination.backlog() >
               std::min(kReportsUnderWay, limits_.memory / kSharesOfBacklog / 2);
}

// Once the destination has caught up, or no longer reads, or has gone.
void Endpoint::releaseWaiting(Link& destination) {
    for (Link* const cause : std::exchange(destination.waiting, {})) {
        --cause->awaitedDestinations;
        if (!cause->scheduled && cause->hasWork()) {
            scheduled_.push_back(cause);
            cause->scheduled = true;
        }
        cause->updateInterest();
    }
}

void Endpoint::noteLostReports(const Address& destination, std::size_t count) {
    lost_.print("XMP: an event report for " + nameOf(destination) + " is lost", count);
}

// `respond()` gives the exchange the response; `staysOpen(status)` says whether that was a linked
// reply, after which the invocation stays open.
template <class Respond, class StaysOpen>
MP_status Endpoint::respondBy(OM_sint indication, OM_sint32 invokeId, Respond respond,
                              StaysOpen staysOpen) {
    auto* const link = static_cast<Link*>(exchange_.callerOf(invokeId, indication));
    if (!link)
        return MP_E_NO_SUCH_OPERATION;
    lastServed_ = link; // The reports that follow an answer are for its request.
    if (deferred_ != link)
        flushDeferred();
    deferred_ = nullptr;
    MP_status status = respond();
    const bool wasLinkedReply = staysOpen(status);
    if (!holding_ && wasLinkedReply && ++burst_ > kPromptReplies &&
        link->unflushed() < kBatchSize) {
        deferred_ = link;
    } else if (!afterOutput(*link)) {
        status = MP_E_COMMUNICATIONS_PROBLEM;
    }
    if (!holding_)
        announceWork();
    return status;
}

MP_status Endpoint::respond(OM_sint indication, const OM_descriptor* response, OM_sint32 invokeId) {
    return respondBy(
        indication, invokeId, [&] { return exchange_.respond(invokeId, response); },
        [&](MP_status) { return exchange_.isOpen(invokeId); });
}

MP_status Endpoint::respondEncoded(OM_sint indication, OM_sint32 invokeId, ber::Writer& encoded,
                                   bool linked) {
    // A linked reply that was sent leaves its invocation open, and only such a one does.
    return respondBy(
        indication, invokeId, [&] { return exchange_.respondEncoded(invokeId, encoded, linked); },
        [&](MP_status status) {
            return linked && (status == MP_SUCCESS || exchange_.isOpen(invokeId));
        });
}

MP_status Endpoint::reject(OM_sint indication, OM_sint32 invokeId) {
    return respondBy(
        indication, invokeId, [&] { return exchange_.reject(invokeId); },
        [](MP_status) { return false; });
}

void Endpoint::setWorkLeft(bool left) {
    workLeft_ = left;
    announceWork();
}

void Endpoint::holdOutput(bool hold) {
    if (hold == holding_)
        return;
    if (!hold) {
        lastServed_ = nullptr; // What the application does after a pass is for nobody's request.
        return writeHeld();
    }
    flushDeferred();
    holding_ = true;
    takenInHold_ = 0;
    heldBeforeHold_ = held_;
}

// The messages of what has been read, while the hold has not taken many or queued much.
bool Endpoint::takeAtHand() {
    if (exchange_.messages().empty() && !scheduled_.empty() && takenInHold_ < kMessagesInHold &&
        held_ <= heldBeforeHold_ + kGrowthInHold)
        serveUntilMessage();
    return !exchange_.messages().empty();
}

// Each linked reply of a held slice comes this way, and all but the first find the link held.
void Endpoint::flushOrHold(Link& link) {
    if (!holding_)
        return link.flush();
    if (!std::exchange(link.unwritten, true))
        holdFor(link);
}

void Endpoint::holdFor(Link& link) {
    unwritten_.push_back(&link);
}

// A hold keeps what it queues for a link up to a batch, as for linked replies that share their
// writes. What it keeps is told to the budget when it is written, a batch for each link at most
// later; anything greater goes as it would unheld.
bool Endpoint::afterOutput(Link& link) {
    if (holding_ && link.unflushed() < kBatchSize) {
        flushOrHold(link);
        return true;
    }
    return writeNow(link);
}

bool Endpoint::writeNow(Link& link) {
    link.flush();
    limitBacklog(link);
    return settle(link, true);
}

// In the order in which the links were given output, as each would have been written at once.
// Writing can only lower what the links hold. A link that is dropped meanwhile leaves a gap in the
// line.
void Endpoint::writeHeld() {
    holding_ = false;
    for (std::size_t next = 0; next < unwritten_.size(); ++next) {
        Link* const link = unwritten_[next];
        if (!link)
            continue;
        link->unwritten = false;
        link->flush();
        if (link->isBehind())
            limitBacklog(*link);
        settle(*link);
    }
    unwritten_.clear();
    announceWork();
}

std::uint32_t Endpoint::associationOf(OM_sint indication, OM_sint32 invokeId) const {
    const auto* const link = static_cast<const Link*>(exchange_.callerOf(invokeId, indication));
    return link ? link->number : 0;
}

bool Endpoint::isBehind(OM_sint indication, OM_sint32 invokeId) {
    auto* const link = static_cast<Link*>(exchange_.callerOf(invokeId, indication));
    if (!link)
        return false;
    link->awaitedToCatchUp = link->isBehind();
    bool behind = link->awaitedToCatchUp;
    // Each object that it changes may give rise to event reports, which a destination that reads
    // is owed. A get changes nothing, and does not wait for them.
    if (indication == MP_GET_IND)
        return behind;
    for (const auto& [address, destination] : outgoing_) {
        if (holdsBackReports(*destination))
            behind = destination->awaitedToCatchUp = true;
    }
    return behind;
}

void Endpoint::close() {
    writeHeld();
    closing_ = true;
    if (listener_)
        poller_.ignore(listener_->number());
    listener_.reset();
    flushDeferred();
    lingerWhile([](const Link& link) { return link.backlog() != 0; }, kFlushTime);
    for (auto next = links_.begin(); next != links_.end();) {
        Link& link = *next++;
        link.association.release();
        link.flush();
        settle(link);
    }
    lingerWhile([](const Link&) { return true; }, kReleaseTime);
}

void Endpoint::lingerWhile(bool (*busy)(const Link&), Clock::duration limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    poller_.setWorkLeft(false);
    while (std::any_of(links_.begin(), links_.end(), busy) && Clock::now() < deadline) {
        poll(scheduled_.empty() ? millisecondsUntil(deadline) : 0);
        exchange_.messages().clear();
        serveUntilMessage();
    }
}

// False when a signal came.
bool Endpoint::poll(int milliseconds) {
    const Poller::Outcome outcome = poller_.wait(milliseconds);
    lastPoll_ = Clock::now();
    // Once all input that has come is read, a turn begins, in which it is served in turn: the
    // time that the loop waited idle is no part of it.
    xom::turn::begin();
    bool called = false;
    for (Poller::Subject* subject : outcome.ready) {
        if (subject == this) {
            called = true;
        } else {
            Link& link = *static_cast<Link*>(subject);
            link.transfer();
            settle(link);
        }
    }
    // Until here, a link that is ready may not be dropped for another.
    enforceBudget();
    if (called)
        acceptCallers();
    if (outcome.ticked)
        onTick();
    giveBackMemory({});
    return !outcome.interrupted;
}

// The allocator would keep what a great message or backlog took for the life of the process.
// The same for whatever else has been freed, looked at once in each pass of the application.
void Endpoint::giveBackMemory(std::optional<bool> idle) {
    if (std::exchange(trimPending_, false))
        malloc_trim(0);
    else if (idle)
        xom::heap::giveBack(*idle);
}

// Those who have not associated yet make room for newcomers; associations keep their places.
void Endpoint::acceptCallers() {
    for (int i = 0; i < kAcceptsAtOnce; ++i) {
        auto socket = listener_->accept();
        if (!socket && displaceHandshake()) // Out of descriptors.
            socket = listener_->accept();
        if (!socket) {
            const Refusal refusal = refuseWithSpare();
            if (refusal == Refusal::Made)
                continue;
            if (refusal == Refusal::Nobody)
                return;
            // The caller would wake us again and again.
            poller_.change(listener_->number(), {}, *this);
            listenerPaused_ = true;
            return poller_.setTicking(true);
        }
        if (!*socket)
            return;
        std::string host = hostOf(*socket);
        if (incoming_ < limits_.links || displaceHandshake(host))
            admit(std::move(*socket), std::move(host));
        else
            refuse(std::move(*socket));
    }
}

void Endpoint::admit(FileDescriptor socket, std::string host) {
    Link& link = links_.emplace_back(Association(address_.selectors), Connection{std::move(socket)},
                                     poller_);
    link.source = std::move(host);
    link.number = ++lastNumber_;
    ++incoming_;
    link.transfer();
    settle(link);
}

// Of those who called and have not associated yet, one of the host that holds the most places,
// counting the caller who arrives: its oldest. The places are thus shared among hosts. A flood from
// one host turns over its own, and a caller from another, who may need longer to associate than the
// flood gives, keeps the one that it has.
bool Endpoint::displaceHandshake(std::string_view arriving) {
    const auto isHandshake = [](const Link& link) {
        return !link.destination && link.association.isEstablishing();
    };
    std::unordered_map<std::string_view, std::size_t> held;
    if (!arriving.empty())
        held[arriving] = 1;
    std::size_t most = 0;
    for (const Link& link : links_)
        if (isHandshake(link))
            most = std::max(most, ++held[link.source]);
    if (most == 0)
        return false;
    const std::size_t ofArriving = held[arriving];
    most = std::max(most, ofArriving);
    const bool ownTurn = ofArriving == most && ofArriving > 1; // Its own places turn over first.
    const auto found = std::find_if(links_.begin(), links_.end(), [&](const Link& link) {
        return isHandshake(link) && held[link.source] == most &&
               (!ownTurn || link.source == arriving);
    });
    if (found == links_.end())
        return false;
    drop(*found);
    return true;
}

// A caller for whom there is no room is told so at once, in words that its transport understands.
void Endpoint::refuse(FileDescriptor socket) {
    Queue input;
    readInto(socket, input);
    Bytes stream = input.bytes();
    const auto request = transport::takePacket(stream);
    const bool connecting = request && request->kind == transport::Kind::ConnectRequest;
    Queue output;
    output.append(transport::refusal(connecting ? request->reference : transport::kNoReference,
                                     transport::Reason::Congestion));
    writeFrom(socket, output);
}

// When descriptors run out, the one set aside lets a caller be refused rather than left waiting.
Endpoint::Refusal Endpoint::refuseWithSpare() {
    if (!spare_)
        return Refusal::Impossible;
    spare_ = FileDescriptor();
    auto socket = listener_->accept();
    const Refusal refusal = !socket   ? Refusal::Impossible
                            : *socket ? Refusal::Made
                                      : Refusal::Nobody;
    if (refusal == Refusal::Made)
        refuse(std::move(*socket));
    spare_ = spareDescriptor();
    return refusal;
}

// A line that waits is printed on time, even when nothing comes.
int Endpoint::untilLineIsDue(int milliseconds) {
    const int due = xom::printRepeatedLines();
    return due >= 0 && (milliseconds < 0 || due < milliseconds) ? due : milliseconds;
}

void Endpoint::onTick() {
    if (std::exchange(listenerPaused_, false) && listener_)
        poller_.change(listener_->number(), {.input = true}, *this);
    bool watching = false;
    for (auto next = links_.begin(); next != links_.end();) {
        Link& link = *next++;
        // A socket is reported as ready only once its peer has read a good part of it.
        link.flush();
        if (!settle(link))
            continue;
        // What a walk waits for will not come from one that has stopped reading.
        if (link.awaitedToCatchUp && link.destination && !link.isReading()) {
            link.awaitedToCatchUp = false;
            caughtUp_ = true;
        }
        const auto deadline = link.deadline();
        // When input has come, the delay was ours.
        if (deadline && *deadline <= lastPoll_ &&
            !(link.association.isEstablishing() && link.scheduled))
            drop(link);
        else
            watching = watching || deadline;
    }
    poller_.setTicking(watching);
}

// One APDU from each link in turn, within the loop's turn (xom/turn.h). An answer does not end the
// round: one request can make us send many confirmed reports, whose confirmations would otherwise
// fall ever further behind.
void Endpoint::serveUntilMessage() {
    for (std::size_t turn = 0; turn < kTurnsAtOnce && exchange_.messages().empty() &&
                               !scheduled_.empty() && !xom::turn::isOver();
         ++turn) {
        Link& link = *scheduled_.front();
        scheduled_.pop_front();
        link.scheduled = false;
        if (link.awaitedDestinations != 0) // Its reports wait; it is scheduled once they have gone.
            continue;
        const std::size_t awaited = link.awaited.size();
        serve(link);
        if (link.awaited.size() < awaited && link.hasWork()) {
            scheduled_.push_front(&link);
            link.scheduled = true;
        }
        settle(link, true);
    }
}

void Endpoint::serve(Link& link) {
    if (const auto apdu = link.association.nextApdu()) {
        makeRoomToDecode(link, apdu->size());
        exchange_.receive(link, *apdu);
    }
    link.association.releaseSpent();
    if (link.unflushed() != 0)
        flushOrHold(link);
    limitBacklog(link);
}

// Waiting for a peer would keep all the others waiting. When the peers hold more than the budget,
// the one that holds the most by its own doing pays for it. The link that is given remains to be
// settled.
void Endpoint::limitBacklog(Link& link) {
    if (link.isBehind())
        link.keepUp();
    account(link);
    makeRoom(0, &link);
}

// The heap is told at once, or what is queued meanwhile would count as what the managers store.
void Endpoint::account(Link& link) {
    const std::size_t now = link.held();
    trimPending_ = trimPending_ || link.accounted > now + kTrimAfter;
    held_ = held_ - link.accounted + now;
    link.accounted = now;
    budget_.setPeers(held_);
}

// Drops those whom the budget drops while the peers with `wanted` besides would pass it. `own` is
// the link being served: severed when it is the one to pay, or, when it `stays` with an APDU in
// hand, left to be refused what it asks.
void Endpoint::makeRoom(std::size_t wanted, Link* own, bool stays) {
    if (!budget_.isOver(held_, wanted))
        return;
    makeRoomOver(wanted, own, stays);
}

void Endpoint::makeRoomOver(std::size_t wanted, Link* own, bool stays) {
    // What a link was last accounted for may lag what it holds: the rule weighs what they hold now,
    // and so must the figure by which a report or a request is refused after it.
    for (Link& link : links_)
        account(link);
    if (!budget_.isOver(held_, wanted))
        return;
    std::vector<Link*> links;
    std::vector<xom::Budget::Holder> holders;
    std::optional<std::size_t> served;
    for (Link& link : links_) {
        if (&link == own)
            served = links.size();
        links.push_back(&link);
        holders.push_back(link.holder());
    }
    for (const std::size_t victim : budget_.toDrop(holders, wanted, served, stays)) {
        traceOverBudget(*links[victim]);
        if (links[victim] == own)
            return own->sever();
        drop(*links[victim]);
    }
}

void Endpoint::enforceBudget() {
    makeRoom(0);
}

// A request's decoding counts against the budget with the peers. Those who hold memory by their
// own doing give it up first, as before a report would be refused; only when that cannot make room
// is the request refused. The link that brought it stays until it is served.
void Endpoint::makeRoomToDecode(Link& link, std::size_t octets) {
    makeRoom(budget_.toDecode(octets), &link, true);
}

void Endpoint::traceOverBudget(const Link& link) {
    dropped_.print("XMP: the peer at " + link.peer() + " is dropped: it holds " +
                   std::to_string(link.accounted) + " octets, and all peers " +
                   std::to_string(held_) + " of " + std::to_string(limits_.memory));
}

void Endpoint::flushDeferred() {
    if (Link* link = std::exchange(deferred_, nullptr)) {
        link->flush();
        settle(*link);
    }
}

void Endpoint::announceWork() {
    poller_.setWorkLeft(!exchange_.messages().empty() || !scheduled_.empty() || deferred_ ||
                        workLeft_ || caughtUp_);
}

Link* Endpoint::linkTo(const Address& destination, std::uint64_t reading) {
    // A discriminator forwards its reports to the same manager again and again. The same reading
    // of its address needs no comparison.
    const bool same =
        lastLink_ && ((reading != 0 && reading == lastReading_) || destination == lastDestination_);
    Link* kept = same ? lastLink_ : nullptr;
    if (!kept) {
        if (const auto found = outgoing_.find(destination); found != outgoing_.end())
            kept = found->second;
    }
    if (kept) {
        Link& link = *kept;
        // An application may report any number of events before it waits again.
        if (link.association.isEstablishing()) {
            link.transfer();
            serve(link);
        }
        if (settle(link)) {
            if (link.takesRequests())
                return keep(destination, link, reading);
            outgoing_.erase(destination);
            lastLink_ = nullptr;
        }
    }
    Link* const called =
        destination.isLocal() || mayCall(destination) ? call(destination) : nullptr;
    return called ? keep(destination, *called, reading) : nullptr;
}

Link* Endpoint::keep(const Address& destination, Link& link, std::uint64_t reading) {
    if (lastLink_ != &link) {
        lastDestination_ = destination;
        lastLink_ = &link;
        lastReading_ = reading;
    } else if (reading != lastReading_) {
        lastReading_ = destination == lastDestination_ ? reading : 0;
    }
    return &link;
}

// Trying a TCP address is dear, and an agent may have a flood of events for an absent manager.
bool Endpoint::mayCall(const Address& destination) {
    const Clock::time_point now = Clock::now();
    std::erase_if(attempts_, [&](const auto& entry) { return entry.second.until <= now; });
    Attempts& attempts =
        attempts_.try_emplace(destination, Attempts{now + kCallPeriod}).first->second;
    return ++attempts.count <= kCallsInPeriod;
}

Link* Endpoint::call(const Address& destination) {
    if (outgoing_.size() >= kMaxDestinations)
        throw Failure{MP_INSUFFICIENT_RESOURCES};
    Connection connection = connectTo(destination);
    if (!connection.socket)
        return nullptr;
    Link& link = links_.emplace_back(Association(address_.selectors, destination.selectors),
                                     std::move(connection), poller_);
    link.destination = destination;
    link.number = ++lastNumber_;
    outgoing_[destination] = &link;
    lastLink_ = nullptr;
    flushOrHold(link);
    return settle(link) ? &link : nullptr;
}

bool Endpoint::settle(Link& link, bool accounted) {
    if (link.isFinished()) {
        drop(link);
        return false;
    }
    if (!accounted)
        account(link);
    const bool behind = link.destination ? holdsBackReports(link) : link.isBehind();
    if (link.awaitedToCatchUp && !behind) {
        link.awaitedToCatchUp = false;
        caughtUp_ = true;
    }
    if (!link.waiting.empty() && !holdsBackReports(link))
        releaseWaiting(link);
    if (!link.scheduled && link.hasWork()) {
        scheduled_.push_back(&link);
        link.scheduled = true;
    }
    link.updateInterest();
    if (link.hasDeadline())
        poller_.setTicking(true);
    return true;
}

void Endpoint::drop(Link& link) {
    // What is still unsent when the session closes goes with the agent.
    if (const std::size_t unsent = link.unsentReports();
        unsent != 0 && link.destination && !closing_)
        noteLostReports(*link.destination, unsent);
    held_ -= link.accounted;
    budget_.setPeers(held_);
    trimPending_ = trimPending_ || link.accounted > kTrimAfter;
    caughtUp_ = caughtUp_ || link.awaitedToCatchUp;
    releaseWaiting(link);
    if (link.awaitedDestinations != 0)
        for (Link& each : links_)
            std::erase(each.waiting, &link);
    if (lastServed_ == &link)
        lastServed_ = nullptr;
    if (!link.destination)
        --incoming_;
    exchange_.forget(link);
    if (link.destination) {
        const auto found = outgoing_.find(*link.destination);
        if (found != outgoing_.end() && found->second == &link)
            outgoing_.erase(found);
    }
    if (deferred_ == &link)
        deferred_ = nullptr;
    if (link.unwritten) // Its place stays, for a writeHeld that goes through the line.
        std::replace(unwritten_.begin(), unwritten_.end(), &link, static_cast<Link*>(nullptr));
    if (lastLink_ == &link)
        lastLink_ = nullptr;
    std::erase(scheduled_, &link);
    links_.remove_if([&](const Link& each) { return &each == &link; });
}

} // namespace xmp
