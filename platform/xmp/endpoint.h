// A bound session: its listening socket and its links, served in turn.
#pragma once

#include "platform/xmp/link.h"
#include "platform/xom/repeated_line.h"

#include <list>
#include <map>
#include <vector>

namespace xmp {

// How many associations others may have with us, and we with others.
inline constexpr std::size_t kMaxLinks = 256;
inline constexpr std::size_t kMaxDestinations = 256;

// The memory that the input and output of all peers together may take, with the requests that they
// have brought decoded; and the memory for what the managers leave behind (xom/budget.h).
inline constexpr std::size_t kMemoryBudget = 256 * 1024 * 1024;
inline constexpr std::size_t kStoreBudget = 1024 * 1024 * 1024;

struct Limits {
    std::size_t links = kMaxLinks; // Of those who call us.
    std::size_t memory = kMemoryBudget;
    std::size_t store = kStoreBudget;
};

class Endpoint : private Poller::Subject {
public:
    // Listens at the address, if there is one. Throws Failure.
    explicit Endpoint(std::optional<Address> address, Limits limits = {});

    const Address& address() const { return address_; }
    int fileDescriptor() const { return poller_.number(); }

    // Whether a message has come within the time; a negative time is no limit.
    bool wait(int milliseconds);
    std::optional<Message> receive();

    // `reading` is the AddressReader::serial() of the destination, or 0.
    MP_status request(const Address& destination, const cmip::Operation& operation,
                      const OM_descriptor* argument, OM_sint32& invokeId,
                      std::uint64_t reading = 0);
    MP_status respond(OM_sint indication, const OM_descriptor* response, OM_sint32 invokeId);
    // The same for a response that the caller has encoded (Exchange::respondEncoded).
    MP_status respondEncoded(OM_sint indication, OM_sint32 invokeId, ber::Writer& encoded,
                             bool linked);
    // Closes the indication with a reject of its operation (Exchange::reject).
    MP_status reject(OM_sint indication, OM_sint32 invokeId);

    // Keeps the descriptor readable while the application has work left of its own.
    void setWorkLeft(bool left);

    // While output is held, what is queued for a peer, up to a batch, goes out when the hold ends,
    // in one write, and a wait takes only what has been read already.
    void holdOutput(bool hold);

    // The number of the association that the indication came by, which no other of the session
    // has had; 0 when the indication is not open.
    std::uint32_t associationOf(OM_sint indication, OM_sint32 invokeId) const;

    // Whether more than a burst waits for the peer of the indication, or, unless it is a get, more
    // reports than may be under way for a destination that reads. While one does, it is watched:
    // once it has caught up, or has gone, the descriptor becomes readable and a wait ends.
    bool isBehind(OM_sint indication, OM_sint32 invokeId);

    // Sends what is queued and releases the associations, waiting only a short time for either.
    void close();

private:
    // The calls to one destination in the current period.
    struct Attempts {
        Clock::time_point until;
        std::size_t count = 0;
    };

    bool poll(int milliseconds);
    template <class Respond, class StaysOpen>
    MP_status respondBy(OM_sint indication, OM_sint32 invokeId, Respond respond,
                        StaysOpen staysOpen);
    void acceptCallers();
    enum class Refusal { Made, Nobody, Impossible };

    void admit(FileDescriptor socket, std::string host);
    // `arriving` is the host of the caller who needs the place; empty when it is not known.
    bool displaceHandshake(std::string_view arriving = {});
    static void refuse(FileDescriptor socket);
    Refusal refuseWithSpare();
    void onTick();
    void serveUntilMessage();
    bool takeAtHand();
    void flushOrHold(Link& link);
    [[gnu::noinline]] void holdFor(Link& link);
    bool afterOutput(Link& link);
    [[gnu::noinline]] bool writeNow(Link& link);
    void writeHeld();
    void serve(Link& link);
    void limitBacklog(Link& link);
    void account(Link& link);
    void makeRoom(std::size_t wanted, Link* own = nullptr, bool stays = false);
    [[gnu::noinline]] void makeRoomOver(std::size_t wanted, Link* own, bool stays);
    void enforceBudget();
    void makeRoomToDecode(Link& link, std::size_t octets);
    void giveBackMemory(std::optional<bool> idle);
    void traceOverBudget(const Link& link);
    void letCauseWait(Link& destination);
    bool holdsBackReports(const Link& destination) const;
    void releaseWaiting(Link& destination);
    void noteLostReports(const Address& destination, std::size_t count);
    int untilLineIsDue(int milliseconds);
    void flushDeferred();
    void announceWork();
    void lingerWhile(bool (*busy)(const Link&), Clock::duration limit);

    Link* linkTo(const Address& destination, std::uint64_t reading);
    Link* keep(const Address& destination, Link& link, std::uint64_t reading);
    bool mayCall(const Address& destination);
    Link* call(const Address& destination);

    // Follows up whatever was done to the link; false when that has ended it. A link that
    // limitBacklog has just accounted for need not be again.
    bool settle(Link& link, bool accounted = false);
    void drop(Link& link);

    Address address_;
    Limits limits_;
    Poller poller_;
    std::optional<Listener> listener_;
    FileDescriptor spare_; // Given up for a moment to refuse a caller when descriptors run out.
    bool listenerPaused_ = false;
    std::size_t incoming_ = 0; // Links to those who called us.
    std::uint32_t lastNumber_ = 0;
    std::size_t held_ = 0; // What all links are accounted for, which the budget is told.
    xom::Budget& budget_ = xom::Budget::process();
    bool trimPending_ = false; // Much memory has been freed.
    Exchange exchange_;
    std::list<Link> links_;
    std::map<Address, Link*> outgoing_;
    Link* lastLink_ = nullptr; // The link found last, to lastDestination_; none once it has gone.
    Address lastDestination_;
    std::uint64_t lastReading_ = 0; // When not 0, the reading that gave lastDestination_.
    std::map<Address, Attempts> attempts_;
    std::deque<Link*> scheduled_;
    Link* deferred_ = nullptr;     // It has linked replies that wait for more to join them.
    std::size_t burst_ = 0;        // Linked replies since the last wait.
    bool workLeft_ = false;        // The application's.
    bool holding_ = false;         // Output waits for the end of the hold.
    std::vector<Link*> unwritten_; // Null where a link has been dropped.
    std::size_t takenInHold_ = 0;  // Messages.
    std::size_t heldBeforeHold_ = 0;
    bool caughtUp_ = false;      // A peer that the application waits for has read enough, or gone.
    Link* lastServed_ = nullptr; // Whose request the application serves, if anyone's.
    Clock::time_point lastPoll_;
    bool closing_ = false;
    xom::RepeatedLine dropped_; // For peers that the budget drops.
    xom::RepeatedLine lost_;    // For event reports.
};

} // namespace xmp
