// The X.721 syntaxes as codec tables. The module has IMPLICIT TAGS.
#include "dmi/hl/src/table_builder.h"
#include "usr_caDmiTypes.h"

#include <algorithm>
#include <cstddef>

// The place of a component, and of an OPTIONAL one, in the record `R` of the enclosing block.
#define AT(member) at(offsetof(R, member))
// Pastes the member's name and `Present`, so the record must declare its flag under exactly that
// name. Both offsets depend on the alias `R` in force where the macro is used.
#define OPTIONAL(member) optional(offsetof(R, member##Present))
#define OPTIONAL_AT(member) AT(member).OPTIONAL(member)

namespace semtra {
namespace {

using Builder = TableBuilder<CA_DMI_TABLE_SIZE>;

// ---- Constraints and defaults ----

constexpr unsigned char dmict1[][3] = {
    {IntegerTag, 1, 0},    {IntegerTag, 1, 4},    {IntegerTag, 1, 7},    {IntegerTag, 1, 8},
    {IntegerTag, 1, 23},   {IntegerTag, 1, 59},   {IntegerTag, 1, 100},  {EnumeratedTag, 1, 0},
    {EnumeratedTag, 1, 1}, {EnumeratedTag, 1, 2}, {EnumeratedTag, 1, 3}, {EnumeratedTag, 1, 4},
    {EnumeratedTag, 1, 5},
};

// A complete encoding: identifier, length 1, value 0. The identifier must follow the tag given to
// significance in extensions().
constexpr unsigned char dmidef[] = {ASN_CLASS_CONTEXT | 1, 1, 0}; // significance [1] FALSE

// Finds the encoding of a small number in the pool, so that constraints share its octets: 59 as an
// INTEGER gives the row with tag, length 1 and 59. Only the one content octet is compared. A value
// missing from the pool makes the build fail, so add it to dmict1 first.
constexpr const unsigned char* pooled(UniversalTag tag, int number) {
    for (const auto& value : dmict1) {
        if (value[0] == tag && value[2] == number)
            return value;
    }
    throw std::logic_error("no such value in the pool");
}

// Builds the constraint trees in one array, where nodes refer to each other by index and 0 means
// none. The member initialisers run in order of declaration, so `nodes` and `count` must come
// first, and moving a constraint renumbers the nodes.
struct Constraints {
    // The constraints below need 25 nodes: 4, 7, 3, three times 3, and 2. Unused node 0 makes 26.
    // Another constraint needs a larger array, as a write past its end is no constant expression.
    std::array<Asn_ct_node, 26> nodes{};
    int32_t count = 1;

    int32_t zeroToTwo = oneOf(EnumeratedTag, {0, 1, 2});
    int32_t zeroToFive = oneOf(EnumeratedTag, {0, 1, 2, 3, 4, 5});
    int32_t logFullOrOffDuty = oneOf(IntegerTag, {8, 4});
    int32_t hour = fromZeroTo(23);
    int32_t minute = fromZeroTo(59);
    int32_t percentage = fromZeroTo(100);
    int32_t sizeSeven = add(ASN_CT_SIZE, add(ASN_CT_SINGLE_VALUE, 0, 0, pooled(IntegerTag, 7)));

    constexpr int32_t add(uint8_t kind, int32_t child, int32_t sibling = 0,
                          const unsigned char* value = nullptr) {
        nodes[count] = {child, sibling, kind, 0, value};
        return count++;
    }

    constexpr int32_t oneOf(UniversalTag tag, std::initializer_list<int> numbers) {
        int32_t first = 0;
        // Each new node takes the previous one as its sibling, so the chain runs backwards. For
        // {0, 1, 2} the values get nodes 1, 2 and 3, node 3 leads to 2 and then 1, and the union
        // is node 4 with child 3.
        for (const int number : numbers)
            first = add(ASN_CT_SINGLE_VALUE, 0, first, pooled(tag, number));
        return add(ASN_CT_UNION, first);
    }

