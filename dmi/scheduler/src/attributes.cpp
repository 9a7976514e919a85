/*
 * Reads and changes the schedule kept in instance.sched. The times and lists are held twice, in
 * the form that duty is computed with and as the value a manager reads, and the get methods return
 * the second as it stands. The set methods validate a change first, compare it with what is held,
 * and only on a difference call changeValue and update the computed form. The availability status
 * is instead worked out for each request, after a tick.
 */
#include "dmi/scheduler/src/attributes.h"

#include "dmi/scheduler/src/clock.h"
#include "dmi/scheduler/src/tick.h"

namespace vendral {
namespace {

// intervalsOfDay or weekMask.
template <typename List>
struct ListAttribute {
    ca_ident_t& id;
    List (*byDefault)();
    std::optional<List> (*decode)(ca_context_t*, const OM_descriptor&);
    std::optional<std::string> (*encode)(const List&);

    // A set to default takes no notice of the value sent; the default list goes through modified
    // as a replacement. On success the reply is the stored value, also when nothing changed. A
    // refusal leaves both stored and storedValue as they were.
    Reply set(const Modification& change, ca_dmi_discr_t& instance, List& stored,
              StoredValue& storedValue) const {
        const bool toDefault = change.modifyOperator == MP_T_SET_TO_DEFAULT;
        auto given = toDefault ? byDefault() : decode(change.context, change.value);
        if (!given)
            return change.invalid();
        auto next =
            modified(stored, toDefault ? MP_T_REPLACE : change.modifyOperator, std::move(*given));
        if (!next)
            return Reply::refusal(MP_E_INVALID_OPERATION);
        if (*next != stored) {
            // Encoding comes before either form is changed, so a list that cannot be encoded
            // leaves the two in step.
            const auto ber = encode(*next);
            if (!ber)
                return Reply::refusal(MP_E_PROCESSING_FAILURE);
            changeValue(change.context, instance, id, storedValue, StoredValue::encoded(*ber));
            stored = std::move(*next);
        }
        return storedValue;
    }
};

} // namespace

Reply ca_dmi_sched_get_startTime(ca_context_t*, ca_dmi_discr_t& instance) {
    return instance.sched.startTime;
}

Reply ca_dmi_sched_get_stopTime(ca_context_t*, ca_dmi_discr_t& instance) {
    return instance.sched.stopTime;
}

Reply ca_dmi_sched_get_intervalsOfDay(ca_context_t*, ca_dmi_discr_t& instance) {
    return instance.sched.intervalsValue;
}

Reply ca_dmi_sched_get_weekMask(ca_context_t*, ca_dmi_discr_t& instance) {
    return instance.sched.weekMaskValue;
}

Reply ca_dmi_sched_get_schedulerName(ca_context_t*, ca_dmi_discr_t&) {
    return Reply::word(OM_S_NO_MORE_SYNTAXES, 0);
}

// The one value that is made for the reply; the runtime frees it.
Reply ca_dmi_sched_get_availabilityStatus(ca_context_t* context, ca_dmi_discr_t& instance) {
    // offDuty is only as fresh as the last tick, so one is run before it is read.
    ca_dmi_sched_tick(context, instance);
    const auto ber =
        ca_dmi_sched_encode_availabilityStatus(instance.logFull, instance.sched.offDuty);
    OM_descriptor value{MP_ATTRIBUTE_VALUE, OM_S_ENCODING_STRING, {}};
    if (!ber || semtra::handOver(*ber, value.value.string) != OM_SUCCESS)
        return Reply::refusal(MP_E_PROCESSING_FAILURE);
    return value;
}

Reply ca_dmi_sched_set_startTime(const Modification& change, ca_dmi_discr_t& instance) {
    ca_dmi_sched_t& sched = instance.sched;
    if (change.modifyOperator != MP_T_REPLACE)
        return Reply::refusal(MP_E_INVALID_OPERATION);
    if (change.value.syntax != OM_S_GENERALISED_TIME_STRING)
        return change.invalid("invalid syntax for startTime");
    const auto start = ca_dmi_sched_decode_generalised_time(change.octets());
    if (!start)
        return change.invalid("invalid value for startTime");
    // Instants are compared, not texts: 20240101130000+0100 sent over 20240101120000Z is the same
    // instant, so the older text stays.
    if (*start != sched.start) {
        changeValue(change.context, instance, ca_id_dmi_startTime, sched.startTime,
                    StoredValue(change.value));
        sched.start = *start;
    }
    return sched.startTime;
}

// Set to default, NULL and an empty time string all lead to no stop, which means continual duty.
Reply ca_dmi_sched_set_stopTime(const Modification& change, ca_dmi_discr_t& instance) {
    ca_dmi_sched_t& sched = instance.sched;
    const bool replaces = change.modifyOperator == MP_T_REPLACE;
    const bool isTime = change.value.syntax == OM_S_GENERALISED_TIME_STRING;
    if (!replaces && change.modifyOperator != MP_T_SET_TO_DEFAULT)
        return Reply::refusal(MP_E_INVALID_OPERATION);
    if (replaces && !isTime && change.value.syntax != OM_S_NULL)
        return change.invalid();

    std::optional<std::time_t> stop;
    StoredValue value(OM_S_NULL, {});
    if (replaces && isTime && !change.octets().empty()) {
        stop = ca_dmi_sched_decode_generalised_time(change.octets());
        if (!stop)
            return change.invalid("invalid value for stopTime");
        // The text is made anew in UTC, so 20240101130000+0100 is read back as 20240101120000Z. An
        // offset can carry the instant out of range: 99991231235959-0100 falls in the year 10000,
        // which has no text, and is refused.
        const auto text = ca_dmi_sched_encode_generalised_time(*stop);
        if (!text)
            return Reply::refusal(MP_E_PROCESSING_FAILURE);
        value = {OM_S_GENERALISED_TIME_STRING, *text};
    }
    // Two absent stops compare equal, so clearing a stop that is not set changes nothing.
    if (stop != sched.stop) {
        changeValue(change.context, instance, ca_id_dmi_stopTime, sched.stopTime, std::move(value));
        sched.stop = stop;
    }
    return sched.stopTime;
}

Reply ca_dmi_sched_set_intervalsOfDay(const Modification& change, ca_dmi_discr_t& instance) {
    const ListAttribute<Intervals> attribute{ca_id_dmi_intervalsOfDay, ca_dmi_sched_defaultInterval,
                                             ca_dmi_sched_decode_intervalsOfDay,
                                             ca_dmi_sched_encode_intervalsOfDay};
    // The list and the value passed here must belong to the same attribute, since set updates them
    // as a pair.
    return attribute.set(change, instance, instance.sched.intervals, instance.sched.intervalsValue);
}

Reply ca_dmi_sched_set_weekMask(const Modification& change, ca_dmi_discr_t& instance) {
    const ListAttribute<WeekMask> attribute{ca_id_dmi_weekMask, ca_dmi_sched_defaultWeekMask,
                                            ca_dmi_sched_decode_weekMask,
                                            ca_dmi_sched_encode_weekMask};
    return attribute.set(change, instance, instance.sched.weekMask, instance.sched.weekMaskValue);
}

} // namespace vendral
