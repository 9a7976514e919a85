// The attributes that limit a log and tell how full it is.
#include "dmi/discriminator/src/methods.h"
#include "dmi/hl/src/record.h"
#include "dmi/log/src/log.h"

namespace vendral {
namespace {

// Attribute integers are signed 32-bit, so a larger count is reported as the maximum: 3000000000
// reads as 2147483647 instead of turning negative.
Reply counter(uint64_t count) {
    return Reply::word(OM_S_INTEGER, std::min<uint64_t>(count, INT32_MAX));
}

// `before` is the attribute's value under the present limits.
Reply changeLimits(const Modification& change, ca_dmi_log_t& log, ca_ident_t& attribute,
                   const Reply& before, LogFullAction action, OM_uint32 maxLogSize) {
    // Setting the present values again succeeds without troubling the store or recording a change.
    if (action == log.logFullAction && maxLogSize == log.maxLogSize)
        return change.value;
    // The log adopts the limits inside this call, and only if the store agrees, so a refusal
    // leaves the attribute as it was and records nothing. That is also why the caller must fetch
    // `before` ahead of the call.
    if (ca_dmi_log_userParamChange(change.context, log, action, maxLogSize) != OM_SUCCESS)
        return change.invalid();
    log.attrChanges.add(change.context, &attribute, &before.descriptor, &change.value);
    return change.value;
}

Reply get_log_logFullAction(ca_context_t*, ca_dmi_log_t& log) {
    return Reply::word(OM_S_ENUMERATION, log.logFullAction);
}

Reply set_log_logFullAction(const Modification& change, ca_dmi_log_t& log) {
    if (change.modifyOperator != MP_T_REPLACE)
        return Reply::refusal(MP_E_INVALID_OPERATION);
    if (change.value.syntax != OM_S_ENUMERATION)
        return change.invalid("invalid syntax for logFullAction");
    const auto action = static_cast<LogFullAction>(change.value.value.enumeration);
    // The enumeration has a fixed underlying type, so the cast above can hold a number that names
    // no enumerator; this test turns such numbers away.
    if (action != Wrap && action != Halt)
        return change.invalid("invalid value for logFullAction");
    return changeLimits(change, log, ca_id_dmi_logFullAction,
                        get_log_logFullAction(change.context, log), action, log.maxLogSize);
}

Reply get_log_maxLogSize(ca_context_t*, ca_dmi_log_t& log) {
    return counter(log.maxLogSize);
}

Reply set_log_maxLogSize(const Modification& change, ca_dmi_log_t& log) {
    if (change.modifyOperator != MP_T_REPLACE)
        return Reply::refusal(MP_E_INVALID_OPERATION);
    if (change.value.syntax != OM_S_INTEGER)
        return change.invalid("LOG: invalid syntax for maxLogSize");
    // Kept signed, so that the comparison below sees a negative size as less than any current size
    // and refuses it. With 500 bytes stored, -1 and 499 are refused and 500 is accepted; 0 skips
    // the test because it means no limit.
    const OM_integer size = change.value.value.integer;
    if (size != 0 && std::cmp_less(size, log.currentLogSize))
        return change.invalid("LOG: requested log size is less than current log size");
    return changeLimits(change, log, ca_id_dmi_maxLogSize, get_log_maxLogSize(change.context, log),
                        log.logFullAction, size);
}

Reply get_log_currentLogSize(ca_context_t*, ca_dmi_log_t& log) {
    return counter(log.currentLogSize);
}

Reply get_log_numberOfRecords(ca_context_t*, ca_dmi_log_t& log) {
    return counter(log.numberOfRecords);
}

// An empty optional means failure; an empty list is a valid result and gives a log without
// thresholds.
std::optional<std::vector<int>> ca_dmi_decode_capacityAlarmThreshold(ca_context_t* context,
                                                                     const OM_descriptor& value) {
    semtra::CapacityAlarmThreshold record;
    if (!decodeValue(context, value, record, "LOG: failed to decode CapacityAlarmThreshold"))
        return std::nullopt;
    return allocating(context, "LOG: failed to allocate ca_dmi_log_cap_t", [&] {
        std::vector<int> percentages;
        for (const ca_dmi_integerNode_t* node = *record; node; node = node->next)
            percentages.push_back(node->value);
        return percentages;
    });
}

std::optional<std::string> ca_dmi_encode_capacityAlarmThreshold(const std::vector<int>& values) {
    semtra::CapacityAlarmThreshold record;
    semtra::Appender list(*record);
    for (const int percentage : values)
        list.add().value = percentage;
    return record.encode();
}

Reply get_log_capacityAlarmThreshold(ca_context_t*, ca_dmi_log_t& log) {
    return log.thresholdsValue;
}

// The steps that can refuse come first: decoding, the range check, the operator and the encoding.
// The stored value and the threshold list are replaced only after these, so a refused request
// leaves both as they were and in step with each other.
Reply set_log_capacityAlarmThreshold(const Modification& change, ca_dmi_log_t& log) {
    auto given = ca_dmi_decode_capacityAlarmThreshold(change.context, change.value);
    if (!given)
        return change.invalid();
    // Thresholds uses each percentage as an index into arrays of kFull + 1 counters, so nothing
    // outside 0 to 100 may reach assign.
    if (std::any_of(given->begin(), given->end(), [](int p) { return p < 0 || p > kFull; }))
        return change.invalid("invalid value for capacityAlarmThreshold");
    auto next = modified(log.thresholds.percentages(), change.modifyOperator, std::move(*given));
    if (!next)
        return Reply::refusal(MP_E_INVALID_OPERATION);
    // An unchanged list ends here. Even a replace with the same percentages then announces nothing
    // and does not re-arm thresholds that have raised their alarms.
    if (*next == log.thresholds.percentages())
        return log.thresholdsValue;

    const auto ber = ca_dmi_encode_capacityAlarmThreshold(*next);
    if (!ber)
        return Reply::refusal(MP_E_PROCESSING_FAILURE);
    changeValue(change.context, log, ca_id_dmi_capacityAlarmThreshold, log.thresholdsValue,
                StoredValue::encoded(*ber));
    // Adding or removing keeps the marks of the thresholds that stay; replacing clears them. With
    // 50 and 80 set and 50 already raised, adding 90 leaves 50 marked, while replacing the list
    // with 50 and 90 lets 50 raise its alarm again.
    log.thresholds.assign(std::move(*next), change.modifyOperator != MP_T_REPLACE);
    return log.thresholdsValue;
}

} // namespace

// Sets the list and its encoding together, because the getter returns the stored encoding and
// never builds it from the list. It must succeed before the log is put to use.
OM_return_code ca_dmi_init_log_variables(ca_dmi_log_t& log) {
    log.thresholds.assign({kFull}, false);
    const auto ber = ca_dmi_encode_capacityAlarmThreshold(log.thresholds.percentages());
    if (!ber)
        return OM_FUNCTION_DECLINED;
    log.thresholdsValue = StoredValue::encoded(*ber);
    return OM_SUCCESS;
}

constinit ca_attribute_t att_log_logFullAaction =
    writable<get_log_logFullAction, set_log_logFullAction>(ca_id_dmi_logFullAction, CA_O_REP);
constinit ca_attribute_t att_log_maxLogSize =
    writable<get_log_maxLogSize, set_log_maxLogSize, &Packages::finiteLogSize>(ca_id_dmi_maxLogSize,
                                                                               CA_O_REP);
constinit ca_attribute_t att_log_currentLogSize =
    readOnly<get_log_currentLogSize, &Packages::finiteLogSize>(ca_id_dmi_currentLogSize);
constinit ca_attribute_t att_log_numberOfRecords =
    readOnly<get_log_numberOfRecords, &Packages::finiteLogSize>(ca_id_dmi_numberOfRecords);
// The value is a list, so add and remove make sense beside replace. The setters of the other two
// writable attributes refuse every operator but replace.
constinit ca_attribute_t att_log_capacityAlarmThreshold =
    writable<get_log_capacityAlarmThreshold, set_log_capacityAlarmThreshold, &Packages::logAlarm>(
        ca_id_dmi_capacityAlarmThreshold, CA_O_ADD | CA_O_REM | CA_O_REP);

} // namespace vendral
