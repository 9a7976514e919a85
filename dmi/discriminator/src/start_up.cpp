// ca_dmi_object_init: readies both classes, and encodes the identifiers that filters are matched
// against.
#include "dmi/discriminator/src/event_attributes.h"
#include "dmi/efd/src/efd.h"
#include "dmi/hl/src/support.h"
#include "dmi/log/src/log.h"

using semtra::encodeOnce;

namespace {

// The event type is encoded first, then the attributes up to the null entry that ends their list.
// A missing list is allowed, and the first failure stops the loop.
OM_return_code encodeIdentifiers(ca_gdmo_notif_t& notification) {
    OM_return_code code = encodeOnce(notification.oid, notification.eventType);
    for (auto** entry = notification.attributes; code == OM_SUCCESS && entry && *entry; ++entry)
        code = encodeOnce(*(*entry)->id);
    return code;
}

} // namespace

// Gives both classes the same binding, superior and packages. The first failure is the code
// returned, and it skips the log class, the notifications and the generic attributes that would
// follow; the generic attributes are still handed to the runtime. Either array may be null, and
// otherwise has to end with a null entry.
OM_return_code ca_dmi_object_init(ca_context_t* context, ca_generic_attribute_t** genericAttributes,
                                  ca_gdmo_notif_t** notifications, ca_ident_t* binding,
                                  ca_class_t* superior, unsigned char packages) {
    OM_return_code code = vendral::ca_dmi_efd_init(binding, superior, packages);
    if (code == OM_SUCCESS)
        code = vendral::ca_dmi_log_init(binding, superior, packages);
    ca_setGenericAttributes(context, genericAttributes);
    for (auto** entry = notifications; code == OM_SUCCESS && entry && *entry; ++entry)
        code = encodeIdentifiers(**entry);
    for (auto** entry = genericAttributes; code == OM_SUCCESS && entry && *entry; ++entry)
        code = encodeOnce(*(*entry)->id);
    for (const auto& attribute : vendral::eventAttributes())
        encodeOnce(*attribute.id);
    return code;
}
