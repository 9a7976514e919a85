/*
 * Turns the package flags of an instance into encoded identifiers. One table pairs each flag with
 * its identifier and drives both encoding methods, so a new package needs a row there as well as a
 * flag.
 */
#include "dmi/discriminator/src/packages.h"

#include "dmi/hl/src/support.h"
#include "usr_caDmi.h"

namespace vendral {
namespace {

// In the order in which they are put in front of a `packages` value.
constexpr std::pair<Package, ca_ident_t*> kPackageIds[] = {
    {&Packages::mode, &ca_id_dmi_modePackage},
    {&Packages::backUpDestinationList, &ca_id_dmi_backUpDestinationListPackage},
    {&Packages::finiteLogSize, &ca_id_dmi_finiteLogSizePackage},
    {&Packages::logAlarm, &ca_id_dmi_logAlarmPackage},
    {&Packages::duration, &ca_id_dmi_duration},
    {&Packages::daily, &ca_id_dmi_dailyScheduling},
    {&Packages::weekly, &ca_id_dmi_weeklyScheduling},
    {&Packages::availabilityStatus, &ca_id_dmi_availabilityStatusPackage},
    {&Packages::externalScheduler, &ca_id_dmi_externalScheduler},
};

} // namespace

// Assigns rather than adds: a bit that is missing clears its flag. With the daily bit alone, daily
// and availabilityStatus become true, duration and weekly false; with 0 all four are false.
void Packages::chooseSchedules(unsigned schedules) {
    duration = schedules & CA_EFD_DURATION_PACKAGE;
    daily = schedules & CA_EFD_DAILY_PACKAGE;
    weekly = schedules & CA_EFD_WEEKLY_PACKAGE;
    availabilityStatus = duration || daily || weekly;
}

OM_return_code Packages::encodeIdentifiers() const {
    for (const auto& [package, id] : kPackageIds) {
        if (const OM_return_code code = this->*package ? semtra::encodeOnce(*id) : OM_SUCCESS)
            return code;
    }
    return OM_SUCCESS;
}

// Since each identifier goes in front of the earlier ones, mode and daily together read daily,
// then mode. On a failure the value is left untouched.
OM_return_code Packages::encode(StoredValue& value) const {
    MallocString encoded;
    for (const auto& [package, id] : kPackageIds) {
        if (const auto code = this->*package ? ca_dmi_add_package(id, &encoded) : OM_SUCCESS)
            return code;
    }
    if (encoded.length != 0)
        value = StoredValue::encoded(encoded.octets());
    return OM_SUCCESS;
}

} // namespace vendral
