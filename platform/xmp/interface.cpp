// The mp_ functions: workspaces, bound sessions, and the edge where exceptions become statuses.
#include "platform/xmp/endpoint.h"

#include "platform/xmp/codec.h"
#include "platform/xmp/contents.h"
#include "platform/xmp/package.h"
#include "platform/xmp/response.h"
#include "platform/xmp/status.h"
#include "platform/xom/boundary.h"

#include <algorithm>

namespace xmp {

namespace {

// Handed out to the application as an OM_workspace and cast back with static_cast, so an
// OM_workspace passed to these functions must come from mp_initialize.
struct Workspace : OM_workspace_struct {
    std::vector<xom::Object*> sessions; // The bound ones.
};

// What makes a session object a bound one.
class Binding final : public xom::Attachment {
public:
    // The session is listed last, after the endpoint has been made, so a constructor that throws
    // leaves no entry behind in the workspace.
    Binding(Workspace& workspace, xom::Object& session, std::optional<Address> address,
            Limits limits)
        : endpoint(std::move(address), limits), workspace_(workspace), session_(session) {
        workspace_.sessions.push_back(&session_);
    }

    // Leaving the list here is what lets the loop in mp_shutdown come to an end. Only the address
    // of the session is used, so this also works while the session object itself is being
    // destroyed.
    ~Binding() override {
        std::erase(workspace_.sessions, &session_);
        // An exception that left a destructor would end the process.
        try {
            endpoint.close();
        } catch (...) { // The sockets are closed all the same.
        }
    }

