// A log: its limits, what it accounts for, and its store.
#pragma once

#include "dmi/discriminator/src/instance.h"
#include "dmi/log/src/thresholds.h"
#include "usr_caLogStore.h"

namespace vendral {

enum LogFullAction : OM_enumeration { Wrap = 0, Halt = 1 };

struct ca_dmi_log_t final : ca_dmi_discr_t {
    ca_dmi_log_t() = default;
    ~ca_dmi_log_t() override;

    Thresholds thresholds;
    StoredValue thresholdsValue;
    bool fullAlarmSent = false;
    OM_uint32 maxLogSize = 0; // 0 is no limit.
    uint64_t currentLogSize = 0;
    OM_uint32 numberOfRecords = 0;
    LogFullAction logFullAction = Halt;
    ca_context_t* context = nullptr; // The store's.
    logDB_t* store = nullptr;
    OM_uint32 nextRecordId = 0;
    OM_uint32 oldestRecordId = 0;
    uint64_t alarmBytes = 0; // Stored since the log last came round.
    bool wrapReset = false;  // It has just come round; the thresholds are about to be re-armed.
};

OM_return_code ca_dmi_log_init(ca_ident_t* binding, ca_class_t* superior, unsigned packages);

// Gives a new log its one threshold.
OM_return_code ca_dmi_init_log_variables(ca_dmi_log_t& log);

extern ca_attribute_t att_log_logFullAaction;
extern ca_attribute_t att_log_maxLogSize;
extern ca_attribute_t att_log_currentLogSize;
extern ca_attribute_t att_log_numberOfRecords;
extern ca_attribute_t att_log_capacityAlarmThreshold;

OM_return_code ca_dmi_log_createDatabase(ca_context_t* context, ca_dmi_log_t& log);

// Adds a record under the next identifier; a full log wraps or halts. False when the store does
// not take the record, or it is larger than the whole of a wrapping log.
bool ca_dmi_log_addDatabase(ca_context_t* context, ca_dmi_log_t& log, std::string&& record);

// Tells the store of new limits, and adopts them if it agrees. They may end a halt.
OM_return_code ca_dmi_log_userParamChange(ca_context_t* context, ca_dmi_log_t& log,
                                          LogFullAction action, OM_uint32 maxLogSize);

OM_return_code ca_dmi_log_saveAction(ca_context_t* context, ca_dmi_log_t& log, bool clean);

} // namespace vendral
