/*
 * Turns an encoded destination into recipients with resolved addresses. The value is either a bare
 * object identifier or a Destination record with one title or a list; each title becomes a
 * recipient, which then asks the resolver for its selectors and network address.
 */
#include "dmi/efd/src/destination.h"

#include "dmi/discriminator/src/trace.h"
#include "dmi/hl/src/record.h"

namespace vendral {
namespace {

// The resolver gets an identifier as its contents, and a name as its BER.
StoredValue titleOf(Asn_buf_cb* element) {
    std::string ber = semtra::octetsOf(element);
    semtra::ObjectIdentifier identifier;
    // The octets 06 03 2A 03 04 decode as an identifier, so only 2A 03 04 is kept. Anything else
    // keeps its tag and length.
    if (identifier.decode(ber))
        return {OM_S_OBJECT_IDENTIFIER_STRING, semtra::octetsOf(*identifier)};
    return StoredValue::encoded(std::move(ber));
}

OM_return_code ca_dmi_decode_resolve_single(ca_context_t* context, StoredValue title,
                                            std::vector<Recipient>& recipients) {
    if (title.descriptor().value.string.length == 0)
        return failure(context, "EFD: invalid value for destination");
    allocating(context, "EFD: fails to allocate Resolved address",
               [&] { recipients.push_back({std::move(title)}); });
    // The recipient is already in the list when it is resolved, so one that fails stays there as
    // the last.
    return recipients.back().resolve(context);
}

OM_return_code ca_dmi_ds_resolve_destination(ca_context_t* context,
                                             const ca_dmi_destination_t& destination,
                                             std::vector<Recipient>& recipients) {
    if (destination.choice == CA_DMI_DESTINATION_SINGLE)
        return ca_dmi_decode_resolve_single(context, titleOf(destination.value.single), recipients);
    // Stops at the first title that fails, keeping the recipients before it. An empty list
    // succeeds and adds none.
    for (const auto* node = destination.value.multiple; node; node = node->next) {
        if (const auto code =
                ca_dmi_decode_resolve_single(context, titleOf(node->value), recipients))
            return code;
    }
    return OM_SUCCESS;
}

} // namespace

OM_return_code Recipient::resolve(ca_context_t* context) {
    const OM_descriptor name = title.descriptor();
    MallocString network;
    MallocString presentation;
    MallocString session;
    MallocString transport;
    const OM_return_code code = usr_dmi_resolve_address(context, &name, &entry, &network,
                                                        &presentation, &session, &transport);
    // Copied before the code is looked at, because the malloc strings free their octets on return.
    // A part that the resolver left empty becomes an empty string.
    networkAddress = network.octets();
    presentationSelector = presentation.octets();
    sessionSelector = session.octets();
    transportSelector = transport.octets();
    return code;
}

Resolution ca_dmi_decode_destination(ca_context_t* context, const OM_descriptor& value) {
    Resolution result;
    if (xom::syntaxOf(value) == OM_S_OBJECT_IDENTIFIER_STRING) {
        result.code = ca_dmi_decode_resolve_single(context, StoredValue(value), result.recipients);
    } else {
        const auto record = allocating(context, "EFD: fails to allocate Destination",
                                       std::make_unique<semtra::Destination>);
        // An empty value, another syntax or a failed decoding ends here, with no recipients and
        // the resolver not called.
        if (!decodeValue(context, value, *record, "EFD: fails to decode ASN.1 of Destination"))
            return result;
        result.code = ca_dmi_ds_resolve_destination(context, **record, result.recipients);
    }
    result.valid = result.code == OM_SUCCESS;
    return result;
}

} // namespace vendral
