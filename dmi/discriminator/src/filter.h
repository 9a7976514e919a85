// A discriminator construct: a CMIS filter, prepared for testing notifications.
#pragma once

#include "dmi/discriminator/src/stored_value.h"
#include "usr_caNoti.h"

#include <ctime>
#include <optional>
#include <vector>

namespace vendral {

// What the runtime offers to a discriminator or a log.
struct Notification {
    void* source; // The caRef of the instance that emits it.
    OM_descriptor type;
    OM_descriptor information;

    Notification(void* source, const OM_descriptor* type, const OM_descriptor* information)
        : source(source), type(type ? *type : xom::kEnd),
          information(information ? *information : xom::kEnd) {}

    // Whether it comes from an emitter of libsemtra; and then its record, which should be there.
    bool isDmi() const { return information.syntax == CA_DMI_S_EVENT_INFO; }
    ca_dmi_event_info_t* dmiInfo() const {
        return isDmi() ? static_cast<ca_dmi_event_info_t*>(information.value.string.elements)
                       : nullptr;
    }

    // The information as it is reported and logged.
    OM_descriptor eventInfo() const;
    OM_descriptor sourceClassId(ca_context_t* context) const;
};

struct EventAttribute;

// Which members count depends on the attribute.
struct ca_dmi_filterItem_t {
    ca_dmi_filterItem_t() = default;
    ca_dmi_filterItem_t(const ca_dmi_filterItem_t&) = delete;
    ca_dmi_filterItem_t& operator=(const ca_dmi_filterItem_t&) = delete;
    ~ca_dmi_filterItem_t();

    OM_type itemType = OM_NO_MORE_TYPES;

    // The attribute is of the notification's envelope, or generic, or only known by identifier.
    const EventAttribute* eventAttribute = nullptr;
    const ca_generic_attribute_t* genericAttribute = nullptr;
    StoredValue attributeId;

    StoredValue value;
    std::optional<OM_descriptor> decoded; // By the generic attribute's own decoder.
    xom::Handle instance;
    std::optional<std::time_t> time;

    // Of a substrings item, its components in their order: items of their kinds.
    std::vector<std::unique_ptr<ca_dmi_filterItem_t>> substrings;
};

struct ca_dmi_filter_t {
    OM_type choice = OM_NO_MORE_TYPES; // MP_ITEM, MP_AND, MP_OR, MP_NOT; or none.
    std::vector<ca_dmi_filter_t> children;
    std::unique_ptr<ca_dmi_filterItem_t> item;
};

// From an MP_C_CMIS_FILTER, or from its BER. Only a success replaces the root.
OM_return_code ca_dmi_build_filter(ca_context_t* context, OM_private_object filter,
                                   std::unique_ptr<ca_dmi_filter_t>& root);
OM_return_code ca_dmi_decode_filter(ca_context_t* context, const OM_descriptor& ber,
                                    std::unique_ptr<ca_dmi_filter_t>& root);

// The object that a BER value stands for. When there is none, it traces `invalid` and declines.
OM_return_code decodeObject(ca_context_t* context, OM_object_identifier classId,
                            const OM_descriptor& ber, const char* invalid, xom::Handle& object);

} // namespace vendral