    constexpr int32_t fromZeroTo(int highest) {
        // The upper bound is made first because the lower bound names it as its sibling. For the
        // hour, node 15 holds 23, node 16 holds 0 with sibling 15, and the range is node 17 with
        // child 16. Both bounds are inclusive.
        const int32_t upper = add(ASN_CT_AT_MOST, 0, 0, pooled(IntegerTag, highest));
        return add(ASN_CT_RANGE, add(ASN_CT_AT_LEAST, 0, upper, pooled(IntegerTag, 0)));
    }
};

constexpr Constraints kConstraints;
// A reference to the array inside kConstraints, so its address and size can go into dmiprib.
constexpr const auto& dmict2 = kConstraints.nodes;

// ---- Types ----

// The types that only other types name.
enum Helper : int32_t {
    // Indices follow from counting the entries made. The three choices before it and this one take
    // three entries apiece, two alternatives and the choice, ending at 3, 6 and 9. is() checks
    // these numbers, so an inserted entry shows up in the build.
    AttributeId = 9,
    Identifier = 12,
    AttributeValueAssertion = 15,
    RelativeDistinguishedName = 17,
    RdnSequence = 19,
    Attribute = 32,
    AttributeIdentifierList = 36,
    IdentifierSet = 38,
    Change = 44,
    NotificationIdentifier = 47,
    Correlation = 51,
    CorrelatedNotifications = 53,
    AdditionalInformation = 123,
    ThresholdLevelInd = 135,
    ThresholdInfo = 141,
};

// A SET OF whose nodes have the element as their member `value`.
template <typename Node>
constexpr Builder::Type setOf(Builder& t, int32_t element) {
    // Takes two indices: the reference first, then the set that is returned.
    return t.setOf(t.reference(element).at(offsetof(Node, value)), sizeof(Node));
}

// A SET OF SEQUENCE whose nodes have the components as their members.
template <typename Node>
constexpr Builder::Type setOfRecords(Builder& t, int32_t element) {
    // The reference has no place of its own, so its offset is 0 and the components count from the
    // start of the node. They must therefore have been placed with `R` as the same node type.
    return t.setOf(t.reference(element), sizeof(Node));
}

constexpr void identifiers(Builder& t) {
    using R = ca_dmi_form_t;
    // Both alternatives lie in the same member, as a record holds just one of them.
    t.choice({t.oid().tagged(6).AT(value), t.integer().tagged(7).AT(value)})
        .is(CA_DMI_TYPE_EVENT_TYPE_ID);
    t.choice({t.oid().tagged(0).AT(value), t.integer().tagged(1).AT(value)})
        .is(CA_DMI_TYPE_OBJECT_CLASS);
    t.choice({t.oid().tagged(0).AT(value), t.integer().tagged(1).AT(value)}).is(AttributeId);
    // No context tags are needed here: the universal tags of an object identifier and an integer
    // already tell the alternatives apart.
    t.choice({t.oid().AT(value), t.integer().AT(value)}).is(Identifier);
}

constexpr void names(Builder& t) {
    {
        using R = ca_dmi_avaNode_t;
        t.sequence({t.oid().AT(type), t.any().AT(value)}).is(AttributeValueAssertion);
        setOfRecords<R>(t, AttributeValueAssertion).is(RelativeDistinguishedName);
    }
    {
        using R = ca_dmi_rdnNode_t;
        t.sequenceOf(t.reference(RelativeDistinguishedName).AT(avas), sizeof(R)).is(RdnSequence);
    }
    using R = ca_dmi_name_t;
    // The sequence tag and the object identifier tag distinguish the two forms. Entries 21 and 22
    // are the alternatives and 23 the title; index 20 stays unused.
    t.from(21).choice({t.use(RdnSequence).AT(value), t.oid().AT(value)}).is(CA_DMI_TYPE_AE_TITLE);
    // The first and third alternatives share the members of RdnSequence and differ in their tag
    // alone, so they need an entry apiece.
    t.from(26)
        .choice({
            t.use(RdnSequence).tagged(2).AT(value),
            t.string(OctetStringTag).tagged(3).AT(value),
            t.use(RdnSequence).tagged(4).AT(value),
        })
        .is(CA_DMI_TYPE_OBJECT_INSTANCE);
}

constexpr void attributeLists(Builder& t) {
    {
        using R = ca_dmi_attr_t;
        // The copy of AttributeId gets its place in this record, but its alternatives keep offsets
        // counted from ca_dmi_form_t, so attributeId must keep that layout.
        t.sequence({t.use(AttributeId).AT(attributeId), t.any().AT(attributeValue)}).is(Attribute);
        setOfRecords<R>(t, Attribute).is(CA_DMI_TYPE_ATTRIBUTE_LIST);
    }
    setOf<ca_dmi_formNode_t>(t, AttributeId).is(AttributeIdentifierList);
    setOf<ca_dmi_formNode_t>(t, Identifier).is(IdentifierSet);

    using R = ca_dmi_attrChng_t;
    // ANY has no tag that could be replaced, so both values are wrapped explicitly. The inner
    // entry gives the place and the wrapper the presence flag. The old value may be absent, the
    // new one may not.
    t.sequence({
                   t.use(AttributeId).AT(attributeId),
                   t.wrapped(1, t.any().AT(oldAttributeValue)).OPTIONAL(oldAttributeValue),
                   t.wrapped(2, t.any().AT(newAttributeValue)),
               })
        .is(Change);
    setOfRecords<R>(t, Change).is(CA_DMI_TYPE_CHANGE_DEFINITION);
}

constexpr void correlations(Builder& t) {
    using R = ca_dmi_correlated_t;
    t.integer().is(NotificationIdentifier);
    // The nested set takes entries 48 and 49 and the source object 50, before the sequence itself
    // becomes 51.
    t
        .sequence({
            setOf<ca_dmi_integerNode_t>(t, NotificationIdentifier).AT(correlatedNotifications),
            t.encoded(CA_DMI_TYPE_OBJECT_INSTANCE).OPTIONAL_AT(sourceObjectInst),
        })
        .is(Correlation);
    setOfRecords<R>(t, Correlation).is(CorrelatedNotifications);
}

constexpr void simpleAttributes(Builder& t) {
    // The element is made while the argument is evaluated: entry 73 is the object identifier, 74
    // the reference to it and 75 the set.
    setOf<ca_dmi_bufferNode_t>(t, t.from(73).oid().index).is(CA_DMI_TYPE_PACKAGES);
    {
        using R = ca_dmi_time24_t;
        // Times are limited to 0 to 23 hours and 0 to 59 minutes; 24:00 does not satisfy the
        // constraint.
        t.from(85)
            .sequence({
                t.integer().constrained(kConstraints.hour).AT(hour),
                t.integer().constrained(kConstraints.minute).AT(minute),
            })
            .is(CA_DMI_TYPE_TIME24);
    }
    using R = ca_dmi_observedValue_t;
    // Follows TIME24 without a gap, at entries 88 to 90; an extra component there would move this
    // type too.
    t.choice({t.integer().AT(value), t.real().AT(value)}).is(CA_DMI_TYPE_OBSERVED_VALUE);

    // The constraint belongs to the element, and the reference made by setOf copies it.
    const auto percentage = t.from(106).integer().constrained(kConstraints.percentage);
    setOf<ca_dmi_integerNode_t>(t, percentage.index).is(CA_DMI_TYPE_CAPACITY_ALARM_THRESHOLD);
}

constexpr void extensions(Builder& t) {
    using R = ca_dmi_extension_t;
    // An absent significance stands for the encoding in dmidef, yet the record still has a
    // presence flag for it. The information is an ANY and so must be wrapped.
    t.from(117)
        .sequence({
            t.oid().AT(identifier),
            t.boolean().tagged(1).byDefault(dmidef).OPTIONAL_AT(significance),
            t.wrapped(2, t.any().AT(information)),
        })
        .is(CA_DMI_TYPE_MANAGEMENT_EXTENSION);
    setOf<ca_dmi_extensionNode_t>(t, CA_DMI_TYPE_MANAGEMENT_EXTENSION).is(AdditionalInformation);
}

constexpr void thresholds(Builder& t) {
    constexpr int32_t Observed = CA_DMI_TYPE_OBSERVED_VALUE;
    {
        using R = ca_dmi_thresholdLevelInd_t;
        // The two alternatives fill the same members and differ in that `low` may be absent under
        // [1] but not under [2]. The sequences have no place of their own, so `high` and `low`
        // count from the start of the record.
        t.from(129)
            .choice({
                t.sequence({t.use(Observed).AT(high), t.use(Observed).OPTIONAL_AT(low)}).tagged(1),
                t.sequence({t.use(Observed).AT(high), t.use(Observed).AT(low)}).tagged(2),
            })
            .is(ThresholdLevelInd);
    }
    using R = ca_dmi_thresholdInfo_t;
    // The threshold level is a CHOICE without a tag of its own, so [1] has to be explicit. The
    // time has a tag to replace and takes [2] directly.
    t.sequence({
                   t.use(AttributeId).AT(triggeredThreshold),
                   t.use(Observed).AT(observedValue),
                   t.wrapped(1, t.reference(ThresholdLevelInd).AT(thresholdLevel))
                       .OPTIONAL(thresholdLevel),
                   t.string(GeneralizedTimeTag).tagged(2).OPTIONAL_AT(armTime),
               })
        .is(ThresholdInfo);
}

constexpr void discriminatorAttributes(Builder& t) {
    // Only the values 4 and 8 satisfy this constraint.
    const auto status = t.from(166).integer().constrained(kConstraints.logFullOrOffDuty);
    setOf<ca_dmi_integerNode_t>(t, status.index).is(CA_DMI_TYPE_AVAILABILITY_STATUS);
    {
        using R = ca_dmi_destination_t;
        using Node = ca_dmi_bufferNode_t;
        // One title or a set of them: a title starts with a sequence or object identifier tag,
        // never with the set tag, so the choice is unambiguous. The set is spelled out because the
        // setOf helper makes a plain reference, while the titles here are encoded references.
        t.from(202)
            .choice({
                t.encoded(CA_DMI_TYPE_AE_TITLE).AT(value),
                t.setOf(t.encoded(CA_DMI_TYPE_AE_TITLE).at(offsetof(Node, value)), sizeof(Node))
                    .AT(value),
            })
            .is(CA_DMI_TYPE_DESTINATION);
    }
    {
        using R = ca_dmi_intervalNode_t;
        // This entry is known only by its index, as no constant names it. Both times are copies of
        // TIME24, so its limits on hour and minute apply.
        const auto interval = t.sequence({
            t.use(CA_DMI_TYPE_TIME24).AT(intervalStart),
            t.use(CA_DMI_TYPE_TIME24).AT(intervalEnd),
        });
        setOfRecords<R>(t, interval.index).is(CA_DMI_TYPE_INTERVALS_OF_DAY);
    }
    // The record of a week mask's element starts at its first component, so that the days can be
    // encoded and decoded by themselves as well.
    using R = ca_dmi_weekNode_t;
    // from() gives the published index to the first entry made, so CA_DMI_TYPE_DAYS_OF_WEEK is the
    // bit string and not the sequence. The intervals are placed relative to the days, so in the
    // node daysOfWeek must come before intervalsOfDay.
    const auto week = t.from(CA_DMI_TYPE_DAYS_OF_WEEK)
                          .sequence({
                              t.bitString().constrained(kConstraints.sizeSeven),
                              t.use(CA_DMI_TYPE_INTERVALS_OF_DAY)
                                  .at(offsetof(R, intervalsOfDay) - offsetof(R, daysOfWeek)),
                          });
    // Placing the reference at daysOfWeek adds back what was subtracted above, so the intervals
    // end up at their true offset in the node.
    t.setOf(t.reference(week.index).AT(daysOfWeek), sizeof(R)).is(CA_DMI_TYPE_WEEK_MASK);
}

constexpr void objectInfo(Builder& t) {
    using R = ca_dmi_objectInfo_t;
    // The encodeInfo overload for this record promises the same octets without using these tables,
    // so a change of components, tags or order must be made there too. Every component is
    // optional, so an empty sequence is a valid value.
    t.from(244)
        .sequence({
            t.enumerated().constrained(kConstraints.zeroToTwo).OPTIONAL_AT(sourceIndicator),
            t.use(CA_DMI_TYPE_ATTRIBUTE_LIST).OPTIONAL_AT(attributeList),
            t.integer().OPTIONAL_AT(notificationIdentifier),
            t.use(CorrelatedNotifications).tagged(1).OPTIONAL_AT(correlatedNotifications),
            t.string(GraphicStringTag).OPTIONAL_AT(additionalText),
            t.use(AdditionalInformation).tagged(2).OPTIONAL_AT(additionalInformation),
        })
        .is(CA_DMI_TYPE_OBJECT_INFO);
}

constexpr void changeInfo(Builder& t) {
    using R = ca_dmi_changeInfo_t;
    // As for ObjectInfo, encodeInfo must keep to the same layout. Only the change definition is
    // mandatory. The identifier list takes [1], so correlated notifications and additional
    // information have [2] and [3] here, not [1] and [2].
    t.from(251)
        .sequence({
            t.enumerated().constrained(kConstraints.zeroToTwo).OPTIONAL_AT(sourceIndicator),
            t.use(AttributeIdentifierList).tagged(1).OPTIONAL_AT(attributeIdentifierList),
            t.use(CA_DMI_TYPE_CHANGE_DEFINITION).AT(changeDefinition),
            t.integer().OPTIONAL_AT(notificationIdentifier),
            t.use(CorrelatedNotifications).tagged(2).OPTIONAL_AT(correlatedNotifications),
            t.string(GraphicStringTag).OPTIONAL_AT(additionalText),
            t.use(AdditionalInformation).tagged(3).OPTIONAL_AT(additionalInformation),
        })
        .is(CA_DMI_TYPE_CHANGE_INFO);
}

constexpr void alarmInfo(Builder& t) {
    using R = ca_dmi_alarmInfo_t;
    const auto& c = kConstraints;
    // Only the probable cause and the perceived severity are mandatory. The back-up object is a
    // CHOICE, so [2] wraps it; the threshold information is a sequence, so [4] simply replaces the
    // tag of the reference. Entry 263 is the inner object, 264 its wrapper, and the whole type is
    // 274.
    t.from(259)
        .sequence({
            t.use(Identifier).AT(probableCause),
            t.use(IdentifierSet).tagged(1).OPTIONAL_AT(specificProblems),
            t.enumerated().constrained(c.zeroToFive).AT(perceivedSeverity),
            t.boolean().OPTIONAL_AT(backedUpStatus),
            t.wrapped(2, t.encoded(CA_DMI_TYPE_OBJECT_INSTANCE).AT(backUpObject))
                .OPTIONAL(backUpObject),
            t.enumerated().constrained(c.zeroToTwo).tagged(3).OPTIONAL_AT(trendIndication),
            t.reference(ThresholdInfo).tagged(4).OPTIONAL_AT(thresholdInfo),
            t.integer().tagged(5).OPTIONAL_AT(notificationIdentifier),
            t.use(CorrelatedNotifications).tagged(6).OPTIONAL_AT(correlatedNotifications),
            t.use(CA_DMI_TYPE_CHANGE_DEFINITION).tagged(7).OPTIONAL_AT(stateChangeDefinition),
            t.use(CA_DMI_TYPE_ATTRIBUTE_LIST).tagged(8).OPTIONAL_AT(monitoredAttributes),
            t.use(IdentifierSet).tagged(9).OPTIONAL_AT(proposedRepairActions),
            t.string(GraphicStringTag).OPTIONAL_AT(additionalText),
            t.use(AdditionalInformation).tagged(10).OPTIONAL_AT(additionalInformation),
        })
        .is(CA_DMI_TYPE_ALARM_INFO);
}

constexpr void universalTypes(Builder& t) {
    // from() accepts no step back, so the constants used in this function must rise from call to
    // call, and the first must lie beyond the alarm entries.
    t.from(CA_DMI_TYPE_VISIBLE_STRING).string(VisibleStringTag);
    t.from(CA_DMI_TYPE_VIDEOTEX_STRING).string(VideotexStringTag);
    t.from(CA_DMI_TYPE_UTC_TIME).string(UtcTimeTag);
    t.from(CA_DMI_TYPE_TELETEX_STRING).string(TeletexStringTag);
    t.from(CA_DMI_TYPE_PRINTABLE_STRING).string(PrintableStringTag);
    t.from(CA_DMI_TYPE_OCTET_STRING).string(OctetStringTag);
    t.from(CA_DMI_TYPE_OBJECT_IDENTIFIER).oid();
    t.from(CA_DMI_TYPE_NUMERIC_STRING).string(NumericStringTag);
    t.from(CA_DMI_TYPE_NULL).null();
    t.from(CA_DMI_TYPE_INTEGER).integer();
    t.from(CA_DMI_TYPE_IA5_STRING).string(Ia5StringTag);
    t.from(CA_DMI_TYPE_GRAPHIC_STRING).string(GraphicStringTag);
    t.from(CA_DMI_TYPE_GENERALIZED_TIME).string(GeneralizedTimeTag);
    t.from(CA_DMI_TYPE_GENERAL_STRING).string(GeneralStringTag);
    t.from(CA_DMI_TYPE_BOOLEAN).boolean();
    t.from(CA_DMI_TYPE_BIT_STRING).bitString();
    // The last entry made, hence the highest index in use; entry 0 of the decode table records it.
    t.from(CA_DMI_TYPE_COUNT).integer();
}

// The order of these calls is part of the numbering. from() rejects a lower index, and use() and
// reference() copy from entries that must already be complete. The result keeps the record offsets
// as a constant, whatever form the exported tables are in.
constexpr Builder kRecordForm = [] {
    Builder t;
    identifiers(t);
    names(t);
    attributeLists(t);
    correlations(t);
    simpleAttributes(t);
    extensions(t);
    thresholds(t);
    discriminatorAttributes(t);
    objectInfo(t);
    changeInfo(t);
    alarmInfo(t);
    universalTypes(t);
    // Entry 0 describes the table instead of a type: which form it is in, the highest index and
    // the constraint pool. Only the address of dmiprib is taken, so its definition can come later.
    t.encode[0].first = t.decode[0].first = ASN_STATE_VALUE_ARRAY;
    t.decode[0].next = CA_DMI_TYPE_COUNT;
    t.decode[0].default_value = &dmiprib;
    return t;
}();

// The exported tables are C arrays, which cannot be initialised from a std::array.
const bool kStored = [] {
    // The slots are computed at compile time; just the copying runs, while this file's static
    // objects are initialised. Until then the exported tables are zero-filled, so initialisers in
    // other files must not count on them.
    constexpr auto stored = inValueArrayForm(kRecordForm.decode);
    std::copy(stored.begin(), stored.end(), dmi_decode_matrix);
    std::copy(kRecordForm.encode.begin(), kRecordForm.encode.end(), dmi_encode_matrix);
    std::copy(kRecordForm.constraints.begin(), kRecordForm.constraints.end(), dmict3);
    return true;
}();

} // namespace
} // namespace semtra

