// The types of module CMIP-1 in X.711, and the distinguished name of X.501.
#include "platform/xmp/schema.h"

#include "xmp.h"
#include "xmp_cmis.h"

#include <array>

// Fills the first two members of a layout, the identifier in octets and the name as text, from one
// word, so the two cannot disagree.
#define CLASS(name)                                                                                \
    { XOM_OCTETS(MP_C_##name), "MP_C_" #name }
// The OM type and the class are given apart because one class serves several types, as
// OBJECT_INSTANCE does for base, superior and reference instances.
#define OBJECT(type, name) objectField(type, XMP_CLASS(MP_C_##name))

namespace xmp {

namespace {

using enum Shape;

// For a value whose type this table does not settle. Where it needs a context tag it takes
// tagged(), not implicit(): ASN.1 allows no implicit tag on a type that is left open.
constexpr Field any(OM_type type) {
    return {type, kAnySyntax};
}

constexpr Field integer(OM_type type) {
    return {type, OM_S_INTEGER};
}

constexpr Field enumerated(OM_type type) {
    return {type, OM_S_ENUMERATION};
}

constexpr Field identifier(OM_type type) {
    return {type, OM_S_OBJECT_IDENTIFIER_STRING};
}

// Both users, the current time of a reply and the event time of a report, have tag 5 and may leave
// it out.
constexpr Field timeStamp(OM_type type) {
    return Field{type, OM_S_GENERALISED_TIME_STRING}.implicit(5).optional();
}

// Carries no tag of its own here: a class is a choice, told by the tags 0 and 1 of its
// alternatives, and an instance by 2 to 4. Either can therefore be absent from a reply without
// doubt about which one came.
constexpr Field kClass = OBJECT(MP_MANAGED_OBJECT_CLASS, OBJECT_CLASS);
constexpr Field kInstance = OBJECT(MP_MANAGED_OBJECT_INSTANCE, OBJECT_INSTANCE);
constexpr Field kBaseClass = OBJECT(MP_BASE_MANAGED_OBJECT_CLASS, OBJECT_CLASS);
constexpr Field kBaseInstance = OBJECT(MP_BASE_MANAGED_OBJECT_INSTANCE, OBJECT_INSTANCE);
constexpr Field kAccessControl = any(MP_ACCESS_CONTROL).tagged(5).optional();
// CMISSync names bestEffort and atomic.
constexpr Field kSynchronization = enumerated(MP_SYNCHRONIZATION).withValues(2).optional();
// The tag comes from the layout that uses it: 7 in a request, 0 in COMPLEXITY_LIMITATION.
constexpr Field kScope = OBJECT(MP_SCOPE, SCOPE).optional();
// Needs no tag in a request, where its alternatives' own tags 8 to 11 fall between the scope's 7
// and the 12 of the member that may follow.
constexpr Field kFilter = OBJECT(MP_FILTER, CMIS_FILTER).optional();
constexpr Field kAttribute = OBJECT(MP_ATTRIBUTE, ATTRIBUTE);
constexpr Field kAttributeId = OBJECT(MP_ATTRIBUTE_ID, ATTRIBUTE_ID);
// Tagged by its users: 6 in results, 7 in the create argument, where 6 is the reference instance.
constexpr Field kAttributeList = OBJECT(MP_ATTRIBUTE_LIST, SETOF_ATTRIBUTE).optional();
constexpr Field kValue = any(MP_ATTRIBUTE_VALUE);
// Tag 2 keeps the operator apart from the attribute identifier after it, whose alternatives have 0
// and 1, so that a missing operator can be seen.
constexpr Field kOperator = integer(MP_MODIFY_OPERATOR).implicit(2).optional();
constexpr Field kErrorStatus = enumerated(MP_ERROR_STATUS);
// The alternatives have tags 2 and 3, which differ from those of a class, so that
// NO_SUCH_ACTION_ID can leave the class out.
constexpr Field kActionType = OBJECT(MP_ACTION_TYPE, ACTION_TYPE_ID);
// Tags 6 and 7 lie between the event time's 5 and the information's 8, so each member of a report
// is known by its tag.
constexpr Field kEventType = OBJECT(MP_EVENT_TYPE, EVENT_TYPE_ID);
// report.cpp writes this tag by itself, as kEventInfoTag, and counts on the order of the report's
// fields; a change here has to be made there too.
constexpr Field kEventInfo = any(MP_EVENT_INFO).tagged(8).optional();
// The two forms of an identifier. The tags come from the class that holds them: 0 and 1 for object
// classes and attributes, 2 and 3 for actions, 6 and 7 for events.
constexpr Field kGlobalForm = identifier(MP_GLOBAL_FORM);
constexpr Field kLocalForm = integer(MP_LOCAL_FORM);

// clang-format off
#define SELECTION \
    kBaseClass, kBaseInstance, kAccessControl, kSynchronization.implicit(6), kScope.tagged(7), kFilter
// All three are optional and use tags 0 to 5, so a context tag on the member after them starts at
// 6.
#define REPLY kClass.optional(), kInstance.optional(), timeStamp(MP_CURRENT_TIME)

// Entries are found by the last arc of their identifiers, so they may stand in any order; an arc
// without a class leads to the first. The fields of a Sequence follow the order of the wire.
// implicit() puts its tag in place of the type's own, tagged() puts one round it. A field whose
// class is a Choice needs tagged() if it has a tag at all, because the tag of the chosen
// alternative must survive.
constexpr Layout kLayouts[] = {
    {CLASS(CONTEXT), Local, {}},
    {CLASS(PRESENTATION_ADDRESS), Local, {}},
    {CLASS(SESSION), Local, {}},
    {CLASS(CMIS_SERVICE_ERROR), Local, {}},

    // Names
    {CLASS(AVA), Sequence, {identifier(MP_NAMING_ATTRIBUTE_ID), any(MP_NAMING_ATTRIBUTE_VALUE)}},
    {CLASS(DS_RDN), Set, {OBJECT(MP_AVAS, AVA).repeated()}},
    {CLASS(DS_DN), SequenceOf, {OBJECT(MP_RDNS, DS_RDN).repeated()}},
    {CLASS(OBJECT_INSTANCE), Choice, {
        OBJECT(MP_DISTINGUISHED_NAME, DS_DN).implicit(2),
        Field{MP_NON_SPECIFIC_FORM, OM_S_OCTET_STRING}.implicit(3),
        OBJECT(MP_LOCAL_DN, DS_DN).implicit(4)}},
    {CLASS(OBJECT_CLASS), Choice, {kGlobalForm.implicit(0), kLocalForm.implicit(1)}},
    {CLASS(ATTRIBUTE_ID), Choice, {kGlobalForm.implicit(0), kLocalForm.implicit(1)}},
    {CLASS(ACTION_TYPE_ID), Choice, {kGlobalForm.implicit(2), kLocalForm.implicit(3)}},
    {CLASS(EVENT_TYPE_ID), Choice, {kGlobalForm.implicit(6), kLocalForm.implicit(7)}},
    {CLASS(BASE_MANAGED_OBJECT_ID), Sequence, {kBaseClass, kBaseInstance}},

    // Attributes
    {CLASS(ATTRIBUTE), Sequence, {kAttributeId, kValue}},
    {CLASS(SETOF_ATTRIBUTE), Set, {kAttribute.repeated()}},
    {CLASS(ATTRIBUTE_ID_LIST), Set, {kAttributeId.repeated()}},

    // Scope and filter
    {CLASS(SCOPE), Choice, {
        integer(MP_NAMED_NUMBERS),
        integer(MP_INDIVIDUAL_LEVELS).implicit(1),
        integer(MP_BASE_TO_NTH_LEVEL).implicit(2)}},
    {CLASS(CMIS_FILTER), Choice, {
        OBJECT(MP_ITEM, FILTER_ITEM).tagged(8),
        OBJECT(MP_AND, SETOF_CMIS_FILTER).implicit(9),
        OBJECT(MP_OR, SETOF_CMIS_FILTER).implicit(10),
        OBJECT(MP_NOT, CMIS_FILTER).tagged(11)}},
    {CLASS(SETOF_CMIS_FILTER), Set, {kFilter.repeated()}},
    {CLASS(FILTER_ITEM), Choice, {
        OBJECT(MP_EQUALITY, ATTRIBUTE).implicit(0),
        OBJECT(MP_SUBSTRINGS, SUBSTRINGS).implicit(1),
        OBJECT(MP_GREATER_OR_EQUAL, ATTRIBUTE).implicit(2),
        OBJECT(MP_LESS_OR_EQUAL, ATTRIBUTE).implicit(3),
        OBJECT(MP_PRESENT, ATTRIBUTE_ID).tagged(4),
        OBJECT(MP_SUBSET_OF, ATTRIBUTE).implicit(5),
        OBJECT(MP_SUPERSET_OF, ATTRIBUTE).implicit(6),
        OBJECT(MP_NON_NULL_SET_INTERSECTION, ATTRIBUTE).implicit(7)}},
    {CLASS(SUBSTRINGS), SequenceOf, {
        OBJECT(MP_INITIAL_SUBSTRING, SUBSTRING).implicit(0).repeated(),
        OBJECT(MP_ANY_SUBSTRING, SUBSTRING).implicit(1).repeated(),
        OBJECT(MP_FINAL_SUBSTRING, SUBSTRING).implicit(2).repeated()}},
    {CLASS(SUBSTRING), Sequence, {kAttributeId, any(MP_STRING)}},

    // Get
    {CLASS(CMIS_GET_ARGUMENT), Sequence, {
        SELECTION, OBJECT(MP_ATTRIBUTE_ID_LIST, ATTRIBUTE_ID_LIST).implicit(12).optional()}},
    {CLASS(CMIS_GET_RESULT), Sequence, {REPLY, kAttributeList.implicit(6)}},
    {CLASS(CMIS_GET_LIST_ERROR), Sequence, {
        REPLY, OBJECT(MP_GET_INFO_LIST, SETOF_GET_INFO_STATUS).implicit(6)}},
    {CLASS(SETOF_GET_INFO_STATUS), Set, {OBJECT(MP_GET_INFO_STATUS, GET_INFO_STATUS).repeated()}},
    {CLASS(GET_INFO_STATUS), Choice, {
        OBJECT(MP_ATTRIBUTE_ID_ERROR, ATTRIBUTE_ID_ERROR).implicit(0), kAttribute.implicit(1)}},
    {CLASS(ATTRIBUTE_ID_ERROR), Sequence, {kErrorStatus, kAttributeId}},
    {CLASS(CMIS_CANCEL_GET_ARGUMENT), Choice, {integer(MP_GET_INVOKE_ID)}},

    // Set
    {CLASS(CMIS_SET_ARGUMENT), Sequence, {
        SELECTION, OBJECT(MP_MODIFICATION_LIST, MODIFICATION_LIST).implicit(12)}},
    {CLASS(MODIFICATION_LIST), Set, {OBJECT(MP_MODIFICATION, MODIFICATION).repeated()}},
    {CLASS(MODIFICATION), Sequence, {kOperator, kAttributeId, kValue.optional()}},
    {CLASS(CMIS_SET_RESULT), Sequence, {REPLY, kAttributeList.implicit(6)}},
    {CLASS(CMIS_SET_LIST_ERROR), Sequence, {
        REPLY, OBJECT(MP_SET_INFO_LIST, SETOF_SET_INFO_STATUS).implicit(6)}},
    {CLASS(SETOF_SET_INFO_STATUS), Set, {OBJECT(MP_SET_INFO_STATUS, SET_INFO_STATUS).repeated()}},
    {CLASS(SET_INFO_STATUS), Choice, {
        OBJECT(MP_ATTRIBUTE_ERROR, ATTRIBUTE_ERROR).implicit(0), kAttribute.implicit(1)}},
    {CLASS(ATTRIBUTE_ERROR), Sequence, {kErrorStatus, kOperator, kAttributeId, kValue.optional()}},

    // Action
    {CLASS(CMIS_ACTION_ARGUMENT), Sequence, {
        SELECTION, OBJECT(MP_ACTION_INFO, ACTION_INFO).implicit(12)}},
    {CLASS(ACTION_INFO), Sequence, {kActionType, any(MP_ACTION_INFO_ARG).tagged(4).optional()}},
    {CLASS(CMIS_ACTION_RESULT), Sequence, {
        REPLY, OBJECT(MP_ACTION_REPLY, ACTION_REPLY).implicit(6).optional()}},
    {CLASS(ACTION_REPLY), Sequence, {kActionType, any(MP_ACTION_REPLY_INFO).tagged(4)}},
    {CLASS(ACTION_ERROR), Sequence, {
        REPLY, OBJECT(MP_ACTION_ERROR_INFO, ACTION_ERROR_INFO).tagged(6)}},
    {CLASS(ACTION_ERROR_INFO), Sequence, {kErrorStatus, OBJECT(MP_ERROR_INFO, ERROR_INFO)}},
    {CLASS(ERROR_INFO), Choice, {
        kActionType,
        OBJECT(MP_ACTION_ARGUMENT, NO_SUCH_ARGUMENT).tagged(0),
        OBJECT(MP_ARGUMENT_VALUE, INVALID_ARGUMENT_VALUE).tagged(1)}},

    // Create and delete
    {CLASS(CMIS_CREATE_ARGUMENT), Sequence, {
        kClass,
        OBJECT(MP_CREATE_OBJECT_INSTANCE, CREATE_OBJECT_INSTANCE).optional(),
        kAccessControl,
        OBJECT(MP_REFERENCE_OBJECT_INSTANCE, OBJECT_INSTANCE).tagged(6).optional(),
        kAttributeList.implicit(7)}},
    {CLASS(CREATE_OBJECT_INSTANCE), Choice, {
        kInstance, OBJECT(MP_SUPERIOR_OBJECT_INSTANCE, OBJECT_INSTANCE).tagged(8)}},
    {CLASS(CMIS_CREATE_RESULT), Sequence, {REPLY, kAttributeList.implicit(6)}},
    {CLASS(CMIS_DELETE_ARGUMENT), Sequence, {SELECTION}},
    {CLASS(CMIS_DELETE_RESULT), Sequence, {REPLY}},
    {CLASS(DELETE_ERROR), Sequence, {REPLY, enumerated(MP_DELETE_ERROR_INFO).tagged(6)}},

    // Event report
    {CLASS(CMIS_EVENT_REPORT_ARGUMENT), Sequence, {
        kClass, kInstance, timeStamp(MP_EVENT_TIME), kEventType, kEventInfo}},
    {CLASS(CMIS_EVENT_REPORT_RESULT), Sequence, {
        REPLY, OBJECT(MP_EVENT_REPLY, EVENT_REPLY).optional()}},
    {CLASS(EVENT_REPLY), Sequence, {kEventType, any(MP_EVENT_REPLY_INFO).tagged(8).optional()}},

    {CLASS(CMIS_LINKED_REPLY_ARGUMENT), Choice, {
        OBJECT(MP_GET_RESULT, CMIS_GET_RESULT).implicit(0),
        OBJECT(MP_GET_LIST_ERROR, CMIS_GET_LIST_ERROR).implicit(1),
        OBJECT(MP_SET_RESULT, CMIS_SET_RESULT).implicit(2),
        OBJECT(MP_SET_LIST_ERROR, CMIS_SET_LIST_ERROR).implicit(3),
        OBJECT(MP_ACTION_RESULT, CMIS_ACTION_RESULT).implicit(4),
        OBJECT(MP_PROCESSING_FAILURE, PROCESSING_FAILURE).implicit(5),
        OBJECT(MP_DELETE_RESULT, CMIS_DELETE_RESULT).implicit(6),
        OBJECT(MP_ACTION_ERROR, ACTION_ERROR).implicit(7),
        OBJECT(MP_DELETE_ERROR, DELETE_ERROR).implicit(8)}},

    // Parameters of errors
    {CLASS(COMPLEXITY_LIMITATION), Set, {
        kScope.tagged(0), kFilter.tagged(1), kSynchronization.tagged(2)}},
    {CLASS(INVALID_ARGUMENT_VALUE), Choice, {
        OBJECT(MP_ACTION_VALUE, ACTION_INFO).implicit(0),
        OBJECT(MP_EVENT_VALUE, EVENT_VALUE).implicit(1)}},
    {CLASS(EVENT_VALUE), Sequence, {kEventType, kEventInfo}},
    {CLASS(NO_SUCH_ACTION), Sequence, {kClass, kActionType}},
    {CLASS(NO_SUCH_ARGUMENT), Choice, {
        OBJECT(MP_ACTION_ID, NO_SUCH_ACTION_ID).implicit(0),
        OBJECT(MP_EVENT_ID, NO_SUCH_EVENT_ID).implicit(1)}},
    {CLASS(NO_SUCH_ACTION_ID), Sequence, {kClass.optional(), kActionType}},
    {CLASS(NO_SUCH_EVENT_ID), Sequence, {kClass.optional(), kEventType}},
    {CLASS(NO_SUCH_EVENT_TYPE), Sequence, {kClass, kEventType}},
    {CLASS(PROCESSING_FAILURE), Sequence, {
        kClass, kInstance.optional(),
        OBJECT(MP_SPECIFIC_ERROR_INFO, SPECIFIC_ERROR_INFO).tagged(5)}},
    {CLASS(SPECIFIC_ERROR_INFO), Sequence, {identifier(MP_ERROR_ID), any(MP_ERROR_INFO)}},
};
// clang-format on

constexpr std::size_t kArcLimit = 2100;

// By arc, the position in kLayouts; 0 for an arc without a class too.
constexpr auto kPositions = [] {
    // Worked out by the compiler, where an arc of kArcLimit or more would index outside the array
    // and so not compile. Octets are enough for 256 layouts; at position 256 the cast would give
    // 0.
    std::array<std::uint8_t, kArcLimit> positions{};
    // Last arcs must differ: of two equal ones, the later entry would hide the earlier.
    for (std::size_t i = 0; i < std::size(kLayouts); ++i)
        positions[static_cast<std::size_t>(lastArc(kLayouts[i].id))] = static_cast<std::uint8_t>(i);
    return positions;
}();

} // namespace

// The arc must be below kArcLimit, as nothing is tested here. For an arc without a class this
// returns the first layout, so an identifier that may be unknown has to go through findLayout.
const Layout& layoutOf(ClassArc arc) {
    return kLayouts[kPositions[static_cast<std::size_t>(arc)]];
}

const Layout* findLayout(Bytes id) {
    // Both tests come before the lookup: a shorter identifier is turned away before lastArc gets
    // it, and the limit keeps the index within kPositions.
    if (id.size() < 2 || static_cast<std::size_t>(lastArc(id)) >= kArcLimit)
        return nullptr;
    const Layout& candidate = layoutOf(lastArc(id));
    // The last arc alone proves nothing: an identifier from another branch may end in the same
    // arc, and an unused arc leads to the first layout. Comparing the whole identifier settles
    // both.
    return candidate.id == id ? &candidate : nullptr;
}

} // namespace xmp