    Endpoint endpoint;

private:
    // The workspace must outlive the binding; mp_shutdown sees to that by unbinding its sessions
    // before it frees the workspace.
    Workspace& workspace_;
    xom::Object& session_;
};

constexpr boundary::Codes<MP_status> kCodes{MP_INSUFFICIENT_RESOURCES, MP_E_SYSTEM_ERROR};

// A failure carries its own status; an object of the session that cannot be read makes it invalid.
template <class Work>
MP_status attempt(Work work) {
    // Kept outside the guarded work because the Failure is gone once its handler ends, while the
    // reason is needed afterwards for noteFailure.
    std::string reason;
    const MP_status status = boundary::guarded(kCodes, [&]() -> MP_status {
        try {
            return work();
        } catch (Failure& failure) {
            reason = std::move(failure.reason);
            return failure.status;
        } catch (const xom::Refusal&) {
            return MP_INVALID_SESSION;
        }
    });
    // A status that the work simply returned is noted too, with an empty reason.
    if (status != MP_SUCCESS)
        noteFailure(status, std::move(reason));
    return status;
}

// Runs the work on the endpoint of a bound session. A null handle, a public object, or a session
// that was never bound or is already unbound gives MP_INVALID_SESSION before attempt is entered,
// so that refusal is not noted as a failure.
template <class Work>
MP_status inSession(OM_private_object session, Work work) {
    if (!session || !xom::isPrivate(session) || !xom::Object::from(session).attachment())
        return MP_INVALID_SESSION;
    // The cast relies on Binding being the only kind of attachment on the objects that
    // applications pass in here.
    auto& binding = static_cast<Binding&>(*xom::Object::from(session).attachment());
    return attempt([&]() -> MP_status { return work(binding.endpoint); });
}

// Lets callers pass null for each result that they do not want.
template <class Value>
void store(Value* place, Value value) {
    if (place)
        *place = value;
}

// Puts the one descriptor as a span of length one, in place of the values that the object has of
// that type.
void replace(xom::Object& object, const OM_descriptor& value) {
    object.put({&value, 1}, OM_REPLACE_ALL);
}

constexpr std::size_t kMegabyte = 1024 * 1024;

// Absent or 0 keeps the default. False for a value that is no number of megabytes.
bool readLimit(const xom::Object& session, OM_type type, std::size_t& octets) {
    const auto megabytes = session.values(type);
    if (megabytes.empty())
        return true;
    // The syntax is checked first because the value is a union, whose integer member means
    // something only for a word.
    if (!xom::isWord(xom::syntaxOf(megabytes[0])) || megabytes[0].value.integer < 0)
        return false;
    // A value of 64 gives 64 * 1048576 = 67108864 octets.
    if (megabytes[0].value.integer != 0)
        octets = static_cast<std::size_t>(megabytes[0].value.integer) * kMegabyte;
    return true;
}

// Limits starts with its defaults, and readLimit overwrites only what the session sets. One bad
// value voids both limits, which bind reports as MP_E_BAD_ARGUMENT.
std::optional<Limits> limitsOf(const xom::Object& session) {
    Limits limits;
    if (!readLimit(session, MP_MEMORY_LIMIT, limits.memory) ||
        !readLimit(session, MP_STORE_LIMIT, limits.store))
        return {};
    return limits;
}

// Builds the bound session in local owners and hands it over only in the last step. A return or
// exception before that destroys the binding, which takes itself off the workspace's list, and
// then the session; `bound` is left untouched. A null `original` stands for a session without
// settings.
MP_status bind(const OM_descriptor* original, Workspace& workspace, OM_private_object& bound) {
    const Layout& sessionClass = layoutOf(XMP_CLASS(MP_C_SESSION));
    auto session =
        original ? xom::Object::copyOf(original) : std::make_unique<xom::Object>(sessionClass);
    // Classes are compared by identity: the object must refer to the very layout that layoutOf
    // returns.
    if (&session->objectClass() != &sessionClass)
        return MP_INVALID_SESSION;
    const OM_private_object own = xom::subobject(session.get(), MP_REQUESTOR_ADDRESS);
    std::string reason;
    const auto address = readAddress(own, &reason);
    // No address at all is acceptable, but one that is present and cannot be read is a failure.
    if (!address && !session->values(MP_REQUESTOR_ADDRESS).empty())
        throw Failure{MP_E_BAD_ADDRESS, std::move(reason)};
    const auto limits = limitsOf(*session);
    if (!limits)
        return MP_E_BAD_ARGUMENT;

    auto binding = std::make_unique<Binding>(workspace, *session, address, *limits);
    const Endpoint& endpoint = binding->endpoint;
    // Shows the application the descriptor of the endpoint; mp_unbind removes it again.
    replace(*session, xom::integer(MP_FILE_DESCRIPTOR, endpoint.fileDescriptor()));
    // The endpoint may report another address than the one asked for; the session then shows the
    // one in use.
    if (address && *address != endpoint.address()) {
        replace(xom::Object::from(own),
                xom::string(MP_N_ADDRESSES, OM_S_OCTET_STRING, endpoint.address().network()));
    }
    // From here on inSession accepts the object, and the session owns the binding.
    session->attachment() = std::move(binding);
    bound = session.release();
    return MP_SUCCESS;
}

MP_status request(OM_sint indication, OM_private_object session, OM_private_object context,
                  const OM_descriptor* argument, OM_private_object* result, OM_sint32* invokeId) {
    // Cleared before the session is checked, so it is null even when the call fails. Nothing else
    // is stored there: what comes in is fetched with mp_receive. The type is spelled out because
    // nullptr alone would not match the pointer's type.
    store<OM_private_object>(result, nullptr);
    return inSession(session, [&](Endpoint& endpoint) -> MP_status {
        const xom::Contents settings = contentsExpecting(context, XMP_CLASS(MP_C_CONTEXT));
        const OM_descriptor* given = settings.find(MP_MODE);
        // Without a context, or without a mode in it, the request is a confirmed one.
        const OM_sint mode = given ? given->value.enumeration : MP_T_CONFIRMED;
        if ((context && !isOfClass(settings, XMP_CLASS(MP_C_CONTEXT))) ||
            (mode != MP_T_CONFIRMED && mode != MP_T_NON_CONFIRMED))
            return MP_E_BAD_CONTEXT;
        // A responder address in the context takes precedence over that of the session, so one
        // session can address several responders.
        const xom::Contents addressed =
            settings.find(MP_RESPONDER_ADDRESS) ? settings : xom::contentsOf(session);
        thread_local AddressReader reader;
        const Address* destination = reader.read(addressed.subobject(MP_RESPONDER_ADDRESS));
        if (!destination)
            return MP_E_BAD_ADDRESS;
        // Stays 0 if the endpoint returns without setting it. It is stored whatever status the
        // endpoint returns, but the earlier returns leave the caller's variable as it was.
        OM_sint32 made = 0;
        const MP_status status = endpoint.request(
            *destination, cmip::operationFor(indication, mode), argument, made, reader.serial());
        store(invokeId, made);
        return status;
    });
}

MP_status respond(OM_sint indication, OM_private_object session, const OM_descriptor* response,
                  OM_sint32 invokeId) {
    return inSession(session, [&](Endpoint& endpoint) {
        return endpoint.respond(indication, response, invokeId);
    });
}

} // namespace

// Gives code outside this unit the same session check and exception handling as the mp_ responses,
// for a response that is already encoded.
MP_status respondEncoded(OM_private_object session, OM_sint indication, OM_sint32 invokeId,
                         ber::Writer& encoded, bool linked) {
    return inSession(session, [&](Endpoint& endpoint) {
        return endpoint.respondEncoded(indication, invokeId, encoded, linked);
    });
}

} // namespace xmp

