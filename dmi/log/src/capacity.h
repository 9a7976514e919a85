// Capacity alarms. Each is a notification, which logs record, which can raise further alarms.
#pragma once

#include "dmi/log/src/log.h"

namespace vendral {

// Spans the addition of one record. Two rules bound a cascade of alarms, however many logs and
// thresholds a manager sets up: no threshold is re-armed before the outermost addition ends, and
// an alarm that would nest too deeply waits until the calls have unwound.
class Cascade {
public:
    explicit Cascade(ca_context_t* context);
    Cascade(const Cascade&) = delete;
    Cascade& operator=(const Cascade&) = delete;
    ~Cascade();

    // Raises the alarm, if any, that the log's last record calls for.
    void checkAlarms(ca_dmi_log_t& log);
    // Raises the alarm for 100 %, unless that has been done.
    void raiseFullAlarm(ca_dmi_log_t& log);

    // The log is about to go.
    static void forget(const ca_dmi_log_t& log);

private:
    void ca_dmi_log_handleCapacity(ca_dmi_log_t& log, uint64_t percentage);
    void raise(ca_dmi_log_t& log, int percentage);

    ca_context_t* context_;
};

void ca_dmi_log_resetCapacity(ca_dmi_log_t& log);

} // namespace vendral
