// The life of one association, from transport connection to release: octets on one side, CMIP
// APDUs on the other. It has no socket and no clock.
#pragma once

#include "platform/xmp/address.h"
#include "platform/xmp/presentation.h"
#include "platform/xmp/reassembly.h"
#include "platform/xmp/session.h"
#include "platform/xmp/transport.h"

namespace xmp {

// The size of an APDU, in either direction.
inline constexpr std::size_t kMaxApduSize = 8 * 1024 * 1024;

class Association {
public:
    // The responder, who is called at `own`.
    explicit Association(Selectors own);

    // The initiator, whose first packet is in output() at once.
    Association(Selectors own, Selectors called);

    bool isEstablishing() const { return state_ < State::Open; }
    bool isOpen() const { return state_ == State::Open; }
    bool isClosed() const { return state_ == State::Closed; }

    Queue& input() { return input_; }
    Queue& output() { return output_; }

    // Whether nextApdu has anything to work on.
    bool hasInput() const {
        return !isClosed() &&
               (!values_.empty() || (!input_.empty() && transport::hasPacket(input_.bytes())));
    }

    // What is to go out, including APDUs that wait for the association to open.
    std::size_t backlog() const { return output_.size() + waitingSize_; }

    // The memory that the association takes for its input and for its output.
    std::size_t heldIn() const {
        return input_.capacity() + segments_.capacity() + spared_.capacity();
    }
    std::size_t heldOut() const { return output_.capacity() + waitingSize_; }
    std::size_t held() const { return heldIn() + heldOut(); }

    // Works through the input up to the next APDU, which is valid until the next call or change to
    // the input. What the lower layers answer goes to the output; an error in them closes.
    std::optional<Bytes> nextApdu();

    // Gives back what a great unit took, once all its APDUs have been used.
    void releaseSpent() {
        if (values_.empty())
            releaseLargeBuffers();
    }

    // Uses up the writer. Does nothing once release has begun.
    void send(ber::Writer& apdu);

    void release();
    void abort();

private:
    enum class State {
        AwaitingConnectRequest,
        AwaitingConnectConfirm,
        AwaitingAssociateRequest,
        AwaitingAssociateResponse,
        Open,
        Releasing,
        Closed,
    };

    std::optional<Bytes> usualApdu();
    void onPacket();
    void onConnectRequest(const transport::Tpdu& request);
    void onConnectConfirm(const transport::Tpdu& confirm);
    void onSegment(const transport::Tpdu& segment);
    void onUnit(Bytes unit);
    void onAssociateRequest(const session::Spdu& request);
    void onAssociateResponse(const session::Spdu& response);
    void sendUnit(Bytes unit);
    void closeWith(Bytes lastUnit);
    void releaseLargeBuffers();

    State state_;
    Selectors own_;
    Selectors called_;
    std::size_t maxTpduSize_ = transport::kDefaultSize;
    presentation::Contexts contexts_ = presentation::kProposed;

    Queue input_;
    Reassembly segments_; // Of a unit that is not complete yet.
    Bytes values_;        // Those of the last unit that nextApdu has not given out.
    std::string spared_;  // Holds them when they must outlive the input.

    Queue output_;
    std::vector<std::string> waiting_;
    std::size_t waitingSize_ = 0;
};

} // namespace xmp
