// A list of attribute changes with an owner. It needs only the library's exported functions.
#pragma once

#include "usr_caDmi.h"

#include <utility>

namespace semtra {

inline ca_dmi_attrChng_t* changesOf(char* list) {
    return reinterpret_cast<ca_dmi_attrChng_t*>(list);
}

class ChangeList {
public:
    ChangeList() = default;
    ChangeList(ChangeList&& other) noexcept : head_(std::exchange(other.head_, nullptr)) {}
    ChangeList& operator=(ChangeList other) noexcept {
        std::swap(head_, other.head_);
        return *this;
    }
    ~ChangeList() { ca_dmi_freeAttrChngLst(nullptr, head_); }

    bool empty() const { return head_ == nullptr; }

    OM_return_code add(ca_context_t* context, ca_ident_t* attribute, const OM_descriptor* oldValue,
                       const OM_descriptor* newValue) {
        return ca_dmi_bldAttrChngLst(context, &head_, attribute, oldValue, newValue);
    }

    // The same for a change of what one request or tick has changed already (ca_dmi_noteAttrChng).
    OM_return_code note(ca_context_t* context, ca_ident_t* attribute, const OM_descriptor* oldValue,
                        const OM_descriptor* newValue) {
        return ca_dmi_noteAttrChng(context, &head_, attribute, oldValue, newValue);
    }

    // Leaves this list empty from the start, so changes that the emission causes begin a new one.
    OM_return_code emit(ca_context_t* context, ca_gdmo_notif_t* notification, void* usrRef,
                        OM_enumeration sourceIndicator, OM_integer notificationId = CA_DMI_ABSENT,
                        const char* text = nullptr) {
        ChangeList detached(std::move(*this));
        const OM_return_code code = ca_dmi_changeNotif(
            context, notification, usrRef, sourceIndicator, notificationId, detached.head_, text);
        if (code == OM_SUCCESS)
            detached.head_ = nullptr;
        return code;
    }

private:
    char* head_ = nullptr;
};

} // namespace semtra
