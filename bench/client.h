// A manager that adds next to nothing to the time of the stack: it copies no message.
#pragma once

#include "tests/support/manager/station.h"

namespace bench {

struct Message {
    OM_sint kind = MP_NOTHING; // MP_COMPLETED, MP_PARTIAL, or MP_INCOMING for an event report.
    xom::Handle content;
};

class Client {
public:
    using Service = decltype(&mp_get_req);

    Client(test::Station& station, const test::Value& agent);

    void send(Service service, OM_object argument);

    // Waits for the next message. Throws when it is an error, or when none comes.
    Message receive();

    // Waits for the next message, and throws unless it is an error.
    void awaitRefusal();

private:
    Message next(MP_status& outcome);

    test::Station& station_;
    xom::Handle context_;
};

} // namespace bench
