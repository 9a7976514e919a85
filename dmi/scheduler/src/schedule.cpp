/*
 * Decides whether a calendar time lies within a schedule, and converts schedules to and from BER.
 * Decoding walks the linked nodes of a semtra record into vectors of minutes and day bits, and
 * encoding builds such nodes again. The covers functions work on the vectors alone. An empty
 * interval list means the whole day in both directions, so fill and covers must agree on it.
 */
#include "dmi/scheduler/src/schedule.h"

#include "dmi/discriminator/src/trace.h"
#include "dmi/hl/src/record.h"
#include "dmi/scheduler/src/clock.h"

namespace vendral {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
// The days follow tm_wday from here downwards: Sunday is 0x80, Monday 0x40, Saturday 0x02.
constexpr uint8_t kSunday = 0x80;
// Seven day bits; the lowest bit of the octet stands for no day, and decoding clears it so that
// equal masks compare equal.
constexpr uint8_t kAllDays = 0xFE;
constexpr int kUnusedDayBits = 1;

// Members of availabilityStatus.
constexpr int32_t kOffDuty = 4;
constexpr int32_t kLogFull = 8;

// The last minute accepted is 23:59, which is 23 * 60 + 59 = 1439. A time of 24:00 is refused, not
// taken as the end of the day.
std::optional<int> minuteOf(ca_dmi_time24_t time) {
    if (time.hour < 0 || time.hour >= kHoursPerDay || time.minute < 0 ||
        time.minute >= kMinutesPerHour)
        return std::nullopt;
    return time.hour * kMinutesPerHour + time.minute;
}

ca_dmi_time24_t time24Of(int minute) {
    return {minute / kMinutesPerHour, minute % kMinutesPerHour};
}

// One bad time refuses the whole list. A null node is an empty list, not an error.
std::optional<Intervals> intervalsOf(const ca_dmi_intervalNode_t* node) {
    Intervals intervals;
    for (; node; node = node->next) {
        const auto start = minuteOf(node->intervalStart);
        const auto end = minuteOf(node->intervalEnd);
        if (!start || !end)
            return std::nullopt;
        intervals.push_back({*start, *end});
    }
    return intervals;
}

void fill(ca_dmi_intervalNode_t*& head, const Intervals& intervals) {
    semtra::Appender list(head);
    // The choice yields a temporary list, which the loop keeps alive until it ends.
    for (const auto& interval : intervals.empty() ? ca_dmi_sched_defaultInterval() : intervals) {
        ca_dmi_intervalNode_t& node = list.add();
        node.intervalStart = time24Of(interval.start);
        node.intervalEnd = time24Of(interval.end);
    }
}

} // namespace

// From 0 to 1439, as the end belongs to the interval.
Intervals ca_dmi_sched_defaultInterval() {
    return {{0, kHoursPerDay * kMinutesPerHour - 1}};
}

WeekMask ca_dmi_sched_defaultWeekMask() {
    return {{kAllDays, ca_dmi_sched_defaultInterval()}};
}

OM_return_code ca_dmi_sched_initAtt(ca_dmi_sched_t& sched) {
    sched.intervals = ca_dmi_sched_defaultInterval();
    sched.weekMask = ca_dmi_sched_defaultWeekMask();
    // The clock is read once, so start and the text of startTime name the same second.
    const auto now = ca_dmi_sched_getCurrentTime();
    const auto start = now ? ca_dmi_sched_encode_generalised_time(*now) : std::nullopt;
    const auto intervals = ca_dmi_sched_encode_intervalsOfDay(sched.intervals);
    const auto weekMask = ca_dmi_sched_encode_weekMask(sched.weekMask);
    // Nothing below runs unless all three encodings were made, so the start, the stop and the
    // values a manager reads are set together or not at all.
    if (!start || !intervals || !weekMask)
        return OM_FUNCTION_DECLINED;
    sched.start = *now;
    sched.startTime = {OM_S_GENERALISED_TIME_STRING, *start};
    sched.stopTime = {OM_S_NULL, {}};
    sched.intervalsValue = StoredValue::encoded(*intervals);
    sched.weekMaskValue = StoredValue::encoded(*weekMask);
    return OM_SUCCESS;
}

