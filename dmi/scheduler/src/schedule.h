// When a discriminator or a log is on duty, and the BER of that. All times are in UTC.
#pragma once

#include "dmi/discriminator/src/stored_value.h"
#include "usr_caDefs.h"

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

namespace vendral {

// In minutes of the day; both ends belong to it.
struct ca_dmi_interval_t {
    int start;
    int end;

    auto operator<=>(const ca_dmi_interval_t&) const = default;
};
using Intervals = std::vector<ca_dmi_interval_t>;

struct ca_dmi_weekMask_t {
    uint8_t days; // Sunday is the highest bit.
    Intervals intervals;

    auto operator<=>(const ca_dmi_weekMask_t&) const = default;
};
using WeekMask = std::vector<ca_dmi_weekMask_t>;

// Each part is kept as it is computed with, and as the manager reads it.
struct ca_dmi_sched_t {
    bool offDuty = false; // As availabilityStatus reports it.
    std::time_t start = 0;
    StoredValue startTime;
    std::optional<std::time_t> stop; // None is continual.
    StoredValue stopTime;
    Intervals intervals;
    StoredValue intervalsValue;
    WeekMask weekMask;
    StoredValue weekMaskValue;

    // Whether the instance was on duty in the second of the last tick, while no change had been
    // noted since: notifications come many to a second, and each ticks its discriminators.
    struct Duty {
        std::optional<std::time_t> second;
        std::uint64_t changes = 0;
        bool onDuty = false;
    } duty;
};

// From now on, all day and all week.
OM_return_code ca_dmi_sched_initAtt(ca_dmi_sched_t& sched);

Intervals ca_dmi_sched_defaultInterval();
WeekMask ca_dmi_sched_defaultWeekMask();

// An empty list covers all times.
bool covers(const Intervals& intervals, const std::tm& time);
bool covers(const WeekMask& mask, const std::tm& time);

// Nothing for a value that is not valid.
std::optional<Intervals> ca_dmi_sched_decode_intervalsOfDay(ca_context_t* context,
                                                            const OM_descriptor& value);
std::optional<WeekMask> ca_dmi_sched_decode_weekMask(ca_context_t* context,
                                                     const OM_descriptor& value);

// No intervals are encoded as the whole day.
std::optional<std::string> ca_dmi_sched_encode_intervalsOfDay(const Intervals& intervals);
std::optional<std::string> ca_dmi_sched_encode_weekMask(const WeekMask& mask);
std::optional<std::string> ca_dmi_sched_encode_availabilityStatus(bool logFull, bool offDuty);

} // namespace vendral
