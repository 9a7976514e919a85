// A manager below XMP, which can send any APDU and reads only when told to. It keeps account of
// what the agent owes it: one result or error for a well-formed confirmed request, nothing for an
// unconfirmed one, and one reject for anything else, a confirmed event report among them.
#pragma once

#include "platform/xmp/association.h"
#include "platform/xmp/cmip.h"
#include "platform/xmp/rose.h"
#include "platform/xmp/socket.h"
#include "tests/support/manager/value.h"

#include <deque>
#include <functional>

namespace test {

// A data packet of the transport, which does not end its unit.
std::string unfinishedSegment(std::size_t size);

class WireManager {
public:
    struct Tally {
        std::size_t results = 0, errors = 0, rejects = 0, linkedReplies = 0;
    };

    // The agent listens on TCP when a host is given, an address of the loopback network to call
    // from.
    explicit WireManager(const Value& agentAddress, const std::string& fromHost = {});

    int socket() const { return socket_.number(); }
    bool isOpen() const { return association_.isOpen(); }
    std::size_t owed() const { return debts_.size(); }
    const Tally& tally() const { return tally_; }

    // The octets that wait for write().
    xmp::Queue& output() { return association_.output(); }

    // Queues each of a series of APDUs.
    void send(ber::Bytes apdus);

    // These do not wait. They throw when the association has ended; `read` also for an answer that
    // is unsound or not owed. It returns whether anything came.
    void write();
    bool read();

    // Is shown each answer that was owed, as it came.
    std::function<void(ber::Bytes apdu)> onAnswer;

private:
    struct Debt {
        std::optional<std::int32_t> invokeId;
        const xmp::cmip::Operation* operation; // Null when a reject is owed.
    };

    void noteDebt(const xmp::rose::Apdu& request);
    bool settle(const xmp::rose::Apdu& answer);

    xmp::Association association_;
    xmp::FileDescriptor socket_;
    std::deque<Debt> debts_;
    Tally tally_;
};

} // namespace test
