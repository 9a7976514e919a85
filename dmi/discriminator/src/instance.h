// The part that discriminators and logs have in common. The tree owns each instance.
#pragma once

#include "dmi/discriminator/src/filter.h"
#include "dmi/discriminator/src/packages.h"
#include "dmi/hl/src/change_list.h"
#include "dmi/scheduler/src/schedule.h"
#include "usr_caDiscr.h"

#include <cstdint>

namespace vendral {

// Changes noted on any instance since the process began: while the count and the second stay the
// same, a tick has nothing to do.
inline std::uint64_t changesNoted = 0;

// What an instance's check hook will emit.
class PendingChanges : public semtra::ChangeList {
public:
    OM_return_code add(ca_context_t* context, ca_ident_t* attribute, const OM_descriptor* oldValue,
                       const OM_descriptor* newValue) {
        ++changesNoted;
        return ChangeList::add(context, attribute, oldValue, newValue);
    }
    OM_return_code note(ca_context_t* context, ca_ident_t* attribute, const OM_descriptor* oldValue,
                        const OM_descriptor* newValue) {
        ++changesNoted;
        return ChangeList::note(context, attribute, oldValue, newValue);
    }
};

} // namespace vendral

struct ca_dmi_discr {
    virtual ~ca_dmi_discr() = default;

    vendral::StoredValue id;
    OM_enumeration operationalState = CA_DMI_ENABLED;
    OM_enumeration administrativeState = CA_DMI_UNLOCKED;
    vendral::StoredValue construct;
    std::unique_ptr<vendral::ca_dmi_filter_t> filter; // Null lets everything through.
    vendral::PendingChanges attrChanges;
    vendral::PendingChanges stateChanges;
    vendral::ca_dmi_sched_t sched;
    vendral::Packages packages;
    vendral::StoredValue packagesValue;
    bool logFull = false; // While it is set, no schedule enables the instance.
};

namespace vendral {

// A usrRef always points to the common part, whichever kind of instance its holder expects.
struct UsrRef {
    void* pointer;

    template <typename Instance>
    operator Instance&() const {
        return static_cast<Instance&>(*static_cast<ca_dmi_discr_t*>(pointer));
    }
};

inline void* usrRefOf(ca_dmi_discr_t& instance) {
    return &instance;
}

// Stores a state, and notes the change if it is one.
inline void changeState(ca_context_t* context, ca_dmi_discr_t& instance, ca_ident_t& attribute,
                        OM_enumeration& state, OM_enumeration next) {
    const OM_descriptor before = xom::enumeration(MP_ATTRIBUTE_VALUE, state);
    const OM_descriptor after = xom::enumeration(MP_ATTRIBUTE_VALUE, next);
    if (std::exchange(state, next) != next)
        instance.stateChanges.note(context, &attribute, &before, &after);
}

// Stores an attribute's new value, and notes the change if it is one.
inline void changeValue(ca_context_t* context, ca_dmi_discr_t& instance, ca_ident_t& attribute,
                        StoredValue& stored, StoredValue next) {
    if (stored == next)
        return;
    const OM_descriptor before = stored.descriptor();
    const OM_descriptor after = next.descriptor();
    instance.attrChanges.note(context, &attribute, stored.empty() ? nullptr : &before, &after);
    stored = std::move(next);
}

// Whether the notification passes the instance's schedule, states and filter.
OM_return_code ca_dmi_potentialDiscr(ca_context_t* context, ca_dmi_discr_t& instance,
                                     const Notification& notification, bool& passes);

} // namespace vendral