bool covers(const Intervals& intervals, const std::tm& time) {
    // Seconds are dropped, so an interval that ends at 12:00 still covers 12:00:59.
    const int minute = time.tm_hour * kMinutesPerHour + time.tm_min;
    return intervals.empty() || std::any_of(intervals.begin(), intervals.end(), [&](auto interval) {
               return interval.start <= minute && minute <= interval.end;
           });
}

bool covers(const WeekMask& mask, const std::tm& time) {
    return mask.empty() || std::any_of(mask.begin(), mask.end(), [&](const auto& entry) {
               // The shift binds before the &. On a Wednesday tm_wday is 3 and the bit tested is
               // 0x80 >> 3 = 0x10. Both the day and the time must match within the same entry.
               return (entry.days & kSunday >> time.tm_wday) && covers(entry.intervals, time);
           });
}

std::optional<Intervals> ca_dmi_sched_decode_intervalsOfDay(ca_context_t* context,
                                                            const OM_descriptor& value) {
    semtra::IntervalsOfDay record;
    if (!decodeValue(context, value, record, "SCHED: failed to decode IntervalsOfDay"))
        return std::nullopt;
    // The nodes belong to the record, so they are copied into a vector before it goes out of
    // scope.
    return allocating(context, "SCHED: failed to allocate ca_dmi_interval_t",
                      [&] { return intervalsOf(*record); });
}

std::optional<WeekMask> ca_dmi_sched_decode_weekMask(ca_context_t* context,
                                                     const OM_descriptor& value) {
    semtra::WeekMask record;
    if (!decodeValue(context, value, record, "SCHED: failed to decode weekMask"))
        return std::nullopt;
    WeekMask mask;
    for (const ca_dmi_weekNode_t* node = *record; node; node = node->next) {
        // An entry that lacks its days or its intervals makes the whole mask invalid, not just
        // that entry.
        if (!node->daysOfWeek || !node->intervalsOfDay)
            return std::nullopt;
        auto intervals =
            allocating(context, "SCHED: failed to allocate ca_dmi_interval_t for weekMask",
                       [&] { return intervalsOf(node->intervalsOfDay); });
        if (!intervals) {
            trace(context, "SCHED: bad decoded value of intervalsOfDay in weekMask");
            return std::nullopt;
        }
        const uint8_t days = semtra::octetsOf(node->daysOfWeek).front() & kAllDays;
        // The intervals are moved into the mask, so they must not be used after this.
        allocating(context, "SCHED: failed to allocate ca_dmi_weekMask_t", [&] {
            mask.push_back({days, std::move(*intervals)});
        });
    }
    return mask;
}

std::optional<std::string> ca_dmi_sched_encode_intervalsOfDay(const Intervals& intervals) {
    semtra::IntervalsOfDay record;
    fill(*record, intervals);
    return record.encode();
}

// An empty mask is encoded as an empty list; unlike an empty interval list, it is not replaced by
// the default.
std::optional<std::string> ca_dmi_sched_encode_weekMask(const WeekMask& mask) {
    semtra::WeekMask record;
    semtra::Appender list(*record);
    for (const ca_dmi_weekMask_t& entry : mask) {
        ca_dmi_weekNode_t& node = list.add();
        if (!semtra::makeBuffer(node.daysOfWeek, std::string(1, static_cast<char>(entry.days))))
            return std::nullopt;
        // The octet must exist before its lowest bit is marked as unused, which leaves a string of
        // seven bits.
        asn_vbm_pri(node.daysOfWeek, kUnusedDayBits);
        fill(node.intervalsOfDay, entry.intervals);
    }
    return record.encode();
}

// With neither condition true the list is empty, which is still encoded as a value. With both, the
// full log comes first, as 8 and then 4.
std::optional<std::string> ca_dmi_sched_encode_availabilityStatus(bool logFull, bool offDuty) {
    semtra::AvailabilityStatus record;
    semtra::Appender list(*record);
    if (logFull)
        list.add().value = kLogFull;
    if (offDuty)
        list.add().value = kOffDuty;
    return record.encode();
}

} // namespace vendral
