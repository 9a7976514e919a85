// Where a discriminator sends its reports.
#pragma once

#include "dmi/discriminator/src/stored_value.h"
#include "usr_caEfd.h"

#include <vector>

namespace vendral {

// One AE title, and its presentation address.
struct Recipient {
    StoredValue title;
    ca_dmi_dest_t entry{CA_DMI_DEST_FIXED};
    std::string networkAddress = {};
    std::string presentationSelector = {};
    std::string sessionSelector = {};
    std::string transportSelector = {};

    // Asks usr_dmi_resolve_address, and returns its code.
    OM_return_code resolve(ca_context_t* context);
};

struct Resolution {
    OM_return_code code = OM_SUCCESS; // The resolver's.
    bool valid = false;
    std::vector<Recipient> recipients = {};
};

// The value is an object identifier or an encoded Destination.
Resolution ca_dmi_decode_destination(ca_context_t* context, const OM_descriptor& value);

} // namespace vendral
