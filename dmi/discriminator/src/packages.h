// The conditional packages of a discriminator or a log.
#pragma once

#include "dmi/discriminator/src/stored_value.h"

namespace vendral {

struct Packages {
    bool mode = false;
    bool backUpDestinationList = false;
    bool finiteLogSize = false;
    bool logAlarm = false;
    bool duration = false;
    bool daily = false;
    bool weekly = false;
    bool availabilityStatus = false;
    bool externalScheduler = false;

    // `schedules` has the bits of CA_EFD_ALL_PACKAGES.
    void chooseSchedules(unsigned schedules);

    OM_return_code encodeIdentifiers() const;

    // The value of the attribute `packages`; it stays empty when there are none.
    OM_return_code encode(StoredValue& value) const;
};

using Package = bool Packages::*;

} // namespace vendral
