/*
 * Turns the fill level of a log into capacity alarms while records are being added, and holds back
 * work that would feed on itself. Sending an alarm can make a log record it, which opens another
 * Cascade inside the first; `depth` counts these. Alarms at the depth limit go to a queue and logs
 * that have come round go to a list, both shared by all logs. When the outermost Cascade ends, it
 * sends the queued alarms and then re-arms the listed logs.
 */
#include "dmi/log/src/capacity.h"

#include "dmi/discriminator/src/trace.h"
#include "dmi/scheduler/src/clock.h"

#include <cinttypes>
#include <list>

namespace vendral {
namespace {

constexpr char kStorageCapacityProblem[] = "2.9.3.2.0.0.49";
constexpr int kMaxDepth = 64;

struct WaitingAlarm {
    ca_dmi_log_t* log;
    int percentage;
};

int depth = 0;
// These pointers do not own their logs, nor do those in wrappedLogs; a log's destructor calls
// Cascade::forget to take itself out of both.
std::list<WaitingAlarm> waitingAlarms;
std::vector<ca_dmi_log_t*> wrappedLogs;

void ca_dmi_sendCapacityAlarm(ca_context_t* context, ca_dmi_log_t& log, int percentage) {
    const auto now = ca_dmi_getCurrentGeneralisedTime();
    if (!now)
        return;
    ca_dmi_alarm_t alarm{};
    alarm.probableCause = kStorageCapacityProblem;
    alarm.perceivedSeverity = percentage >= kFull ? CA_DMI_CRITICAL : CA_DMI_WARNING;
    alarm.thresholdInfoPresent = OM_TRUE;
    ca_dmi_threshold_t& threshold = alarm.thresholdInfo;
    threshold.triggeredThreshold = &ca_id_dmi_capacityAlarmThreshold;
    threshold.observedValue = {OM_S_INTEGER, {percentage}};
    threshold.armTimePresent = OM_TRUE;
    // One octet short of the array: the alarm was zeroed, so the last octet stays as the
    // terminator.
    now->copy(threshold.armTime, sizeof threshold.armTime - 1);

    const OM_descriptor size = xom::integer(MP_ATTRIBUTE_VALUE, log.maxLogSize);
    ca_dmi_bldAttrLst(context, &alarm.monitoredAttributes, &ca_id_dmi_maxLogSize, &size);
    ca_dmi_procErrAlrmNotif(context, usrRefOf(log), &alarm);
    ca_dmi_freeAttrLst(context, alarm.monitoredAttributes);
}

} // namespace

void ca_dmi_log_resetCapacity(ca_dmi_log_t& log) {
    log.thresholds.rearm();
    log.fullAlarmSent = false;
}

Cascade::Cascade(ca_context_t* context) : context_(context) {
    ++depth;
}

Cascade::~Cascade() {
    if (depth == 1) {
        // `depth` is still 1, so these alarms are sent directly, and additions nested in them do
        // not drain the queue themselves. Each entry is copied and removed before it is raised,
        // since raising it can change the queue.
        while (!waitingAlarms.empty()) {
            const WaitingAlarm alarm = waitingAlarms.front();
            waitingAlarms.pop_front();
            raise(*alarm.log, alarm.percentage);
        }
        if (!wrappedLogs.empty()) {
            // Re-arming waits for an empty queue; done sooner, a queued alarm could set off the
            // same thresholds again and the loop might not end.
            for (ca_dmi_log_t* log : std::exchange(wrappedLogs, {})) {
                log->wrapReset = false;
                ca_dmi_log_resetCapacity(*log);
            }
        }
    }
    --depth;
}

void Cascade::forget(const ca_dmi_log_t& log) {
    std::erase(wrappedLogs, &log);
    std::erase_if(waitingAlarms, [&](const WaitingAlarm& alarm) { return alarm.log == &log; });
}

void Cascade::raise(ca_dmi_log_t& log, int percentage) {
    semtra::guarded([&] {
        // At depth 63 the alarm is still sent at once; at 64 it is queued.
        if (depth < kMaxDepth)
            ca_dmi_sendCapacityAlarm(context_, log, percentage);
        else
            waitingAlarms.push_back({&log, percentage});
        return OM_SUCCESS;
    });
}

void Cascade::raiseFullAlarm(ca_dmi_log_t& log) {
    // The flag is set before the alarm is sent, so an addition nested in the sending does not
    // raise it again.
    if (!std::exchange(log.fullAlarmSent, true))
        raise(log, kFull);
}

// One alarm at most: lower thresholds have their turn when the log records that one.
void Cascade::ca_dmi_log_handleCapacity(ca_dmi_log_t& log, uint64_t percentage) {
    const int threshold = log.thresholds.takeHighest(percentage);
    if (threshold == kFull)
        raiseFullAlarm(log);
    else if (threshold != 0 && !log.wrapReset)
        raise(log, threshold);
}

void Cascade::checkAlarms(ca_dmi_log_t& log) {
    if (!log.packages.logAlarm || log.maxLogSize == 0)
        return;
    // Multiplying first, in 64 bits, keeps the percentage: 850 bytes of 1000 give 85, whereas
    // dividing first would give 0.
    const uint64_t percentage = log.alarmBytes * kFull / log.maxLogSize;
    announce(context_, "LOG: checking alarms for %" PRIu64 "%%\n", percentage);
    if (percentage >= kFull) {
        // A halting log raises its full alarm from here even if 100 is not among its thresholds.
        if (log.logFullAction == Halt && !log.fullAlarmSent)
            return raiseFullAlarm(log);
        announce(context_, "LOG: log full(wrap) resetting counters\n");
        // `percentage` keeps the old level, so the thresholds below are still judged by the full
        // log, not by the new zero.
        log.alarmBytes = 0;
        if (!log.wrapReset)
            wrappedLogs.push_back(&log);
        log.wrapReset = true;
    }
    ca_dmi_log_handleCapacity(log, percentage);
}

} // namespace vendral
