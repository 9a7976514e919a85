#include "tests/e2e/traffic/wire_manager.h"

#include "platform/ber/reader.h"
#include "tests/support/hex.h"
#include "tests/support/loopback.h"
#include "xmp_cmis.h"

#include <stdexcept>

namespace test {

namespace {

using xmp::rose::Kind;

xmp::Address addressOf(const Value& address) {
    return xmp::readAddress(Public(address).object()).value();
}

xmp::FileDescriptor socketTo(const xmp::Address& agent, const std::string& host) {
    if (host.empty())
        return xmp::connectTo(agent).socket;
    const std::string network = agent.network();
    return xmp::FileDescriptor(
        connectFrom(host, std::stoi(network.substr(network.rfind(':') + 1))));
}

} // namespace

std::string unfinishedSegment(std::size_t size) {
    const std::size_t packet = size + 7;
    std::string octets{3,      0, static_cast<char>(packet >> 8), static_cast<char>(packet), 2,
                       '\xf0', 0};
    return octets + std::string(size, 'x');
}

WireManager::WireManager(const Value& agentAddress, const std::string& fromHost)
    : association_({}, addressOf(agentAddress).selectors),
      socket_(socketTo(addressOf(agentAddress), fromHost)) {}

void WireManager::send(ber::Bytes apdus) {
    while (const auto apdu = ber::takeElement(apdus)) {
        noteDebt(xmp::rose::parse(apdu->whole));
        ber::Writer writer;
        writer.raw(apdu->whole);
        association_.send(writer);
    }
}

void WireManager::noteDebt(const xmp::rose::Apdu& request) {
    if (request.kind == Kind::Reject)
        return;
    const bool invokes =
        request.kind == Kind::Invoke && !request.fault && !request.linkedId && request.code;
    const auto* operation = invokes ? xmp::cmip::findOperation(*request.code) : nullptr;
    // An agent performs no event report: one that asks for an answer is rejected.
    const bool isReport = operation && operation->indication == MP_EVENT_REPORT_IND;
    if (!operation || !xmp::decodeObject(operation->argument, request.value) ||
        (isReport && operation->mode == MP_T_CONFIRMED))
        debts_.push_back({request.invokeId, nullptr});
    else if (operation->mode == MP_T_CONFIRMED)
        debts_.push_back({request.invokeId, operation});
}

void WireManager::write() {
    if (!output().empty() && !xmp::writeFrom(socket_, output()))
        throw std::runtime_error("the agent takes no more from a manager");
}

bool WireManager::read() {
    const std::size_t before = association_.input().size();
    const bool connected = xmp::readInto(socket_, association_.input());
    const bool came = association_.input().size() != before;
    while (const auto answer = association_.nextApdu()) {
        if (!settle(xmp::rose::parse(*answer)))
            throw std::runtime_error("unsound or not owed: " + toHex(std::string(*answer)));
        if (onAnswer)
            onAnswer(*answer);
    }
    if (!connected || association_.isClosed())
        throw std::runtime_error("the agent has dropped a manager");
    return came;
}

bool WireManager::settle(const xmp::rose::Apdu& answer) {
    const bool linked = answer.kind == Kind::Invoke;
    const auto debt = std::find_if(debts_.begin(), debts_.end(), [&](const Debt& each) {
        return each.invokeId == (linked ? answer.linkedId : answer.invokeId) &&
               (answer.kind == Kind::Reject) == !each.operation;
    });
    if (debt == debts_.end() || (answer.fault && debt->operation))
        return false;
    if (linked) {
        ++tally_.linkedReplies;
        return debt->operation->takesLinkedReplies &&
               xmp::decodeObject(XMP_CLASS(MP_C_CMIS_LINKED_REPLY_ARGUMENT), answer.value);
    }

    const xmp::cmip::Operation* operation = debt->operation;
    debts_.erase(debt);
    ++(!operation ? tally_.rejects : answer.kind == Kind::Error ? tally_.errors : tally_.results);
    if (answer.kind == Kind::Error)
        return answer.code && xmp::cmip::decodeError(*answer.code, answer.value);
    return !operation || answer.value.empty() ||
           (answer.code == operation->code && xmp::decodeObject(operation->result, answer.value));
}

} // namespace test
