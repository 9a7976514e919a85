// Statuses as text.
#include "platform/xmp/status.h"
#include "platform/xom/package.h"
#include "platform/xom/repeated_line.h"
#include "xmp.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace {

// The result is a literal, never null, so it needs no memory and can be used even when an
// allocation has failed.
const char* textOf(MP_status status) {
    switch (status) {
    case MP_SUCCESS: return "success";
    case MP_NO_WORKSPACE: return "no workspace";
    case MP_INVALID_SESSION: return "the session is not valid, or not bound";
    case MP_INSUFFICIENT_RESOURCES: return "insufficient resources";
    case MP_E_ADDRESS_IN_USE: return "another application is already listening at this address";
    case MP_E_BAD_ADDRESS: return "the presentation address is missing or cannot be used";
    case MP_E_BAD_ARGUMENT: return "an argument is missing, too large or does not suit its class";
    case MP_E_BAD_CONTEXT: return "the context is not valid";
    case MP_E_BAD_RESPONSE: return "the response is too large or does not suit the operation";
    case MP_E_COMMUNICATIONS_PROBLEM:
        return "the peer cannot be reached, or the association failed";
    case MP_E_NO_SUCH_OPERATION: return "no such operation awaits a response";
    case MP_E_REJECTED: return "the peer rejected the operation";
    case MP_E_SERVICE_ERROR: return "the peer answered with a CMIS error";
    case MP_E_SESSION_TERMINATED: return "the session has ended";
    case MP_E_SYSTEM_ERROR: return "the operating system refused";
    case MP_E_UNSAFE_DIRECTORY:
        return "the directory for local sockets cannot be made, or is not this user's alone";
    default: return "unknown status";
    }
}

struct LatestFailure {
    MP_status status = MP_SUCCESS;
    std::string reason;
};

// Each thread has its own, so a reason can be fetched only on the thread whose call failed, and no
// lock is needed.
LatestFailure& latestFailure() {
    static thread_local LatestFailure latest;
    return latest;
}

} // namespace

// Replaces both parts, so an empty reason also drops the one before it.
void xmp::noteFailure(MP_status status, std::string reason) {
    LatestFailure& latest = latestFailure();
    latest.status = status;
    latest.reason = std::move(reason);
}

OM_uint mp_error_message(MP_status status, OM_uint size, char* buffer) {
    if (!buffer || size == 0)
        return 0;
    const LatestFailure& latest = latestFailure();
    // The reason is added only when the status asked about is the one it was noted for; otherwise
    // it would explain some other failure. Without it the format has one %s, and the extra
    // argument is ignored.
    const bool explained = status == latest.status && !latest.reason.empty();
    const int length = std::snprintf(buffer, size, explained ? "%s (%s)" : "%s", textOf(status),
                                     latest.reason.c_str());
    // snprintf returns the length that the full text would have, so it is cut to what fits:
    // "success" in a buffer of 4 becomes "suc", and the result is 3.
    return std::min(static_cast<OM_uint>(length), size - 1);
}

namespace {

// A peer can make a status come again and again, such as that of a response to a request whose
// manager has gone. Each status has a line of its own: one status does not hide another.
xom::RepeatedLine& lineOf(MP_status status) {
    static std::mutex mutex;
    // Never deleted, so a status can still be reported while static objects are being destroyed.
    // The lock covers only the search; the line itself stays in place after it is released.
    static auto* const lines = new std::map<MP_status, std::unique_ptr<xom::RepeatedLine>>;
    const std::lock_guard lock(mutex);
    auto& line = (*lines)[status];
    if (!line)
        line = std::make_unique<xom::RepeatedLine>(xom::examinText);
    return *line;
}

} // namespace

// Composing the line takes memory. When there is none, the bare text goes out, without its number
// and past the repeat handling.
void OMPexaminStatus(MP_status status) try {
    lineOf(status).print("XMP status " + std::to_string(status) + ": " + textOf(status));
} catch (const std::bad_alloc&) {
    xom::examinText(textOf(status));
}