using namespace xmp;

// If opening fails for want of memory, the unique_ptr has freed the workspace by the time the
// handler returns null.
OM_workspace mp_initialize() try {
    auto workspace = std::make_unique<Workspace>();
    xom::openWorkspace(*workspace, package());
    return workspace.release();
} catch (const std::bad_alloc&) {
    return nullptr;
}

MP_status mp_shutdown(OM_workspace workspace) {
    if (!workspace)
        return MP_NO_WORKSPACE;
    const std::unique_ptr<Workspace> ending(static_cast<Workspace*>(workspace));
    // Each mp_unbind destroys a Binding, whose destructor removes the entry, so the list shrinks
    // with every pass. The session objects stay with the application, unbound but not deleted.
    while (!ending->sessions.empty())
        mp_unbind(ending->sessions.back());
    return MP_SUCCESS;
}

MP_status mp_negotiate(MP_feature* features, OM_workspace workspace) {
    if (!workspace)
        return MP_NO_WORKSPACE;
    // The array ends at an entry whose feature has length 0, and a null array is taken as empty.
    // Automatic decoding is the one feature that is activated; each other entry is set to false.
    for (; features && features->feature.length != 0; ++features)
        features->activated = xom::view(features->feature) == XOM_OCTETS(MP_AUTOMATIC_DECODING);
    return MP_SUCCESS;
}

MP_status mp_bind(OM_object session, OM_workspace workspace, OM_private_object* bound) {
    if (!workspace)
        return MP_NO_WORKSPACE;
    if (!bound)
        return MP_E_BAD_ARGUMENT;
    return attempt([&] { return bind(session, *static_cast<Workspace*>(workspace), *bound); });
}

// Ends the binding but keeps the object, so a second call finds no attachment and returns
// MP_INVALID_SESSION.
MP_status mp_unbind(OM_private_object session) {
    return inSession(session, [&](Endpoint&) {
        // This destroys the endpoint that inSession passed in, which is why the parameter has no
        // name: nothing may use it after this.
        xom::Object::from(session).attachment().reset();
        xom::Object::from(session).remove(MP_FILE_DESCRIPTOR);
        return MP_SUCCESS;
    });
}

MP_status mp_wait(MP_waiting_sessions* sessions, OM_workspace workspace, OM_sint32 milliseconds) {
    if (!workspace)
        return MP_NO_WORKSPACE;
    // One session can be waited for at a time. The entry after it must have a null session as the
    // end mark, and it is not looked at when the first is null already; inSession then refuses
    // that null.
    if (!sessions || (sessions[0].bound_session && sessions[1].bound_session))
        return MP_E_BAD_ARGUMENT;
    // Cleared first, so that a wait that fails does not leave an old value standing.
    sessions->activated = OM_FALSE;
    return inSession(sessions->bound_session, [&](Endpoint& endpoint) {
        sessions->activated = endpoint.wait(milliseconds);
        return MP_SUCCESS;
    });
}

