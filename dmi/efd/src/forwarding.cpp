// From a notification to its event reports.
#include "ca/kit/source_name.h"
#include "dmi/discriminator/src/trace.h"
#include "dmi/efd/src/efd.h"
#include "usr_caTree.h"

#include <cmip/xmp.h>

#include <array>

namespace vendral {
namespace {

void traceObject(const ca_context_t* context, const char* text, const OM_descriptor* object) {
    constexpr OM_uint kIndentation = 2;
    trace(context, text);
    if ((context->trace & CA_L_DMI_OBJECT) && (context->trace & CA_L_OBJECTS))
        OMPexamin(object, kIndentation, 0);
}

// The values are in the order in which a private object keeps them, which is the order that a
// trace shows.
auto ca_dmi_efd_get_address(const Recipient& recipient) {
    return std::array{
        xom::ofClass(XOM_ID(MP_C_PRESENTATION_ADDRESS)),
        xom::string(MP_N_ADDRESSES, OM_S_OCTET_STRING, recipient.networkAddress),
        xom::string(MP_P_SELECTOR, OM_S_OCTET_STRING, recipient.presentationSelector),
        xom::string(MP_S_SELECTOR, OM_S_OCTET_STRING, recipient.sessionSelector),
        xom::string(MP_T_SELECTOR, OM_S_OCTET_STRING, recipient.transportSelector),
        xom::kEnd,
    };
}

// A report that cannot be sent does not hold up the others; the runtime traces it. The stack reads
// the context of each report as it stands, so a public one on the stack serves, with one address.
void sendToAll(ca_context_t* context, ca_dmi_efd_t& efd, void* caRef, OM_object argument) {
    const bool confirmed = efd.confirmedMode == 1;
    const auto send = confirmed ? ca_processConfirmedEvent : ca_processUnConfirmedEvent;
    for (Recipient& recipient : efd.resolved) {
        if (recipient.entry.kind == CA_DMI_DEST_CHANGING &&
            recipient.resolve(context) != OM_SUCCESS)
            continue;
        const auto address = ca_dmi_efd_get_address(recipient);
        OM_descriptor request[] = {
            xom::ofClass(XOM_ID(MP_C_CONTEXT)),
            xom::word(MP_ASYNCHRONOUS, OM_S_BOOLEAN, OM_TRUE),
            xom::enumeration(MP_MODE, confirmed ? MP_T_CONFIRMED : MP_T_NON_CONFIRMED),
            xom::enumeration(MP_PRIORITY, MP_T_MEDIUM),
            xom::object(MP_RESPONDER_ADDRESS, address.data()),
            xom::kEnd,
        };
        traceObject(context, "context for notification", request);
        send(context, request, argument, caRef, nullptr);
    }
}

OM_return_code forward(ca_context_t* context, void* caRef, const Notification& notification) {
    ca_dmi_efd_t& efd = UsrRef{ca_getUsrRef(caRef)};
    bool passes = false;
    if (const OM_return_code code = ca_dmi_potentialDiscr(context, efd, notification, passes);
        !passes || !notification.source)
        return passes ? OM_FUNCTION_DECLINED : code;
    quaro::SourceName name(notification.source);
    const bool printed = (context->trace & CA_L_DMI_OBJECT) && (context->trace & CA_L_OBJECTS);
    const auto encodings = printed ? std::nullopt : name.encodings(notification.type);

    const OM_descriptor type[] = {xom::ofClass(XOM_ID(MP_C_EVENT_TYPE_ID)),
                                  xom::retyped(notification.type.type, notification.type),
                                  xom::kEnd};
    OM_descriptor argument[] = {
        xom::ofClass(XOM_ID(MP_C_CMIS_EVENT_REPORT_ARGUMENT)),
        encodings ? xom::string(MP_MANAGED_OBJECT_CLASS, OM_S_ENCODING_STRING, encodings->moClass)
                  : xom::object(MP_MANAGED_OBJECT_CLASS, ca_getClassObj(notification.source)),
        encodings
            ? xom::string(MP_MANAGED_OBJECT_INSTANCE, OM_S_ENCODING_STRING, encodings->instance)
            : xom::object(MP_MANAGED_OBJECT_INSTANCE, name.instance()),
        encodings ? xom::string(MP_EVENT_TYPE, OM_S_ENCODING_STRING, encodings->eventType)
                  : xom::object(MP_EVENT_TYPE, type),
        notification.eventInfo(),
        xom::kEnd,
    };
    traceObject(context, "notification to send", argument);
    sendToAll(context, efd, caRef, argument);
    return OM_SUCCESS;
}

} // namespace

OM_return_code ca_dmi_efd_potential(ca_context_t* context, OM_descriptor* eventType,
                                    OM_descriptor* eventInfo, void* caRef, void* sourceCaRef,
                                    void*) {
    return semtra::guarded([&] {
        return forward(context, caRef, {sourceCaRef, eventType, eventInfo});
    });
}

} // namespace vendral
