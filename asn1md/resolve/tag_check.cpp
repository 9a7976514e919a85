/*
 * Settles the tag written on a type and works out the tag with which a type's encoding begins. The
 * full check first resolves the tag's number, compares a UNIVERSAL one with the type's natural
 * number, enters an APPLICATION one in the module and fills in the mode, and then looks for
 * clashes among the components of a structured type. The number has to come first, because the
 * later steps read it from the tag. The lookups of natural and predefined numbers change nothing,
 * and the search for clashes uses them too.
 */
#include "asn1md/resolve/tag_check.h"

#include "asn1md/model/chain.h"
#include "asn1md/resolve/assignment_relook.h"
#include "asn1md/resolve/type_chain.h"

namespace asn1 {
namespace {

using TagClass = KdAsn1MdTagC::ClassT;
using Mode = KdAsn1MdTagC::ExplicitT;

constexpr int kBooleanTag = 1;
constexpr int kIntegerTag = 2;
constexpr int kBitStringTag = 3;
constexpr int kOctetStringTag = 4;
constexpr int kNullTag = 5;
constexpr int kOidTag = 6;
constexpr int kExternalTag = 8;
constexpr int kRealTag = 9;
constexpr int kEnumeratedTag = 10;
constexpr int kSequenceTag = 16;
constexpr int kSetTag = 17;

constexpr std::pair<std::string_view, int> kPredefinedTags[] = {
    {"ObjectDescriptor", 7}, {"EXTERNAL", kExternalTag}, {"INSTANCE-OF", kExternalTag},
    {"NumericString", 18},   {"PrintableString", 19},    {"TeletexString", 20},
    {"T61String", 20},       {"VideotexString", 21},     {"IA5String", 22},
    {"UTCTime", 23},         {"GeneralizedTime", 24},    {"GraphicString", 25},
    {"VisibleString", 26},   {"ISO646String", 26},       {"GeneralString", 27},
    {"UniversalString", 28}, {"BMPString", 30},
};

// The kind alone does not decide, as the label of the type's assignment can name a predefined
// type. An OctetString assigned to IA5String gives 22, and one assigned to a label outside the
// table gives 4. A Seq gives 8 under EXTERNAL or INSTANCE-OF, and 16 otherwise.
std::optional<int> naturalNumber(const KdAsn1MdTypeC& type) {
    const KdAsn1MdTypeRefBaseC* assignment = type.typeReference();
    const std::optional<int> predefined =
        assignment ? predefinedTagNumber(assignment->label()) : std::nullopt;
    switch (type.kind()) {
        using enum KdAsn1MdTypeC::Asn1TypeT;
    case Bool: return kBooleanTag;
    case Int: return kIntegerTag;
    case BitString: return kBitStringTag;
    case OctetString:
        return predefined && predefined != kExternalTag ? predefined : kOctetStringTag;
    case Null: return kNullTag;
    case Oid: return kOidTag;
    case Real: return kRealTag;
    case Enum: return kEnumeratedTag;
    case Seq: return predefined == kExternalTag ? kExternalTag : kSequenceTag;
    case SeqOf: return kSequenceTag;
    case Set:
    case SetOf: return kSetTag;
    default: return std::nullopt;
    }
}

// A negative number passes with a warning if the assignment that the tag names spells it out.
bool resolveNumber(const Scope& scope, KdAsn1MdTagC& tag) {
    KdGdmoMdOidElemC* element = tag.numberElement();
    if (element && element->isNumber())
        return true;
    std::optional<int> number;
    if (element && element->kind() == KdGdmoMdNamedNbElemC::Kind::Reference)
        number = referencedNumber(scope, *element);
    else
        scope.error(asn1msg::kTypeInconsistency, scope.name());
    // A tag without a usable element ends here too, so below this line the element is set and is a
    // reference.
    if (!number)
        return scope.error(asn1msg::kUnresolvedTagNumber) || fail(tag);

    const bool isSpelledOut = intValue(element->reference()->valueObj()) != nullptr;
    element->setNumType(*number);
    if (*number < 0 && !isSpelledOut)
        return scope.error(asn1msg::kNegativeTag, *number, scope.name());
    if (*number < 0)
        scope.warning(asn1msg::kNegativeTag, *number, scope.name());
    return true;
}

// The natural number is looked up past every tag on the chain, the type's own included. [UNIVERSAL
// 2] INTEGER passes, while [UNIVERSAL 3] INTEGER gets a warning. A type without a natural number
// is compared with 0.
bool checkNaturalNumber(const Scope& scope, const KdAsn1MdTypeC& type) {
    const int number = type.tag()->number();
    const std::optional<TagValue> natural = getTag(type, true);
    if (number == (natural ? natural->number : 0))
        return true;
    if (type.isNamed())
        scope.warning(asn1msg::kBadUniversalTagInField, number, type.name());
    else
        scope.warning(asn1msg::kBadUniversalTag, number);
    return false;
}

bool claimApplicationNumber(const Scope& scope, const KdAsn1MdTypeC& type) {
    KdAsn1MdModC* module = scope.symbol.module();
    KdAsn1MdTagC* tag = type.tag();
    // A tag that the module refuses but already holds is this one from an earlier check, so
    // checking a type again is no duplicate.
    if (!module || module->addApplicationTag(tag) || module->applicationTags().contains(tag))
        return true;
    return type.isNamed()
               ? scope.error(asn1msg::kDuplicateApplicationTagInField, tag->number(), type.name())
               : scope.error(asn1msg::kDuplicateApplicationTag, tag->number());
}

// An untagged CHOICE or ANY has no tag that an IMPLICIT one could replace.
bool needsExplicitTag(KdAsn1MdTypeC& type) {
    const auto isTagged = [&](const KdAsn1MdTypeC* at) { return at != &type && at->tag(); };
    // The type's own tag is skipped, as it is the one in question, but a tag further along ends
    // the walk. With B ::= [2] CHOICE {...}, [1] B may be IMPLICIT because it replaces the [2];
    // without the [2] it may not.
    const KdAsn1MdTypeC* end =
        endOfChain(&type, [&](KdAsn1MdTypeC* at) { return isTagged(at) ? at : namedType(at); });
    return (choiceType(end) || anyType(end)) && !isTagged(end);
}

bool settleMode(const Scope& scope, KdAsn1MdTypeC& type) {
    KdAsn1MdTagC& tag = *type.tag();
    if (tag.mode() == Mode::Unspecified) {
        const KdAsn1MdModC* module = scope.symbol.module();
        const bool implicitTags =
            module && module->tagDefault() == KdAsn1MdModC::ModuleTagDefaultT::Implicit;
        // IMPLICIT is filled in only where it is legal, so the error below can only concern a mode
        // that was already set.
        tag.setMode(implicitTags && !needsExplicitTag(type) ? Mode::Implicit : Mode::Explicit);
    }
    if (tag.mode() == Mode::Explicit || !needsExplicitTag(type))
        return true;
    return type.isNamed() ? scope.error(asn1msg::kIllegalImplicitTagInField, type.name())
                          : scope.error(asn1msg::kIllegalImplicitTag);
}

} // namespace

std::optional<int> predefinedTagNumber(std::string_view typeName) {
    for (const auto& [name, number] : kPredefinedTags)
        if (name == typeName)
            return number;
    return std::nullopt;
}

// Follows references but not selections, and stops at the first tag unless tags are ignored.
std::optional<TagValue> getTag(const KdAsn1MdTypeC& type, bool ignoreOwn) {
    const auto hasOwn = [=](const KdAsn1MdTypeC* at) { return !ignoreOwn && at->tag(); };
    const KdAsn1MdTypeC* end = endOfChain(&type, [&](const KdAsn1MdTypeC* at) {
        return hasOwn(at) || !typeRefType(at) ? at : typeRefType(at)->referencedType();
    });
    if (!end)
        return std::nullopt;
    if (hasOwn(end)) {
        const KdAsn1MdTagC& tag = *end->tag();
        // An unresolved number gives nothing, and not the tag beneath, which the encoding would
        // not show first.
        if (!tag.numberElement() || !tag.numberElement()->isNumber())
            return std::nullopt;
        return TagValue{tag.tagClass(), tag.number()};
    }
    const std::optional<int> number = naturalNumber(*end);
    return number ? std::optional(TagValue{TagClass::Universal, *number}) : std::nullopt;
}

bool checkTagUnit(const Scope& scope, KdAsn1MdTypeC& type) {
    KdAsn1MdTagC* tag = type.tag();
    if (!tag)
        return true;
    if (!resolveNumber(scope, *tag))
        return false;
    if (tag->tagClass() == TagClass::Universal && !checkNaturalNumber(scope, type))
        return true; // Only a warning, but the mode stays open.
    if (tag->tagClass() == TagClass::Application && !claimApplicationNumber(scope, type))
        return false;
    return settleMode(scope, type);
}

bool checkTag(const Scope& scope, KdAsn1MdTypeC& type) {
    // Kept in a variable so that clashes among the components are reported even when the type's
    // own tag has failed.
    const bool ownTagStands = checkTagUnit(scope, type);
    const KdAsn1MdStructuredTypeC* structured = structuredType(&type);
    return (!structured || checkDistinctTags(scope, *structured)) && ownTagStands;
}

} // namespace asn1
