/*
 * Checks constraints against the type they restrict and binds the values in them. reLook is the
 * way in: it tests whether the kind of constraint fits the type, lets reLookParts handle the
 * contents, and records the outcome in the constraint. Nested constraints come back through
 * reLook, each with the type that it restricts, which may be the parent, its base, an element type
 * or a plain INTEGER. Bound values are written back into the constraint, since binding can give
 * another object.
 */
#include "asn1md/resolve/subtype_relook.h"

#include "asn1md/resolve/any_resolution.h"
#include "asn1md/resolve/type_chain.h"
#include "asn1md/resolve/type_relook.h"
#include "asn1md/resolve/value_comparison.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

#include <algorithm>

namespace asn1 {
namespace {

using Kind = KdAsn1MdSubTypeC::Kind;

bool hasSize(const KdAsn1MdTypeC* type) {
    return bitStringType(type) || octetStringType(type) || collectionType(type);
}

bool appliesTo(Kind kind, KdAsn1MdTypeC* parent) {
    const KdAsn1MdTypeC* base = baseType(parent);
    switch (kind) {
    case Kind::Range: return intType(base) || realType(base);
    // A reference passes here without a look at what it leads to. SIZE on a reference to an
    // INTEGER is thus caught in reLookParts, and reported as an inconsistency instead of an
    // illegal subtype.
    case Kind::Size: return hasSize(parent) || typeRefType(parent);
    case Kind::Alphabet: return octetStringType(base);
    case Kind::MultiInner: return structuredType(base);
    case Kind::Subset:
    case Kind::Superset: return setOfType(base);
    case Kind::Pattern: return collectionType(base) || octetStringType(base);
    case Kind::SingleInner:
    case Kind::MatchOne:
    case Kind::MatchMany: return collectionType(base);
    // The remaining kinds depend on their contents, which reLookParts checks.
    default: return true;
    }
}

// ownType lets a constraint use the names of the type it restricts, as low in INTEGER { low(1) }
// (low..5).
KdAsn1MdValueC* bind(const Scope& scope, KdAsn1MdValueC* value, KdAsn1MdTypeC* type) {
    return reLook({.scope = scope, .ownType = true}, value, type);
}

// Stops at the first failure, so the constraints after it are not relooked. An empty list
// succeeds.
bool reLookAll(const Scope& scope, const auto& constraints, KdAsn1MdTypeC* parent) {
    return std::ranges::all_of(
        constraints, [&](KdAsn1MdSubTypeC* each) { return reLook(scope, *each, parent); });
}

bool reLookOperand(const Scope& scope, const KdAsn1MdSubTypeC& constraint, KdAsn1MdTypeC* type) {
    KdAsn1MdSubTypeC* operand = unarySubType(&constraint)->operand();
    return operand ? reLook(scope, *operand, type)
                   : scope.error(asn1msg::kInternalTypeMissing, scope.name());
}

bool reLookValue(const Scope& scope, KdAsn1MdValueSubTypeC& constraint, KdAsn1MdTypeC* type) {
    KdAsn1MdValueC* bound = bind(scope, constraint.value(), type);
    if (bound)
        constraint.setValue(bound);
    return bound != nullptr;
}

bool reLookContained(const Scope& scope, const KdAsn1MdContainedTypeSubTypeC& constraint,
                     const KdAsn1MdTypeC* base) {
    KdAsn1MdTypeC* contained = constraint.containedType();
    if (!contained)
        return true;
    // The contained type is relooked first, because the comparison below needs its base.
    if (!reLook(scope, *contained, nullptr, false))
        return false;
    const KdAsn1MdTypeC* containedBase = baseType(contained);
    const bool isSameKind = base && containedBase && base->kind() == containedBase->kind();
    // ANY takes a contained type of whatever kind; otherwise the two bases must be of the same
    // kind, so an INTEGER cannot contain a BOOLEAN.
    return isSameKind || anyType(base) || scope.error(asn1msg::kSubtypeInconsistency, scope.name());
}

KdAsn1MdValueC* bindEnd(const Scope& scope, KdAsn1MdValueC* end, KdAsn1MdTypeC* base) {
    if (!end)
        scope.error(asn1msg::kInternalValueMissing, scope.name());
    return bind(scope, end, base);
}

// An end that names a later assignment may still be text, and then cannot be compared.
bool isEmptyRange(const KdAsn1MdValueC* lower, const KdAsn1MdValueC* upper) {
    const bool areComparable =
        (intValue(lower) && intValue(upper)) || (realValue(lower) && realValue(upper));
    // Equal ends are not empty: 5..5 holds one value, while 5..3 holds none.
    return areComparable && *upper < *lower;
}

bool reLookRange(const Scope& scope, KdAsn1MdRangeSubTypeC& range, KdAsn1MdTypeC* base) {
    using ValueKind = KdAsn1MdRangeSubTypeC::ValueKind;
    KdAsn1MdValueC* lower = bindEnd(scope, range.lowerEndValue(), base);
    if (!lower)
        return false;
    range.setLowerEndValue(lower);
    // appliesTo lets a range through only for INTEGER and REAL, so a base that is not INTEGER is
    // REAL.
    range.setValueKind(intType(base) ? ValueKind::Integer : ValueKind::Real);
    KdAsn1MdValueC* upper = bindEnd(scope, range.upperEndValue(), base);
    if (!upper)
        return false;
    range.setUpperEndValue(upper);
    // The ends may be references to values, so they are followed before they are compared. An
    // empty range such as 10..1 only brings a warning, and the constraint still succeeds.
    if (isEmptyRange(lower->deReference(), upper->deReference()))
        scope.warning(asn1msg::kEmptyRange);
    return true;
}

bool reLookPattern(const Scope& scope, const KdAsn1MdPatternSubTypeC& pattern,
                   KdAsn1MdTypeC* base) {
    const KdAsn1MdCollectionTypeC* collection = collectionType(base);
    return std::ranges::all_of(pattern.members(), [&](KdAsn1MdSubTypeC* item) {
        if (!collection)
            return scope.error(asn1msg::kIllegalSubtype, scope.name());
        // A wildcard gets the collection itself, because appliesTo accepts one only there; against
        // the element type it would be illegal. Other members restrict a single element and get
        // the element type.
        const bool isWildcard = matchOneSubType(item) || matchManySubType(item);
        return reLook(scope, *item, isWildcard ? base : collection->elementType());
    });
}

KdAsn1MdAnyTypeC* anyDefinedBy(KdAsn1MdTypeC* type) {
    KdAsn1MdAnyTypeC* any = anyType(baseType(type));
    return any && !any->anyDefinedById().empty() ? any : nullptr;
}

// The tuples name templates, so it stays pending until those are known.
bool reLookInstanceOf(const Scope& scope, KdAsn1MdInstanceOfSubTypeC& constraint,
                      KdAsn1MdTypeC* parent) {
    KdAsn1MdAnyTypeC* any = anyDefinedBy(parent);
    // error gives false, so fail runs as well and marks the constraint. This happens even while
    // loading is still going on.
    if (!any)
        return scope.error(asn1msg::kSubtypeInconsistency, scope.name()) || fail(constraint);
    // Before loading has finished this gives true without recording a state, so that a later
    // relook still handles the tuples.
    return !Context::LoadingFinished() ||
           conclude(constraint, reLookAll(scope, constraint.tuples(), any));
}

bool reLookParts(const Scope& scope, KdAsn1MdSubTypeC& constraint, KdAsn1MdTypeC* parent) {
    KdAsn1MdTypeC* base = baseType(parent);
    switch (constraint.kind()) {
    case Kind::And:
    // The members get the parent and not its base, so that appliesTo sees the same type for them
    // as for the whole.
    case Kind::Or: return reLookAll(scope, listSubType(&constraint)->members(), parent);
    case Kind::Not:
    case Kind::Alphabet: return reLookOperand(scope, constraint, parent);
    case Kind::Size:
        // The operand restricts a count and not the value: in OCTET STRING (SIZE (1..4)), the
        // range 1..4 is relooked against INTEGER, since against the string it would be illegal.
        return hasSize(base) ? reLookOperand(scope, constraint, &plainInteger())
                             : scope.error(asn1msg::kSubtypeInconsistency, scope.name());
    case Kind::SingleInner:
        // Relies on appliesTo having found a collection. The operand restricts the elements, as
        // 0..9 does for the numbers in a SEQUENCE OF INTEGER.
        return reLookOperand(scope, constraint, collectionType(base)->elementType());
    case Kind::SingleValue: return reLookValue(scope, *valueSubType(&constraint), base);
    case Kind::Subset:
    case Kind::Superset: return reLookValue(scope, *valueSubType(&constraint), parent);
    case Kind::ContainedType:
        return reLookContained(scope, *containedTypeSubType(&constraint), base);
    case Kind::Range: return reLookRange(scope, *rangeSubType(&constraint), base);
    case Kind::MultiInner:
        return matchNamedConstraints(scope, *multiInnerSubType(&constraint), *structuredType(base));
    case Kind::Pattern: return reLookPattern(scope, *patternSubType(&constraint), base);
    case Kind::Tuple: return selectAnyValueType(scope, *tupleSubType(&constraint), parent);
    default: return false;
    }
}

} // namespace

bool reLook(const Scope& scope, KdAsn1MdSubTypeC& constraint, KdAsn1MdTypeC* parent) {
    const KdDepthGuard depth;
    // Nested constraints come back here by recursion, so the depth is tested before anything else.
    // As error gives false, the constraint is also marked as failed.
    if (depth.exceeded())
        return scope.error(cae::kNestedTooDeeply) || fail(constraint);
    if (!appliesTo(constraint.kind(), parent))
        return scope.error(asn1msg::kIllegalSubtype, scope.name()) || fail(constraint);
    // An earlier failure is passed on without another message. A constraint that is Done gets no
    // such shortcut and is relooked against the parent given now.
    if (constraint.state() == RelookState::Failed)
        return false;
    // Wildcards have no contents to relook, and their state stays as it is.
    if (matchOneSubType(&constraint) || matchManySubType(&constraint))
        return true;
    // Kept apart from the conclusion below, which would mark the constraint as Done while its
    // tuples still wait for loading to finish.
    if (KdAsn1MdInstanceOfSubTypeC* instanceOf = instanceOfSubType(&constraint))
        return reLookInstanceOf(scope, *instanceOf, parent);
    return conclude(constraint, reLookParts(scope, constraint, parent));
}

// The steps build on each other: the value is bound to the type of the component that identifies
// the syntax, the bound value selects the syntax, and the tuple's own constraint is relooked
// against that syntax. The result is null if one of them fails, which reLookParts takes as false.
KdAsn1MdTypeC* selectAnyValueType(const Scope& scope, KdAsn1MdTupleSubTypeC& tuple,
                                  KdAsn1MdTypeC* parent) {
    const KdAsn1MdAnyTypeC* any = anyDefinedBy(parent);
    KdAsn1MdValueC* value =
        any ? bind(scope, tuple.definedByValue(), any->definedByType()) : nullptr;
    if (!value)
        return nullptr;
    tuple.setDefinedByValue(value);
    KdAsn1MdTypeC* syntax = selectSyntax({.scope = scope}, identifyingValue(value));
    if (!syntax)
        return nullptr;
    tuple.setSelectedType(syntax);
    // The constraint is optional, and without one the syntax alone is enough. If the constraint
    // fails, the result is null although the tuple keeps its selected type.
    return !tuple.constraint() || reLook(scope, *tuple.constraint(), syntax) ? syntax : nullptr;
}

} // namespace asn1
