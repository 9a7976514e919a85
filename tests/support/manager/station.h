// One end of the real stack, in a workspace of its own. What XMP should not refuse throws.
#pragma once

#include "tests/support/manager/value.h"
#include "tests/support/scratch.h"

#include <optional>

namespace test {

// While it lives, the local addresses of this process and its children are apart from all others.
// Make it before anything is bound.
class PrivateAddresses {
public:
    PrivateAddresses();
    ~PrivateAddresses();

    const Scratch& directory() const { return directory_; }

private:
    Scratch directory_;
};

// An MP_C_PRESENTATION_ADDRESS with the selectors "Prs" and "CMIP". `network` is empty for a local
// address; to listen, "127.0.0.1:0" takes a free port.
Value address(const std::string& presentationSelector, const std::string& network = "");

// Where a generated agent listens, and where it sends its events.
Value agentAddress(const std::string& network = "");
Value managerAddress(const std::string& network = "");

// An MP_C_SESSION that listens at the address.
Value sessionAt(const Value& own);

// What mp_receive gave.
struct Received {
    OM_sint kind = MP_NOTHING;
    OM_sint primitive = 0;
    OM_sint mode = 0;
    MP_status status = MP_SUCCESS;
    OM_sint32 invokeId = 0;
    Value object = {};
};

class Station {
public:
    // Without an address it does not listen.
    explicit Station(const Value& own = {});
    Station(const Station&) = delete;
    ~Station();

    OM_workspace workspace() const { return workspace_; }
    OM_private_object session() const { return session_.get(); }

    // Its own address, with the port that it got.
    Value address() const;

    // The class of the argument decides the operation.
    MP_status request(const Value& to, const Value& argument, OM_sint mode, OM_sint32& invokeId);
    MP_status respond(const Received& indication, const Value& response = {});

    std::optional<Received> receive(OM_sint32 milliseconds);

private:
    OM_workspace workspace_;
    xom::Handle session_;
};

} // namespace test
