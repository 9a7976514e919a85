#include "tests/support/manager/station.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace test {

namespace {

struct Service {
    OM_sint indication;
    OM_object_identifier argument;
    decltype(&mp_get_req) request;
    decltype(&mp_get_rsp) respond;
};

#define SERVICE(NAME, name)                                                                        \
    { MP_##NAME##_IND, XOM_ID(MP_C_CMIS_##NAME##_ARGUMENT), mp_##name##_req, mp_##name##_rsp }

const Service kServices[] = {
    SERVICE(ACTION, action), SERVICE(CANCEL_GET, cancel_get),     SERVICE(CREATE, create),
    SERVICE(DELETE, delete), SERVICE(EVENT_REPORT, event_report), SERVICE(GET, get),
    SERVICE(SET, set),
};

template <class Predicate>
const Service& findService(Predicate matches) {
    const auto found = std::find_if(std::begin(kServices), std::end(kServices), matches);
    if (found == std::end(kServices))
        throw std::invalid_argument("no such CMIS operation");
    return *found;
}

void check(MP_status status) {
    char message[128];
    if (status != MP_SUCCESS)
        throw std::runtime_error({message, mp_error_message(status, sizeof message, message)});
}

} // namespace

PrivateAddresses::PrivateAddresses() {
    setenv("XDG_RUNTIME_DIR", directory_.path().c_str(), 1);
}

PrivateAddresses::~PrivateAddresses() {
    unsetenv("XDG_RUNTIME_DIR");
}

Value address(const std::string& presentationSelector, const std::string& network) {
    return object(XOM_ID(MP_C_PRESENTATION_ADDRESS),
                  {{MP_N_ADDRESSES, text(OM_S_OCTET_STRING, network)},
                   {MP_P_SELECTOR, text(OM_S_OCTET_STRING, presentationSelector)},
                   {MP_S_SELECTOR, text(OM_S_OCTET_STRING, "Prs")},
                   {MP_T_SELECTOR, text(OM_S_OCTET_STRING, "CMIP")}});
}

Value agentAddress(const std::string& network) {
    return address("rfc1", network);
}

Value managerAddress(const std::string& network) {
    return address("mgr", network);
}

Value sessionAt(const Value& own) {
    return object(XOM_ID(MP_C_SESSION), {{MP_REQUESTOR_ADDRESS, own}});
}

Station::Station(const Value& own) : workspace_(mp_initialize()) {
    const MP_status status =
        mp_bind(Public(sessionAt(own)).object(), workspace_, xom::Out(session_));
    if (status != MP_SUCCESS)
        mp_shutdown(workspace_);
    check(status);
}

Station::~Station() {
    mp_shutdown(workspace_);
}

Value Station::address() const {
    return valueOf(session())[MP_REQUESTOR_ADDRESS];
}

MP_status Station::request(const Value& to, const Value& argument, OM_sint mode,
                           OM_sint32& invokeId) {
    const Service& service =
        findService([&](const Service& each) { return argument.is(each.argument); });
    Public context(
        object(XOM_ID(MP_C_CONTEXT), {{MP_MODE, enumerated(mode)}, {MP_RESPONDER_ADDRESS, to}}));
    return service.request(session(), context.object(), Public(argument).object(), nullptr,
                           &invokeId);
}

MP_status Station::respond(const Received& indication, const Value& response) {
    const Service& service =
        findService([&](const Service& each) { return each.indication == indication.primitive; });
    return service.respond(session(), MP_DEFAULT_CONTEXT, Public(response).object(),
                           indication.invokeId);
}

std::optional<Received> Station::receive(OM_sint32 milliseconds) {
    MP_waiting_sessions list[] = {{session(), OM_FALSE}, {nullptr, OM_FALSE}};
    check(mp_wait(list, workspace_, milliseconds));
    if (!list[0].activated)
        return {};
    Received message;
    xom::Handle content;
    check(mp_receive(session(), &message.mode, &message.primitive, &message.kind, &message.status,
                     xom::Out(content), &message.invokeId));
    message.object = valueOf(content.get());
    return message;
}

} // namespace test
