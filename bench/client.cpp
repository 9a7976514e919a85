/*
 * Sends requests over the station's session without waiting for their answers, which are then
 * fetched one at a time. Both ways of fetching go through next() and differ only in the outcome
 * they demand. Invoke identifiers are dropped, so the caller has to know which request a message
 * answers.
 */
#include "bench/client.h"

#include "bench/measure.h"

namespace bench {

namespace {

// Limits the wait for each message, not for a whole exchange.
constexpr OM_sint32 kPatienceInMilliseconds = 60'000;

} // namespace

Client::Client(test::Station& station, const test::Value& agent)
    : station_(station),
      context_(test::makePrivate(
          station.workspace(),
          test::object(XOM_ID(MP_C_CONTEXT), {{MP_MODE, test::enumerated(MP_T_CONFIRMED)},
                                              {MP_RESPONDER_ADDRESS, agent}}))) {}

void Client::send(Service service, OM_object argument) {
    OM_sint32 invokeId = 0;
    require(service(station_.session(), context_.get(), argument, nullptr, &invokeId) == MP_SUCCESS,
            "the stack refused a request");
}

Message Client::receive() {
    MP_status outcome = MP_SUCCESS;
    Message message = next(outcome);
    require(outcome == MP_SUCCESS, "a request failed");
    return message;
}

void Client::awaitRefusal() {
    MP_status outcome = MP_SUCCESS;
    next(outcome);
    require(outcome != MP_SUCCESS, "a request that should fail did not");
}

// Two results are kept apart: a failure to receive throws here, while the request's own result
// goes to the caller in `outcome`.
Message Client::next(MP_status& outcome) {
    // The entry with a null session ends the list.
    MP_waiting_sessions list[] = {{station_.session(), OM_FALSE}, {nullptr, OM_FALSE}};
    require(mp_wait(list, station_.workspace(), kPatienceInMilliseconds) == MP_SUCCESS &&
                list[0].activated,
            "the agent is silent");
    Message message;
    OM_sint mode = 0;
    OM_sint primitive = 0;
    OM_sint32 invokeId = 0;
    const MP_status status = mp_receive(station_.session(), &mode, &primitive, &message.kind,
                                        &outcome, xom::Out(message.content), &invokeId);
    require(status == MP_SUCCESS, "a message cannot be received");
    return message;
}

} // namespace bench
