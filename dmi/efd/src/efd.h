// An event forwarding discriminator.
#pragma once

#include "dmi/discriminator/src/instance.h"
#include "dmi/efd/src/destination.h"

namespace vendral {

struct ca_dmi_efd_t final : ca_dmi_discr_t {
    OM_sint32 confirmedMode = 1; // Reports are confirmed for 1 only; a program may give any value.
    StoredValue destination;
    std::vector<Recipient> resolved;
    StoredValue activeDestination;
    StoredValue backUpDestinationList;
};

OM_return_code ca_dmi_efd_init(ca_ident_t* binding, ca_class_t* superior, unsigned packages);

// The class's `potential` hook: reports a notification that passes to every destination.
OM_return_code ca_dmi_efd_potential(ca_context_t* context, OM_descriptor* eventType,
                                    OM_descriptor* eventInfo, void* caRef, void* sourceCaRef,
                                    void* sourceUsrRef);

} // namespace vendral
