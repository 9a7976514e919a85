// The class log: its tables, its hooks and its action.
#include "dmi/discriminator/src/attributes.h"
#include "dmi/discriminator/src/lifecycle.h"
#include "dmi/log/src/log.h"
#include "dmi/logRecord/src/flat_record.h"
#include "dmi/scheduler/src/attributes.h"
#include "usr_caGo.h"
#include "usr_caLog.h"
#include "usr_caTree.h"

#include <cmip/xmp.h>

using semtra::guarded;

namespace vendral {
namespace {

// Declared ahead because `logs` needs its address, while its definition needs att_log_logId, which
// comes later.
extern ca_binding_t logBinding[2];

// Shared by the whole class. ca_dmi_log_init chooses the schedule packages here once, and each new
// log takes the set as it stands, so that call must come before the first creation.
constinit Packages logPackages{.finiteLogSize = true, .logAlarm = true};

OM_return_code ca_dmi_log_package_support(ca_dmi_discr_t& instance) {
    instance.packages = logPackages;
    return logPackages.encode(instance.packagesValue);
}

// What sets a log apart from other classes built on SupportClass: its tables, name bindings,
// package hook and texts. The creation and deletion hooks below leave the common steps to this
// object and add the thresholds and the store.
constinit SupportClass logs({
    .descriptor = logClass,
    .binding = logBinding,
    .bindingBelowSystem = &ca_id_dmi_log_system_bind,
    .bindingBelowManagedElement = &ca_id_dmi_m31_log_managedElmt_bind,
    .supportPackages = ca_dmi_log_package_support,
    .label = "LOG",
    .emptyName = "logId with length 0",
    .creationText = "creation of log",
    .deletionText = "deletion of log",
});

// ---- Attributes ----

constexpr auto get_log_logId = get_dis_id;
constexpr auto get_log_packages = get_dis_packages;

Reply get_log_objectClass(ca_context_t*, ca_dmi_log_t&) {
    // A string literal lasts as long as the program, so the reply can refer to these octets after
    // the function returns.
    constexpr std::string_view log_objectClass = "\x80\x05\x59\x03\x02\x03\x06";
    return xom::string(MP_ATTRIBUTE_VALUE, OM_S_ENCODING_STRING, log_objectClass);
}

Reply get_log_nameBinding(ca_context_t*, ca_dmi_log_t&) {
    return logs.nameBinding();
}

constinit ca_attribute_t att_log_objectClass = readOnly<get_log_objectClass>(ca_id_dmi_objectClass);
constinit ca_attribute_t att_log_nameBinding = readOnly<get_log_nameBinding>(ca_id_dmi_nameBinding);
constinit ca_attribute_t att_log_packages = readOnly<get_log_packages>(ca_id_dmi_packages);
constinit ca_attribute_t att_log_logId = readOnly<get_log_logId>(ca_id_dmi_logId);
constinit ca_attribute_t att_log_availabilityStatus = kAvailabilityStatus;
constinit ca_attribute_t att_log_startTime = kStartTime;
constinit ca_attribute_t att_log_stopTime = kStopTime;
constinit ca_attribute_t att_log_intervalsOfDay = kIntervalsOfDay;
constinit ca_attribute_t att_log_weekMask = kWeekMask;

// The null entry ends the table, so a new attribute goes before it. The first three are the
// discriminator's own attributes, used unchanged.
ca_attribute_t* logAttribute[] = {
    &att_dis_administrativeState,
    &att_dis_discriminatorConstruct,
    &att_dis_operationalState,
    &att_log_objectClass,
    &att_log_nameBinding,
    &att_log_packages,
    &att_log_logId,
    &att_log_logFullAaction,
    &att_log_maxLogSize,
    &att_log_currentLogSize,
    &att_log_numberOfRecords,
    &att_log_capacityAlarmThreshold,
    &att_log_availabilityStatus,
    &att_log_startTime,
    &att_log_stopTime,
    &att_log_intervalsOfDay,
    &att_log_weekMask,
    nullptr,
};

// ---- Hooks ----

// The store is named after the log, so it comes last. Without one, the log leaves the tree again.
OM_return_code openStore(ca_context_t* context, void*& caRef) {
    const OM_return_code code = ca_dmi_log_createDatabase(context, UsrRef{ca_getUsrRef(caRef)});
    if (code == OM_SUCCESS)
        return code;
    // The log is already in the tree at this point, so it has to be taken out again. The exchange
    // clears the caller's reference at the same time, and a failed creation does not hand back a
    // node that is gone.
    ca_delFinalNodeInTree(context, nullptr, nullptr, nullptr, std::exchange(caRef, nullptr));
    return failure(context, "LOG: failed to create Log database", code);
}

OM_return_code ca_createlogWithName(ca_context_t* context, SupportClass::Owned log, void* superior,
                                    const OM_descriptor* name, void*& caRef) {
    const OM_return_code code = logs.insertWithName(context, std::move(log), superior, name, caRef);
    return code == OM_SUCCESS ? openStore(context, caRef) : code;
}

OM_return_code ca_createlogAutomatic(ca_context_t* context, SupportClass::Owned log, void* superior,
                                     void*& caRef) {
    OM_return_code code = logs.insertWithNumber(context, std::move(log), superior, caRef);
    if (code == OM_SUCCESS)
        code = openStore(context, caRef);
    // The creation is announced only once both the insertion and the store have succeeded; a log
    // whose store failed has already left the tree.
    if (code == OM_SUCCESS)
        logs.announceCreation(context, false);
    return code;
}

OM_return_code ca_create_log(ca_context_t* context, void* superior, ca_binding_t* binding,
                             OM_descriptor* name, void** caRef, void** accessRef, OM_descriptor*) {
    *caRef = *accessRef = nullptr;
    return guarded([&] {
        // The pointer owns the log until it is handed to the insertion, so each early return below
        // destroys it. Its destructor copes with a log that has no store yet.
        auto log = std::make_unique<ca_dmi_log_t>();
        if (const OM_return_code code = logs.beginCreation(context, binding, *log, superior))
            return code;
        // The thresholds are set before insertion, so the log is never in the tree without its
        // capacityAlarmThreshold value.
        if (const OM_return_code code = ca_dmi_init_log_variables(*log))
            return code;
        return isAutomatic(name)
                   ? ca_createlogAutomatic(context, std::move(log), superior, *caRef)
                   : ca_createlogWithName(context, std::move(log), superior, name, *caRef);
    });
}

OM_return_code ca_delete_log(ca_context_t* context, OM_sint32 invokeId, OM_boolean byManager,
                             void* usrRef, void* caRef, void*) {
    return guarded([&] { return logs.remove(context, invokeId, byManager, usrRef, caRef); });
}

OM_return_code ca_summup_log(ca_context_t* context, OM_sint oper, void*, void* usrRef) {
    return logs.summup(context, oper, UsrRef{usrRef});
}

// A record that the store refuses is not reported further.
OM_return_code ca_dmi_logR_logEvent(ca_context_t* context, ca_dmi_log_t& log,
                                    const Notification& notification) {
    std::string flat;
    // The record carries the next identifier, but the counter moves on only when the store has
    // taken the record. If record 7 is refused, the next event is written as 7 too.
    const auto code = ca_dmi_logR_inlineRecord(context, log.nextRecordId, notification, flat);
    // After a failure `flat` may hold a record with a null in place of a value, so it is dropped
    // and the code goes to the caller.
    if (code == OM_SUCCESS)
        ca_dmi_log_addDatabase(context, log, std::move(flat));
    return code;
}

OM_return_code ca_dmi_log_potential(ca_context_t* context, OM_descriptor* eventType,
                                    OM_descriptor* eventInfo, void* caRef, void* sourceCaRef,
                                    void*) {
    return guarded([&] {
        ca_dmi_log_t& log = UsrRef{ca_getUsrRef(caRef)};
        const Notification notification(sourceCaRef, eventType, eventInfo);
        bool passes = false;
        // When the notification does not pass, this code is the result; when it passes, the result
        // is that of writing the record.
        const OM_return_code code = ca_dmi_potentialDiscr(context, log, notification, passes);
        return passes ? ca_dmi_logR_logEvent(context, log, notification) : code;
    });
}

// Its argument says whether to empty the log once it is saved.
OM_return_code action_log_logStoreOperation(ca_context_t* context, OM_sint32 invokeId, OM_uint mode,
                                            OM_descriptor* clean, void* usrRef, void*) {
    OM_descriptor reply = xom::kEnd;
    // A missing argument and one that is not a boolean get the same refusal, and the log is not
    // touched.
    if (!clean || xom::syntaxOf(*clean) != OM_S_BOOLEAN)
        reply = Reply::refusal(MP_E_INVALID_ARGUMENT_VALUE).descriptor;
    else if (ca_dmi_log_saveAction(context, UsrRef{usrRef}, clean->value.boolean) != OM_SUCCESS)
        reply = Reply::refusal(MP_E_PROCESSING_FAILURE).descriptor;
    // An unconfirmed request is carried out just the same, but its outcome is not sent back.
    // Errors travel in the reply, which is why the function itself returns success in every case.
    if (mode == MP_T_CONFIRMED)
        ca_gom_action_rsp(context, invokeId, usrRef, nullptr, &reply, OM_FALSE);
    return OM_SUCCESS;
}

ca_ident_t log_id_logStoreOperation{"logStoreAction", "1.3.6.1.4.1.32473.3.56.3.1", {}};
// Ends with a null entry, like the attribute table.
ca_action_t logAction[] = {
    {&log_id_logStoreOperation, action_log_logStoreOperation, nullptr},
    {nullptr, nullptr, nullptr},
};

// ca_dmi_log_init completes the binding.
ca_binding_t logBinding[2] = {
    {nullptr, CA_N_CREATE | CA_N_DELETE | CA_N_REFERENCE | CA_N_AUTOMATIC, nullptr, &att_log_logId},
    {nullptr, CA_N_NOTHING, nullptr, nullptr},
};
ca_instance_t logInstance{ca_create_log, ca_delete_log, ca_summup_log};
ca_gdmo_t gdmoLogClass{nullptr, logBinding, logAttribute, &logInstance, nullptr, logAction};

} // namespace

OM_return_code ca_dmi_log_init(ca_ident_t* binding, ca_class_t* superior, unsigned packages) {
    // A log's package bits lie higher than those chooseSchedules expects. Dividing by the ratio of
    // the two duration bits moves them down together: were the ratio 4, bit value 8 would become
    // 2. This works as long as both sets keep the same order and spacing.
    constexpr unsigned kLogBitsPerEfdBit = CA_LOG_DURATION_PACKAGE / CA_EFD_DURATION_PACKAGE;
    if (const OM_return_code code = logs.bind(binding, superior))
        return code;
    // The choice must come before encodeIdentifiers, which works on the packages chosen.
    logPackages.chooseSchedules(packages / kLogBitsPerEfdBit);
    return logPackages.encodeIdentifiers();
}

} // namespace vendral

