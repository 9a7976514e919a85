#include "dmi/scheduler/src/tick.h"

#include "dmi/discriminator/src/lifecycle.h"
#include "dmi/scheduler/src/clock.h"
#include "usr_caEfd.h"
#include "usr_caLog.h"
#include "usr_caTree.h"

#include <cmip/xmp.h>

namespace vendral {
namespace {

bool isOnDuty(const ca_dmi_discr_t& instance, std::time_t now) {
    const ca_dmi_sched_t& sched = instance.sched;
    const Packages& has = instance.packages;
    if (has.duration && !(sched.start <= now && (!sched.stop || now < *sched.stop)))
        return false;
    if (!has.daily && !has.weekly)
        return true;
    static const std::tm kNoCalendar{};
    const std::tm* calendar = utcFieldsOf(now);
    const std::tm& time = calendar ? *calendar : kNoCalendar;
    return (!has.daily || covers(sched.intervals, time)) &&
           (!has.weekly || covers(sched.weekMask, time));
}

// A schedule and the packages that it follows change only with a change noted.
bool isOnDutyNow(ca_dmi_discr_t& instance, std::time_t now) {
    ca_dmi_sched_t::Duty& duty = instance.sched.duty;
    if (duty.second != now || duty.changes != changesNoted)
        duty = {now, changesNoted, isOnDuty(instance, now)};
    return duty.onDuty;
}

bool isInstanceOf(ca_context_t* context, void* usrRef, const ca_class_t& moClass) {
    OM_boolean found = OM_FALSE;
    void* caRef = nullptr;
    ca_class_t* actual = nullptr;
    ca_findLocateBase(context, nullptr, nullptr, usrRef, nullptr, &found, &caRef);
    return found && ca_findClassDefForInst(context, caRef, &actual) == OM_SUCCESS &&
           actual == &moClass;
}

// A check hook notifies the agent's own classes, which may delete instances that have not had their
// turn. Those are known by usrRef, which can be looked up; a caRef that is gone cannot.
OM_return_code tickInstances(ca_context_t* context, const ca_class_t& moClass) {
    const InstanceList instances(context, moClass);
    std::vector<void*> usrRefs;
    for (const ca_list_t* entry = instances.first(); entry; entry = entry->next)
        usrRefs.push_back(ca_getUsrRef(entry->caRef));

    // An agent may have discriminator classes of its own, with records that we do not know.
    const bool ours = &moClass == efdClass || &moClass == logClass;
    const ca_instance_t* hooks = moClass.gdmo ? moClass.gdmo->instance : nullptr;
    for (void* usrRef : usrRefs) {
        if (usrRef && !isInstanceOf(context, usrRef, moClass))
            continue;
        if (ours)
            ca_dmi_sched_tick(context, UsrRef{usrRef});
        if (hooks && hooks->check)
            hooks->check(context, MP_SET_IND, nullptr, usrRef);
    }
    return instances.code();
}

// A schedule changes only from one second to the next, so a tick that comes within the same second
// as the last one that worked, with no change noted and no instance added since, would find every
// state as it left it. Classes that are not ours have check hooks that may want every tick.
class TickGate {
public:
    bool isIdle(ca_context_t* context, std::optional<std::time_t> now) const {
        return context == context_ && now && *now == second_ && changesNoted == changes_ &&
               onlyOurs(context);
    }

    // `changes` is the count from before the work: a change that the work itself notes, such as
    // that of a log filled by a notification that a check hook emits, may wait for the next tick.
    void worked(ca_context_t* context, std::optional<std::time_t> now, std::uint64_t changes) {
        context_ = context;
        second_ = now.value_or(-1);
        changes_ = changes;
    }

private:
    static bool onlyOurs(ca_context_t* context) {
        for (auto* const* entry = ca_getEfdLogClasses(context); entry && *entry; ++entry) {
            if (*entry != efdClass && *entry != logClass)
                return false;
        }
        return true;
    }

    const ca_context_t* context_ = nullptr;
    std::time_t second_ = -1;
    std::uint64_t changes_ = 0;
};

TickGate gate;

} // namespace

OM_return_code ca_dmi_sched_tick(ca_context_t* context, ca_dmi_discr_t& instance) {
    const auto now = ca_dmi_sched_getCurrentTime();
    if (!now)
        return OM_FUNCTION_DECLINED;
    const bool onDuty = isOnDutyNow(instance, *now);
    changeState(context, instance, ca_id_dmi_operationalState, instance.operationalState,
                onDuty && !instance.logFull ? CA_DMI_ENABLED : CA_DMI_DISABLED);
    instance.sched.offDuty = instance.packages.availabilityStatus && !onDuty;
    return OM_SUCCESS;
}

} // namespace vendral

OM_return_code ca_dmi_tick(ca_context_t* context) {
    const auto now = vendral::ca_dmi_sched_getCurrentTime();
    if (vendral::gate.isIdle(context, now))
        return OM_SUCCESS;
    const std::uint64_t changesBefore = vendral::changesNoted;
    for (auto* const* entry = ca_getEfdLogClasses(context); entry && *entry; ++entry) {
        if (const OM_return_code code =
                semtra::guarded([&] { return vendral::tickInstances(context, **entry); })) {
            vendral::tracePlain(context, "ca_dmi_tick: error when trying to find EFD or LOG");
            return code;
        }
    }
    vendral::gate.worked(context, now, changesBefore);
    return OM_SUCCESS;
}

int ca_dmi_sched_packageCheck(const ca_dmi_discr_t* instance) {
    const vendral::Packages& has = instance->packages;
    const int schedulers = has.daily + has.weekly + has.externalScheduler;
    return schedulers <= 1 && (!has.availabilityStatus || has.duration || schedulers != 0);
}