MP_status mp_receive(OM_private_object session, OM_sint* mode, OM_sint* primitive, OM_sint* kind,
                     MP_status* operationStatus, OM_private_object* object, OM_sint32* invokeId) {
    return inSession(session, [&](Endpoint& endpoint) {
        // Having no message is a success, with the mode MP_NOTHING, zeros and a null object.
        Message message =
            endpoint.receive().value_or(Message{MP_NOTHING, 0, 0, MP_SUCCESS, 0, {}, nullptr});
        store(mode, message.mode);
        store(primitive, message.primitive);
        store(kind, message.kind);
        store(operationStatus, message.status);
        store(invokeId, message.invokeId);
        // Ownership passes to the caller. Without a place for it, the object is freed together
        // with the message.
        if (object)
            *object = message.object.release();
        return MP_SUCCESS;
    });
}

MP_status OMPsetWorkLeft(OM_private_object session, OM_boolean left) {
    return inSession(session, [&](Endpoint& endpoint) {
        // Any value other than OM_FALSE counts as true.
        endpoint.setWorkLeft(left != OM_FALSE);
        return MP_SUCCESS;
    });
}

MP_status OMPholdOutput(OM_private_object session, OM_boolean hold) {
    return inSession(session, [&](Endpoint& endpoint) {
        endpoint.holdOutput(hold != OM_FALSE);
        return MP_SUCCESS;
    });
}

MP_status OMPisBehind(OM_private_object session, OM_sint indication, OM_sint32 invokeId,
                      OM_boolean* behind) {
    // Checked here because the work below writes through the pointer without asking.
    if (!behind)
        return MP_E_BAD_ARGUMENT;
    return inSession(session, [&](Endpoint& endpoint) {
        *behind = endpoint.isBehind(indication, invokeId) ? OM_TRUE : OM_FALSE;
        return MP_SUCCESS;
    });
}

MP_status OMPassociationOf(OM_private_object session, OM_sint indication, OM_sint32 invokeId,
                           OM_uint32* association) {
    if (!association)
        return MP_E_BAD_ARGUMENT;
    return inSession(session, [&](Endpoint& endpoint) {
        *association = endpoint.associationOf(indication, invokeId);
        return MP_SUCCESS;
    });
}

MP_status OMPrejectOperation(OM_private_object session, OM_sint indication, OM_sint32 invokeId) {
    return inSession(session,
                     [&](Endpoint& endpoint) { return endpoint.reject(indication, invokeId); });
}

MP_status OMPreadChoice(OM_private_object choice, OM_descriptor* value) {
    // On failure the caller's descriptor keeps its old contents.
    const auto read = value ? readChoice(choice) : std::nullopt;
    if (!read)
        return MP_E_BAD_ARGUMENT;
    *value = *read;
    return MP_SUCCESS;
}

MP_status OMPreadName(OM_private_object instance, OMP_rdn_reader each, void* reader) {
    // A null callback is refused before anything is read.
    return each && readName(instance, each, reader) ? MP_SUCCESS : MP_E_BAD_ARGUMENT;
}

MP_status OMPreadModifications(OM_private_object list, OMP_modification_reader each, void* reader) {
    return each && readModifications(list, each, reader) ? MP_SUCCESS : MP_E_BAD_ARGUMENT;
}

MP_status OMPreadAttributes(OM_private_object list, OMP_attribute_reader each, void* reader) {
    return each && readAttributes(list, each, reader) ? MP_SUCCESS : MP_E_BAD_ARGUMENT;
}

// clang-format off
#define SERVICE(name, indication) \
    MP_status mp_##name##_req(OM_private_object session, OM_private_object context, \
                              const OM_descriptor* argument, OM_private_object* result, \
                              OM_sint32* invokeId) { \
        return request(indication, session, context, argument, result, invokeId); \
    } \
    MP_status mp_##name##_rsp(OM_private_object session, OM_private_object, \
                              const OM_descriptor* response, OM_sint32 invokeId) { \
        return respond(indication, session, response, invokeId); \
    }

// SERVICE(get, MP_GET_IND), for one, defines mp_get_req and mp_get_rsp. Both pass the indication
// on; request turns it into an operation by the mode. The context of a response is ignored.
SERVICE(action, MP_ACTION_IND)
SERVICE(cancel_get, MP_CANCEL_GET_IND)
SERVICE(create, MP_CREATE_IND)
SERVICE(delete, MP_DELETE_IND)
SERVICE(event_report, MP_EVENT_REPORT_IND)
SERVICE(get, MP_GET_IND)
SERVICE(set, MP_SET_IND)
// clang-format on
