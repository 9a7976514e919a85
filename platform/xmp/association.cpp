#include "platform/xmp/association.h"

#include "platform/xmp/acse.h"

#include <utility>

namespace xmp {

namespace {

// The APDU, and the session and presentation headers around it.
constexpr std::size_t kMaxUnitSize = kMaxApduSize + 64;

// Until a peer has got that far, it cannot make us hold much.
constexpr std::size_t kMaxConnectUnitSize = 64 * 1024;

// A buffer that has grown beyond this for one great unit is given back after it.
constexpr std::size_t kKeptCapacity = 256 * 1024;

} // namespace

Association::Association(Selectors own)
    : state_(State::AwaitingConnectRequest), own_(std::move(own)) {}

Association::Association(Selectors own, Selectors called)
    : state_(State::AwaitingConnectConfirm), own_(std::move(own)), called_(std::move(called)) {
    output_.append(transport::connectRequest(own_.transport, called_.transport));
}

std::optional<Bytes> Association::nextApdu() {
    if (const auto apdu = usualApdu())
        return apdu;
    const bool fresh = values_.empty();
    while (values_.empty() && hasInput())
        onPacket();
    if (values_.empty() || isClosed())
        return {};
    const auto value = presentation::takeValue(values_);
    if (!value || value->context != contexts_.cmip) {
        abort();
        return {};
    }
    if (fresh && !values_.empty())
        values_ = spared_.assign(values_);
    return value->apdu;
}

// A packet that holds one whole unit of one APDU, read in one pass. Anything else is left to the
// layers one by one, which come to the same end for this.
std::optional<Bytes> Association::usualApdu() {
    if (!isOpen() || !values_.empty() || !segments_.empty())
        return {};
    Bytes stream = input_.bytes();
    const auto unit = transport::takeWholeUnit(stream);
    const auto userData = unit ? session::usualUserData(*unit) : std::nullopt;
    const auto apdu = userData ? presentation::onlyApduOf(*userData, contexts_.cmip) : std::nullopt;
    if (apdu)
        input_.consume(input_.size() - stream.size());
    return apdu;
}

void Association::send(ber::Writer& apdu) {
    presentation::wrap(apdu, contexts_.cmip);
    apdu.raw(session::kDataPrefix);
    if (isOpen())
        transport::appendData(output_, apdu, maxTpduSize_);
    else if (isEstablishing())
        waitingSize_ += waiting_.emplace_back(apdu.bytes()).size();
}

void Association::release() {
    if (!isOpen())
        return abort();
    sendUnit(session::finish(presentation::userData({contexts_.acse, acse::kReleaseRequest})));
    state_ = State::Releasing;
}

void Association::abort() {
    if (isOpen() || state_ == State::Releasing)
        sendUnit(session::abort(presentation::abort({contexts_.acse, acse::kAbort})));
    state_ = State::Closed;
}

void Association::onPacket() {
    using transport::Kind;
    Bytes stream = input_.bytes();
    const auto tpdu = transport::takePacket(stream);
    input_.consume(input_.size() - stream.size());
    if (!tpdu)
        abort();
    else if (tpdu->kind == Kind::ConnectRequest && state_ == State::AwaitingConnectRequest)
        onConnectRequest(*tpdu);
    else if (tpdu->kind == Kind::ConnectConfirm && state_ == State::AwaitingConnectConfirm)
        onConnectConfirm(*tpdu);
    else if (tpdu->kind == Kind::Data && state_ >= State::AwaitingAssociateRequest)
        onSegment(*tpdu);
    else
        state_ = State::Closed;
}

void Association::onConnectRequest(const transport::Tpdu& request) {
    const bool forUs = request.calledSelector == own_.transport;
    output_.append(forUs
                       ? transport::connectConfirm(request)
                       : transport::refusal(request.reference, transport::Reason::AddressUnknown));
    maxTpduSize_ = request.maxSize;
    state_ = forUs ? State::AwaitingAssociateRequest : State::Closed;
}

void Association::onConnectConfirm(const transport::Tpdu& confirm) {
    maxTpduSize_ = std::min(confirm.maxSize, transport::kProposedSize);
    const std::string connect = presentation::connect(own_.presentation, called_.presentation,
                                                      acse::request(contexts_.cmip));
    sendUnit(session::connect(own_.session, called_.session, connect));
    state_ = State::AwaitingAssociateResponse;
}

void Association::onSegment(const transport::Tpdu& segment) {
    if (segment.endsUnit && segments_.empty())
        return onUnit(segment.data);
    const std::size_t limit = isEstablishing() ? kMaxConnectUnitSize : kMaxUnitSize;
    if (segments_.size() + segment.data.size() > limit)
        return abort();
    segments_.append(segment.data);
    if (segment.endsUnit) {
        const Bytes unit = segments_.bytes();
        segments_.clear();
        onUnit(unit);
    }
}

void Association::onUnit(Bytes unit) {
    using session::Kind;
    const auto spdu = session::parse(unit);
    if (!spdu)
        return abort();
    if (spdu->kind == Kind::Data && !isEstablishing()) {
        values_ = presentation::valuesOf(spdu->userData).value_or(Bytes());
        if (values_.empty())
            abort();
    } else if (spdu->kind == Kind::Connect && state_ == State::AwaitingAssociateRequest) {
        onAssociateRequest(*spdu);
    } else if (spdu->kind == Kind::Accept && state_ == State::AwaitingAssociateResponse) {
        onAssociateResponse(*spdu);
    } else if (spdu->kind == Kind::Finish && !isEstablishing()) {
        closeWith(
            session::disconnect(presentation::userData({contexts_.acse, acse::kReleaseResponse})));
    } else if (spdu->kind == Kind::Abort || spdu->kind == Kind::Disconnect) {
        state_ = State::Closed;
    } else {
        abort();
    }
}

void Association::onAssociateRequest(const session::Spdu& request) {
    const auto refuse = [&](Bytes ppdu) {
        closeWith(session::refuse(session::Refusal::ByUser, ppdu));
    };
    if (request.calledSelector != own_.session)
        return closeWith(session::refuse(session::Refusal::SelectorUnknown));
    if (!request.duplex)
        return closeWith(session::refuse(session::Refusal::ImplementationRestriction));

    const auto connect = presentation::parseConnect(request.userData);
    if (!connect || !connect->value || connect->value->context != connect->acseContext)
        return refuse(presentation::refuse(presentation::Refusal::NotSpecified));
    if (connect->calledSelector != own_.presentation)
        return refuse(presentation::refuse(presentation::Refusal::AddressUnknown));

    const auto associate = acse::parseRequest(connect->value->apdu);
    if (associate && !associate->forSystemsManagement) {
        const auto rejection = acse::rejection(acse::Diagnostic::ContextNotSupported);
        return refuse(presentation::refuse(*connect, rejection));
    }
    if (!associate || !connect->cmipContext || associate->agreed.versions == 0) {
        const auto rejection = acse::rejection(acse::Diagnostic::NoReasonGiven);
        return refuse(presentation::refuse(*connect, rejection));
    }

    contexts_ = {*connect->acseContext, *connect->cmipContext};
    const std::string acceptance = acse::acceptance(contexts_.cmip, associate->agreed);
    sendUnit(session::accept(request, presentation::accept(*connect, acceptance)));
    state_ = State::Open;
}

void Association::onAssociateResponse(const session::Spdu& response) {
    const auto apdu = presentation::parseAccept(response.userData);
    if (!response.duplex || !apdu || !acse::isAcceptance(*apdu))
        return closeWith(session::abort({}));
    state_ = State::Open;
    waitingSize_ = 0;
    for (const std::string& unit : std::exchange(waiting_, {}))
        sendUnit(unit);
}

void Association::sendUnit(Bytes unit) {
    transport::appendData(output_, unit, maxTpduSize_);
}

// Nothing points into them once the values of their unit have all been given out.
void Association::releaseLargeBuffers() {
    if (segments_.empty() && segments_.capacity() > kKeptCapacity)
        segments_.release();
    if (spared_.capacity() > kKeptCapacity)
        std::string().swap(spared_);
}

void Association::closeWith(Bytes lastUnit) {
    sendUnit(lastUnit);
    state_ = State::Closed;
}

} // namespace xmp