// These are zero-filled before any dynamic initialiser runs, so standing after kStored does not
// wipe what it copied.
Asn_enc_entry dmi_encode_matrix[CA_DMI_TABLE_SIZE];
Asn_dec_entry dmi_decode_matrix[CA_DMI_TABLE_SIZE];
int32_t dmict3[CA_DMI_TABLE_SIZE];

// The descriptor itself is complete at load time, as constinit enforces, but the roots it points
// to are filled by kStored. Its sizes are in bytes, not in elements.
constinit Asn_pool_desc dmiprib = {
    .reserved = {},
    .values_size = sizeof semtra::dmict1,
    .values = semtra::dmict1[0],
    .nodes_size = sizeof semtra::dmict2,
    .nodes = semtra::dmict2.data(),
    .roots_size = sizeof dmict3,
    .roots = dmict3,
    .defaults_size = sizeof semtra::dmidef,
    .defaults = semtra::dmidef,
};

// Switches the exported decode table from slot numbers to record offsets. Only these four fields
// differ between the two forms; types, tags and links stay. Running it again changes nothing, but
// no other thread may be using the tables meanwhile.
int dmi_fill_matrix() {
    for (int32_t index = 1; index < CA_DMI_TABLE_SIZE; ++index) {
        const Asn_dec_entry& layout = semtra::kRecordForm.decode[index];
        Asn_dec_entry& entry = dmi_decode_matrix[index];
        entry.value_offset = layout.value_offset;
        entry.element_size = layout.element_size;
        entry.record_offset = layout.record_offset;
        entry.presence_offset = layout.presence_offset;
    }
    // Set last, so the state announces records only when the offsets are in place.
    dmi_encode_matrix[0].first = dmi_decode_matrix[0].first = ASN_STATE_RECORD;
    return 0;
}

// Walks the constant record form and not the exported table, so it finds the buffers and nodes
// even when dmi_fill_matrix has not run. Record's destructor relies on this function.
void dmi_free_record(int32_t type, void* record) {
    semtra::releaseValue(semtra::kRecordForm.decode.data(), {type, semtra::Place::record(record)});
}