using namespace vendral;

// Create, delete, get, set and action go to the shared ca_gom methods. `potential` is the log's
// own: through it notifications reach ca_dmi_potentialDiscr and, if they pass, become records.
ca_class_t logClass[1] = {{
    .name = "log class",
    .oid = "2.9.3.2.3.6",
    .gdmo = &gdmoLogClass,
    .classId = {},
    .action = ca_gomActMethod,
    .cancelGet = nullptr,
    .reserved = nullptr,
    .create = ca_gomCreMethod,
    .delete_ = ca_gomDelMethod,
    .get = ca_gomGetMethod,
    .potential = ca_dmi_log_potential,
    .eventConfirm = nullptr,
    .set = ca_gomSetMethod,
    .type = CA_T_LOG,
    .flags = CA_F_FILTER,
    .classObject = nullptr,
}};

constinit ca_attribute_t att_log_schedulerName = kSchedulerName;

OM_return_code ca_dmi_log_create(ca_context_t* context, const OM_descriptor* logId, OM_boolean,
                                 OM_uint32 maxLogSize, OM_private_object filter, void** caRef) {
    return guarded([&]() -> OM_return_code {
        // The maxLogSize attribute is read as a signed 32-bit integer, so a greater limit could
        // not be reported truly and is declined.
        if (maxLogSize > INT32_MAX)
            return OM_FUNCTION_DECLINED;
        auto log = std::make_unique<ca_dmi_log_t>();
        log->maxLogSize = maxLogSize;
        void* superior = nullptr;
        void* created = nullptr;
        // Each step runs only if the one before it succeeded. The name has to be settled here
        // first, because ca_dmi_log_createDatabase names the store after the log's identifier.
        OM_return_code code = logs.beginProgrammatic(context, logId, *log, superior);
        if (code == OM_SUCCESS)
            code = ca_dmi_init_log_variables(*log);
        // The store comes before the log is in the tree; the log deletes it when it goes.
        if (code == OM_SUCCESS)
            code = ca_dmi_log_createDatabase(context, *log);
        // Ownership passes on here. If an earlier step failed, `log` still owns the object and
        // destroys it on return, along with any store it has opened.
        if (code == OM_SUCCESS)
            code = logs.endProgrammatic(context, std::move(log), filter, superior, created);
        if (code != OM_SUCCESS)
            return code;
        logs.announceCreation(context, true);
        // The caller may pass null if it has no use for the reference; on failure the reference is
        // left unwritten.
        if (caRef)
            *caRef = created;
        return OM_SUCCESS;
    });
}

OM_return_code ca_dmi_log_delete(ca_context_t* context, void* caRef) {
    return guarded([&] { return logs.remove(context, caRef); });
}
