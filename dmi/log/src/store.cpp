// A log's dealings with its store, and what it does when that is full.
#include "dmi/discriminator/src/trace.h"
#include "dmi/log/src/capacity.h"
#include "dmi/scheduler/src/tick.h"
#include "platform/logstore/record.h"
#include "platform/xom/budget.h"
#include "platform/xom/repeated_line.h"
#include "usr_caLog.h"

namespace vendral {
namespace {

// 0 stands for a record that cannot be fetched; callers take it to mean that there is nothing
// under that identifier.
OM_uint32 sizeOfRecord(ca_context_t* context, const ca_dmi_log_t& log, OM_uint32 recordId) {
    OM_uint32 size = 0;
    return logRecord_fetch(context, log.store, recordId, &size) == OM_SUCCESS ? size : 0;
}

bool deleteRecord(ca_context_t* context, ca_dmi_log_t& log, OM_uint32 recordId, OM_uint32 size) {
    if (logRecord_delete(context, log.store, recordId) != OM_SUCCESS)
        return false;
    --log.numberOfRecords;
    // The subtraction stops at 0. The total is unsigned, so taking 120 from 100 would otherwise
    // give a huge size and the log would seem full for good.
    log.currentLogSize -= std::min<uint64_t>(size, log.currentLogSize);
    return true;
}

// An exact fit counts as room: with a limit of 1000 and 900 stored, 100 more fit and 101 do not.
bool hasRoom(const ca_dmi_log_t& log, std::size_t size) {
    return log.maxLogSize == 0 || log.currentLogSize + size <= log.maxLogSize;
}

void ca_dmi_log_deleteOldRecords(ca_context_t* context, ca_dmi_log_t& log, std::size_t roomFor) {
    // Deletes from the oldest identifier upwards until the new record fits. With a limit of 1000,
    // 950 stored and 100 to add, oldest records of 30 and 40 both go, leaving 880. Identifiers
    // whose records were deleted singly have size 0 and are stepped over; reaching the next
    // identifier ends the walk.
    for (; !hasRoom(log, roomFor) && log.oldestRecordId != log.nextRecordId; ++log.oldestRecordId) {
        if (const OM_uint32 size = sizeOfRecord(context, log, log.oldestRecordId)) {
            announce(context, "LOG: deleting record of size %u\n", size);
            deleteRecord(context, log, log.oldestRecordId, size);
        }
    }
}

// The log is disabled before its alarm comes back to it.
void halt(ca_context_t* context, ca_dmi_log_t& log, Cascade& cascade) {
    announce(context, "LOG: log full (halt) - record not created\n");
    // Marks the disabling as due to lack of room; resume looks at this flag to decide whether
    // there is anything to undo.
    log.logFull = true;
    changeState(context, log, ca_id_dmi_operationalState, log.operationalState, CA_DMI_DISABLED);
    cascade.raiseFullAlarm(log);
    announce(context, "LOG: sending operational state change notification\n");
}

// There is room again: a halted log is enabled if it is on duty.
void resume(ca_context_t* context, ca_dmi_log_t& log) {
    log.fullAlarmSent = false;
    // A log that was not halted for lack of room gets no extra tick, though its full alarm may be
    // raised anew.
    if (std::exchange(log.logFull, false))
        ca_dmi_sched_tick(context, log);
}

void ca_dmi_logFullToWrap(ca_context_t* context, ca_dmi_log_t& log, LogFullAction action) {
    if (log.logFullAction == Halt && action == Wrap)
        resume(context, log);
    log.logFullAction = action;
}

void ca_dmi_log_dbExtend(ca_context_t* context, ca_dmi_log_t& log, OM_uint32 maxLogSize) {
    // A limit equal to the current size leaves no room, so it does not end a halt. A lower limit
    // than before does, if it is still above what is stored.
    if (maxLogSize != log.maxLogSize && (maxLogSize == 0 || maxLogSize > log.currentLogSize))
        resume(context, log);
    log.maxLogSize = maxLogSize;
}

void ca_dmi_log_deleteDatabase(ca_context_t* context, ca_dmi_log_t& log) {
    // The pointer is cleared as the store goes, so a second call does nothing.
    if (log.store)
        logDB_delete(context, std::exchange(log.store, nullptr));
}

// Whoever runs the agent learns why, once; the manager gets only processingFailure. A manager may
// ask for saves as fast as it can.
void reportFailedSave(ca_context_t* context, const ca_dmi_log_t& log, OM_return_code code) {
    // Static, hence shared by all logs. The trace below gets the line on every failure.
    static xom::RepeatedLine printed;
    const std::string why = logDB_saveError(log.store);
    const std::string line = "LOG: failed to save the log: " +
                             (why.empty() ? "error code " + std::to_string(code) : why);
    printed.print(line);
    trace(context, line.c_str());
}

} // namespace

ca_dmi_log_t::~ca_dmi_log_t() {
    // Comes first, so that no queued alarm or pending re-arming is left pointing at this log.
    Cascade::forget(*this);
    ca_dmi_log_deleteDatabase(context, *this);
}

OM_return_code ca_dmi_log_createDatabase(ca_context_t* context, ca_dmi_log_t& log) {
    const OM_descriptor logId = log.id.descriptor();
    log.context = context;
    log.store = logDB_create(context, &logId, log.logFullAction == Wrap, log.maxLogSize);
    return log.store ? OM_SUCCESS : OM_FUNCTION_DECLINED;
}

bool ca_dmi_log_addDatabase(ca_context_t* context, ca_dmi_log_t& log, std::string&& record) {
    // Success, although nothing is kept: a disabled log is not a failing store. An alarm that a
    // halting log raises about itself ends here too.
    if (log.operationalState == CA_DMI_DISABLED) {
        announce(context, "LOG: log disabled\n");
        return true;
    }
    Cascade cascade(context);
    if (hasRoom(log, record.size())) {
        // A log that wraps takes no more than it gives up; one that grows waits for memory.
        if (!xom::Budget::process().mayStore()) {
            announce(context, "LOG: the memory budget is spent - record not kept\n");
            return false;
        }
    } else {
        if (log.logFullAction == Halt) {
            halt(context, log, cascade);
            return true;
        }
        // Tested before anything is deleted; otherwise the log would be emptied for a record that
        // still could not fit.
        if (record.size() > log.maxLogSize)
            return false;
        announce(context, "LOG: log full (wrap) - deleting old records\n");
        ca_dmi_log_deleteOldRecords(context, log, record.size());
    }

    announce(context, "LOG: adding new record\n");
    // Taken now because the record is moved away in the next step.
    const std::size_t size = record.size();
    // On failure the counters and the identifier stay as they are, but old records already deleted
    // to make room are gone.
    if (parvex::logRecord_keep(log.store, log.nextRecordId, std::move(record)) != OM_SUCCESS)
        return false;
    ++log.nextRecordId;
    ++log.numberOfRecords;
    log.currentLogSize += size;
    log.alarmBytes += size;
    // Must come last: an alarm can bring a new record to this same log before the call returns,
    // and that addition has to find the counters and the next identifier up to date.
    cascade.checkAlarms(log);
    return true;
}

OM_return_code ca_dmi_log_userParamChange(ca_context_t* context, ca_dmi_log_t& log,
                                          LogFullAction action, OM_uint32 maxLogSize) {
    announce(context, "LOG: parameter change\n");
    // The store is asked first, so its refusal leaves the log's own limits untouched.
    if (const OM_return_code code = logDB_param(context, log.store, action == Wrap, maxLogSize))
        return code;
    ca_dmi_logFullToWrap(context, log, action);
    ca_dmi_log_dbExtend(context, log, maxLogSize);
    return OM_SUCCESS;
}

OM_return_code ca_dmi_log_saveAction(ca_context_t* context, ca_dmi_log_t& log, bool clean) {
    announce(context, "LOG: save action, clean log = %d\n", clean);
    const OM_return_code code = logDB_save(context, log.store, clean);
    if (code != OM_SUCCESS)
        reportFailedSave(context, log, code);
    // The counters are reset only after the store has saved and been told to clean; a failed save
    // leaves the log's accounts alone.
    if (code != OM_SUCCESS || !clean)
        return code;
    announce(context, "LOG: cleaning log, resetting counters\n");
    log.currentLogSize = log.alarmBytes = 0;
    // Identifiers start from 0 again, so after a clean they no longer single out a record for the
    // life of the log.
    log.numberOfRecords = log.nextRecordId = log.oldestRecordId = 0;
    ca_dmi_log_resetCapacity(log);
    resume(context, log);
    return OM_SUCCESS;
}

} // namespace vendral

using namespace vendral;

OM_return_code ca_dmi_log_getDatabase(ca_context_t* context, ca_dmi_discr_t* instance, void*,
                                      OM_uint32 recordId, int* failed) {
    // The cast gives null for a discriminator that is not a log. The return value tells just that,
    // while `failed` tells whether the record was found.
    const auto* log = dynamic_cast<ca_dmi_log_t*>(instance);
    *failed = !log || sizeOfRecord(context, *log, recordId) == 0;
    return log ? OM_SUCCESS : OM_FUNCTION_DECLINED;
}

OM_return_code ca_dmi_log_delDatabase(ca_context_t* context, ca_dmi_discr_t* instance,
                                      OM_uint32 recordId, int* failed) {
    auto* log = dynamic_cast<ca_dmi_log_t*>(instance);
    *failed = !log || !deleteRecord(context, *log, recordId, sizeOfRecord(context, *log, recordId));
    return log ? OM_SUCCESS : OM_FUNCTION_DECLINED;
}
