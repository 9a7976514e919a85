/*
 * Answers reads and writes of a discriminator's or log's construct and states, and binds these
 * accessors to their attribute records. Getters answer from the instance, and the one for the
 * operational state lets the scheduler run first. Setters check the syntax, update the instance
 * and leave the change in its attrChanges or stateChanges. The construct is held twice, as encoded
 * octets and as a decoded filter, and its setter has to keep the two in step. The two functions at
 * the end recognise and free string descriptors and use no instance.
 */
#include "dmi/discriminator/src/attributes.h"

#include "dmi/scheduler/src/tick.h"

namespace vendral {
namespace {

// An empty `and`, which is always true.
constexpr OM_descriptor discriminatorConstructDefault{
    MP_ATTRIBUTE_VALUE, OM_S_ENCODING_STRING, {{2, const_cast<char*>("\xA9\x00")}}};

Reply get_dis_discriminatorConstruct(ca_context_t*, ca_dmi_discr_t& instance) {
    if (!instance.construct.empty())
        return instance.construct;
    // The agent may have given a filter object that has no encoding.
    return instance.filter ? Reply::refusal(MP_E_PROCESSING_FAILURE)
                           : discriminatorConstructDefault;
}

Reply set_dis_discriminatorConstruct(const Modification& change, ca_dmi_discr_t& instance) {
    // A change that carries no value counts as a set to default as well.
    const bool byDefault = change.modifyOperator == MP_T_SET_TO_DEFAULT ||
                           change.value.syntax == OM_S_NO_MORE_SYNTAXES;
    const OM_descriptor& value = byDefault ? discriminatorConstructDefault : change.value;
    if (value.syntax != OM_S_ENCODING_STRING)
        return change.invalid("wrong syntax for discriminatorConstruct");

    // An unchanged construct returns early, with no decoding and no change noted. The comparison
    // is with the stored octets, so the first explicit set to the default, over an empty
    // construct, still goes the whole way.
    StoredValue construct(value);
    if (construct == instance.construct)
        return instance.construct;
    // Decoding comes before storing because it replaces the filter only on success: a refused
    // construct leaves both the old filter and the old octets in force.
    if (ca_dmi_decode_filter(change.context, value, instance.filter) != OM_SUCCESS)
        return change.invalid();
    instance.construct = std::move(construct);
    instance.attrChanges.add(change.context, &ca_id_dmi_discriminatorConstruct, nullptr, &value);
    return instance.construct;
}

Reply get_dis_operationalState(ca_context_t* context, ca_dmi_discr_t& instance) {
    // The tick must precede the read, so that the state reflects the schedule as of now.
    ca_dmi_sched_tick(context, instance);
    return Reply::word(OM_S_ENUMERATION, instance.operationalState);
}

Reply get_dis_administrativeState(ca_context_t*, ca_dmi_discr_t& instance) {
    return Reply::word(OM_S_ENUMERATION, instance.administrativeState);
}

Reply set_dis_administrativeState(const Modification& change, ca_dmi_discr_t& instance) {
    if (change.value.syntax != OM_S_ENUMERATION)
        return change.invalid("invalid syntax for administrative state");
    const OM_enumeration state = change.value.value.enumeration;
    // A range check, which relies on the valid states being consecutive numbers.
    if (state < CA_DMI_LOCKED || state > CA_DMI_SHUTTING_DOWN)
        return change.invalid("invalid value for administrative state");
    // Setting the state it already has succeeds too, but notes no change.
    changeState(change.context, instance, ca_id_dmi_administrativeState,
                instance.administrativeState, state);
    return change.value;
}

} // namespace

Reply get_dis_id(ca_context_t*, ca_dmi_discr_t& instance) {
    return instance.id;
}

Reply get_dis_packages(ca_context_t*, ca_dmi_discr_t& instance) {
    if (instance.packagesValue.empty())
        return Reply::refusal(MP_E_NO_SUCH_ATTRIBUTE);
    return instance.packagesValue;
}

constinit ca_attribute_t att_dis_discriminatorConstruct =
    writable<get_dis_discriminatorConstruct, set_dis_discriminatorConstruct>(
        ca_id_dmi_discriminatorConstruct, CA_O_REP | CA_O_DEF);
constinit ca_attribute_t att_dis_operationalState =
    readOnly<get_dis_operationalState>(ca_id_dmi_operationalState);
constinit ca_attribute_t att_dis_administrativeState =
    writable<get_dis_administrativeState, set_dis_administrativeState>(
        ca_id_dmi_administrativeState, CA_O_REP);

} // namespace vendral

int ca_dmi_is_string_syntax(OM_syntax syntax) {
    // The mask drops the flag bits that a syntax field can carry beside the syntax itself.
    return xom::isString(syntax & OM_S_SYNTAX);
}

OM_return_code ca_dmi_global_free(OM_descriptor* value) {
    // The string is emptied as its octets are freed, so a second call frees a null pointer, which
    // does nothing. The octets must come from malloc.
    if (ca_dmi_is_string_syntax(value->syntax))
        std::free(std::exchange(value->value.string, {}).elements);
    return OM_SUCCESS;
}
