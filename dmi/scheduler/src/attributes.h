// The attributes of the scheduling packages: their methods, and records for both classes to copy.
#pragma once

#include "dmi/discriminator/src/methods.h"

namespace vendral {

Reply ca_dmi_sched_get_startTime(ca_context_t* context, ca_dmi_discr_t& instance);
Reply ca_dmi_sched_get_stopTime(ca_context_t* context, ca_dmi_discr_t& instance);
Reply ca_dmi_sched_get_intervalsOfDay(ca_context_t* context, ca_dmi_discr_t& instance);
Reply ca_dmi_sched_get_weekMask(ca_context_t* context, ca_dmi_discr_t& instance);
Reply ca_dmi_sched_get_schedulerName(ca_context_t* context, ca_dmi_discr_t& instance);
// Runs a tick first, so reading the status can also change the operational state.
Reply ca_dmi_sched_get_availabilityStatus(ca_context_t* context, ca_dmi_discr_t& instance);

// Accepts a replacement only; a start in the past is taken like one still to come.
Reply ca_dmi_sched_set_startTime(const Modification& change, ca_dmi_discr_t& instance);
Reply ca_dmi_sched_set_stopTime(const Modification& change, ca_dmi_discr_t& instance);
// If a change leaves the list empty, that counts as the whole day, both for duty and in the value
// read.
Reply ca_dmi_sched_set_intervalsOfDay(const Modification& change, ca_dmi_discr_t& instance);
Reply ca_dmi_sched_set_weekMask(const Modification& change, ca_dmi_discr_t& instance);

// The same as the runtime calls them, each behind the test for its package.
constexpr auto get_dis_startTime = getter<ca_dmi_sched_get_startTime, &Packages::duration>;
constexpr auto set_dis_startTime = setter<ca_dmi_sched_set_startTime, &Packages::duration>;
constexpr auto get_dis_stopTime = getter<ca_dmi_sched_get_stopTime, &Packages::duration>;
constexpr auto set_dis_stopTime = setter<ca_dmi_sched_set_stopTime, &Packages::duration>;
constexpr auto get_dis_intervalsOfDay = getter<ca_dmi_sched_get_intervalsOfDay, &Packages::daily>;
constexpr auto set_dis_intervalsOfDay = setter<ca_dmi_sched_set_intervalsOfDay, &Packages::daily>;
// ca_dmi_sched_packageCheck accepts at most one of daily, weekly and externalScheduler, so an
// instance that passes it follows intervalsOfDay or weekMask, not both.
constexpr auto get_dis_weekMask = getter<ca_dmi_sched_get_weekMask, &Packages::weekly>;
constexpr auto set_dis_weekMask = setter<ca_dmi_sched_set_weekMask, &Packages::weekly>;
constexpr auto get_dis_schedulerName =
    getter<ca_dmi_sched_get_schedulerName, &Packages::externalScheduler>;
// No package is named here. The method works without one: where the availabilityStatus package is
// absent the tick holds offDuty false, and a full log is still listed.
constexpr auto get_dis_availabilityStatus = getter<ca_dmi_sched_get_availabilityStatus, nullptr>;

// For the two lists, whose members can be added and removed singly.
constexpr OM_uint32 kAllOperations = CA_O_ADD | CA_O_REM | CA_O_DEF | CA_O_REP;

// The operations named in a record mirror what its set method accepts, so the two must be changed
// together. For startTime that is replace alone.
constexpr ca_attribute_t kStartTime{&ca_id_dmi_startTime, CA_O_REP, get_dis_startTime,
                                    set_dis_startTime,    nullptr,  nullptr};
// Default is allowed as well, since a stop time has one: no stop at all.
constexpr ca_attribute_t kStopTime{
    &ca_id_dmi_stopTime, CA_O_REP | CA_O_DEF, get_dis_stopTime, set_dis_stopTime, nullptr, nullptr};
constexpr ca_attribute_t kIntervalsOfDay{
    &ca_id_dmi_intervalsOfDay, kAllOperations, get_dis_intervalsOfDay,
    set_dis_intervalsOfDay,    nullptr,        nullptr};
constexpr ca_attribute_t kWeekMask{&ca_id_dmi_weekMask, kAllOperations, get_dis_weekMask,
                                   set_dis_weekMask,    nullptr,        nullptr};
// No operations and no set method: the attribute can only be read.
constexpr ca_attribute_t kSchedulerName{
    &ca_id_dmi_schedulerName, 0, get_dis_schedulerName, nullptr, nullptr, nullptr};
// Its value is allocated for each reply, so this record alone names a function to free it.
constexpr ca_attribute_t kAvailabilityStatus{&ca_id_dmi_availabilityStatus,
                                             0,
                                             get_dis_availabilityStatus,
                                             nullptr,
                                             nullptr,
                                             ca_dmi_global_free};

} // namespace vendral
