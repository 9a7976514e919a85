// Whether a value satisfies one constraint, and the message that says so.
#include "asn1md/resolve/any_resolution.h"
#include "asn1md/resolve/type_comparison.h"
#include "asn1md/resolve/value_check.h"
#include "asn1md/resolve/value_comparison.h"
#include "kordelix/depth_guard.h"

#include <algorithm>
#include <unordered_map>

namespace asn1 {
namespace {

using namespace asn1msg;
using Kind = KdAsn1MdSubTypeC::Kind;

// What the relook of a constraint guarantees about the values that it meets.
struct Invariant {
    // Handed to kdAssertFail unchanged, together with the condition text. It does not follow the
    // lines of this file.
    int line;
    const char* condition;
};
constexpr Invariant kHasSize{495, "value_length >= 0"};
constexpr Invariant kHasElements{545, "value->seqOfValue() || value->setOfValue()"};
// componentsMeet handles a choice before it requires this, so the assertion is reached by a value
// that is neither a choice nor a record.
constexpr Invariant kHasComponents{855, "KD_FALSE"};
constexpr Invariant kIsString{893, "value->octetStringValue()"};
constexpr Invariant kMayBeSubset{956, "value->setOfValue()"};
constexpr Invariant kMayBeSuperset{1048, "value->setOfValue()"};

// The values that SIZE and FROM hand to their operands. Messages point to them, so they last.
class Samples {
public:
    // The sample is made at the first request for a number and returned again for the same number,
    // so equal sizes share one object.
    KdAsn1MdValueC* size(int number) {
        KdAsn1MdValueC*& sample = sizes_[number];
        if (!sample)
            sample = kdNew<KdAsn1MdIntValueC>(kdNew<KdAsn1MdIntC>(number));
        return sample;
    }

    KdAsn1MdValueC* character(char octet) {
        KdAsn1MdValueC*& sample = characters_[octet];
        if (!sample)
            sample = kdNew<KdAsn1MdOctetStringValueC>(kdNew<KdAsn1MdOctetStringC>(
                KdAsn1MdOctetStringC::Format::CString, std::string_view(&octet, 1)));
        return sample;
    }

private:
    std::unordered_map<int, KdAsn1MdValueC*> sizes_;
    std::unordered_map<char, KdAsn1MdValueC*> characters_;
};

// A tuple applies when its value and the defining value of the ANY are equal, both taken through
// identifyingValue. If either is missing, or the value is no ANY, the tuple does not apply.
bool applies(const KdAsn1MdTupleSubTypeC& tuple, const KdAsn1MdAnyValueC* any) {
    const KdAsn1MdValueC* defining = any ? identifyingValue(any->definingValue()) : nullptr;
    const KdAsn1MdValueC* named = identifyingValue(tuple.definedByValue());
    return defining && named && *named == *defining;
}

// Checks one value against one constraint. Operands go back through ValueCheck::meets, which makes
// a further object of this class with its own hold, so the recursion runs between the two.
class ConstraintCheck {
public:
    ConstraintCheck(ValueCheck& check, const KdAsn1MdValueC& value, KdAsn1MdSubTypeC& constraint)
        : check_(check), value_(value),
          constraint_(constraint), subject_{value.relookedType(), &constraint, &value} {}

    bool run() {
        switch (constraint_.kind()) {
        // All members are tested before the count is judged. With three members of which two fail,
        // AND is violated (2 is not 0) and OR is satisfied (2 < 3). An empty AND is satisfied, an
        // empty OR is violated.
        case Kind::And: return outcome(membersFailed() == 0, kSatisfiesAnd, kViolatesAnd);
        case Kind::Or:
            return outcome(membersFailed() < orSubType(&constraint_)->members().count(),
                           kSatisfiesOr, kViolatesOr);
        case Kind::Not:
            // The operand is checked under the same expectation as the whole, so its failure
            // leaves messages although NOT then succeeds; outcome drops them. A null operand is
            // tested first, since meets would return false for it and NOT would turn that into
            // success.
            return outcome(operand() && !check_.meets(&value_, operand()), kSatisfiesNot,
                           kViolatesNot);
        case Kind::SingleValue: return checkSingleValue();
        case Kind::ContainedType: return checkContainedType();
        case Kind::Range: return checkRange();
        case Kind::Size: return checkSize();
        case Kind::Alphabet:
            return outcome(charactersMeet(), kSatisfiesAlphabet, kViolatesAlphabet);
        case Kind::SingleInner:
            return outcome(elementsMeet(), kSatisfiesSingleInner, kViolatesSingleInner);
        case Kind::MultiInner:
            return outcome(componentsMeet(), kSatisfiesMultiInner, kViolatesMultiInner);
        case Kind::Subset: return outcome(isSubset(), kSatisfiesSubset, kViolatesSubset);
        case Kind::Superset: return outcome(isSuperset(), kSatisfiesSuperset, kViolatesSuperset);
        case Kind::Pattern:
            return outcome(matchesPattern(check_, value_, *patternSubType(&constraint_)),
                           kSatisfiesPattern, kViolatesPattern);
        case Kind::InstanceOf:
            return outcome(isInstance(), kSatisfiesDefinedBy, kViolatesDefinedBy);
        case Kind::Tuple: return checkTuple();
        default: return false;
        }
    }

private:
    // Discards the messages so far when the result is the expected one.
    bool isExpected(bool result) {
        if (result == check_.expected())
            hold_.drop();
        return result == check_.expected();
    }

    // Returns the result itself, not whether it was expected. A message is added only on a
    // mismatch: when a violation is expected but the value satisfies the constraint, the text is
    // the satisfied one. The messages of the operands then stay beside it.
    bool outcome(bool result, const auto& satisfied, const auto& violated, const auto&... more) {
        if (!isExpected(result))
            check_.report(subject_, result ? satisfied : violated, quoted(&value_), more...);
        return result;
    }

    // An encoding binds to any type, but shows neither size nor parts.
    bool require(bool holds, const Invariant& invariant) const {
        // The condition is returned even when the assertion is skipped, so callers can put this
        // before && to guard the casts that follow.
        if (!holds && !valueNotationValue(&value_))
            kdAssertFail("mdsubtypechkvalc", invariant.line, invariant.condition);
        return holds;
    }

    KdAsn1MdSubTypeC* operand() const { return unarySubType(&constraint_)->operand(); }

    // Does not stop at the first failure, so the messages of every failing member are there if the
    // whole constraint fails.
    int membersFailed() {
        int failed = 0;
        for (KdAsn1MdSubTypeC* member : listSubType(&constraint_)->members())
            failed += !check_.meets(&value_, member);
        return failed;
    }

    bool checkSingleValue() {
        const KdAsn1MdValueC* single = valueSubType(&constraint_)->value();
        return outcome(single && value_ == *single, kMatchesSingleValue, kViolatesSingleValue,
                       quoted(single));
    }

    bool checkRange() {
        const KdAsn1MdRangeSubTypeC& range = *rangeSubType(&constraint_);
        const KdAsn1MdValueC* lower = range.lowerEndValue();
        const KdAsn1MdValueC* upper = range.upperEndValue();
        const bool result =
            lower && upper &&
            isInRange(value_, *lower, *upper, range.lowerIncluded(), range.upperIncluded());
        // The arguments follow the order of the notation, with each mark on the inner side of its
        // end. For 0..<10 they are 0, an empty string, "<" and 10.
        return outcome(result, kSatisfiesRange, kViolatesRange, quoted(lower),
                       range.lowerIncluded() ? "" : "<", range.upperIncluded() ? "" : "<",
                       quoted(upper));
    }

    bool checkContainedType() {
        KdAsn1MdTypeC* contained = containedTypeSubType(&constraint_)->containedType();
        // For an ANY, the contents are tested in place of the ANY itself.
        const KdAsn1MdValueC* tested = anyValue(&value_) ? anyValue(&value_)->contents() : &value_;
        tested = tested ? tested->deReference() : nullptr;
        // From here on, messages refer to the value that is really tested. This must come before
        // the first exit, which already reports.
        subject_ = {tested ? tested->relookedType() : nullptr, &constraint_, tested};
        if (!tested || !tested->type())
            return incompatible(kTypeIncompatibleWithContained);
        // A value of another type is tested through a copy bound to the contained type, because a
        // relook of the value itself would rebind it.
        if (!SameType(contained, tested->type()))
            tested = boundCopy(*tested, contained);
        if (!tested)
            return incompatible(kValueIncompatibleWithContained);
        return outcome(check_.meets(tested, contained), kSatisfiesContainedType,
                       kViolatesContainedType);
    }

    bool incompatible(const auto& message) {
        // When a failure is expected, isExpected drops the messages and nothing is reported.
        // Otherwise the result is that of report, which isSubset and isSuperset also take as their
        // failure.
        return !isExpected(false) && check_.report(subject_, message, quoted(&value_));
    }

    KdAsn1MdValueC* boundCopy(const KdAsn1MdValueC& value, KdAsn1MdTypeC* type) const {
        Relook relook;
        KdAsn1MdValueC* copy =
            reLook({.scope = {relook, check_.symbol()}}, value.deepCopy(true, false), type);
        if (copy)
            Context::AddDanglingValue(copy);
        return copy;
    }

    // The size is checked as an integer value: for three elements under SIZE (1..5), the sample 3
    // is tested against the range 1..5. A negative size fails in require, before its sample is
    // tested.
    bool checkSize() {
        const int size = value_.valueLength();
        KdAsn1MdValueC* sample = kdModelState<Samples>().size(size);
        const bool result = require(size >= 0, kHasSize) && check_.meets(sample, operand());
        // On a mismatch the messages are kept, and they may point to the sample. Otherwise outcome
        // drops them.
        if (result != check_.expected())
            Context::AddDanglingValue(sample);
        return outcome(result, kSatisfiesSize, kViolatesSize, size);
    }

    // Each octet is tested as a string of one character, and the first that fails ends the search:
    // in "a1b2" under FROM ("a".."z"), that is "1". An empty string satisfies any alphabet; a
    // string without a holder fails.
    bool charactersMeet() {
        const KdAsn1MdOctetStringValueC* string = octetStringValue(&value_);
        return require(string, kIsString) && string->holder() &&
               std::ranges::all_of(string->holder()->octets(), [this](char octet) {
                   return check_.meets(kdModelState<Samples>().character(octet), operand());
               });
    }

    bool elementsMeet() {
        if (!require(seqOfValue(&value_) || setOfValue(&value_), kHasElements))
            return false;
        bool result = true;
        for (const KdAsn1MdValueC* element : listValue(&value_)->elements())
            result = check_.meets(element, operand()) && result;
        return result;
    }

    bool componentsMeet() {
        const KdAsn1MdMultiInnerSubTypeC& constraint = *multiInnerSubType(&constraint_);
        if (const KdAsn1MdChoiceValueC* choice = choiceValue(&value_))
            return meetsNamedConstraints(check_, *choice, constraint);
        return require(recordValue(&value_), kHasComponents) &&
               meetsNamedConstraints(check_, *recordValue(&value_), constraint);
    }

    // The operand of SUBSET or SUPERSET, or null.
    const KdAsn1MdSetOfValueC* otherSet() const {
        // The operand may be a reference, which is followed here; the checked value has already
        // been dereferenced by meets. SUBSET and SUPERSET both fail when this gives null.
        const KdAsn1MdValueC* other = valueSubType(&constraint_)->value();
        return setOfValue(other ? other->deReference() : nullptr);
    }

    // Looks for an equal of each own element, without counting duplicates: {1, 1} is a subset of
    // {1}. Every missing element is reported at once, whatever the expectation, and outcome drops
    // those reports if the failure was expected.
    bool isSubset() {
        if (!require(setOfValue(&value_), kMayBeSubset) || !otherSet())
            return false;
        bool result = true;
        for (const KdAsn1MdValueC* own : setOfValue(&value_)->elements())
            if (std::ranges::none_of(otherSet()->elements(),
                                     [&](const KdAsn1MdValueC* other) { return *own == *other; }))
                result = check_.report(subject_, kNotInSubset, quoted(own));
        return result;
    }

    // The search of isSubset with the roles exchanged. {1, 2} against the operand {1, 3} fails,
    // and the message names 3.
    bool isSuperset() {
        if (!require(setOfValue(&value_), kMayBeSuperset) || !otherSet())
            return false;
        bool result = true;
        for (const KdAsn1MdValueC* other : otherSet()->elements())
            if (std::ranges::none_of(setOfValue(&value_)->elements(),
                                     [&](const KdAsn1MdValueC* own) { return *own == *other; }))
                result =
                    check_.report(subject_, kSupersetValueMissing, quoted(&value_), quoted(other));
        return result;
    }

    // Call this only after applies has returned true, which proves that the value is an ANY. A
    // tuple without a constraint accepts whatever contents there are.
    bool contentsMeet(const KdAsn1MdTupleSubTypeC& tuple) {
        return !tuple.constraint() ||
               check_.meets(anyValue(&value_)->contents(), tuple.constraint());
    }

    // The first tuple that applies decides alone, even if a later one would accept the contents.
    // When none applies, the value passes unless the list of tuples is exhaustive.
    bool isInstance() {
        const KdAsn1MdInstanceOfSubTypeC& constraint = *instanceOfSubType(&constraint_);
        for (const KdAsn1MdTupleSubTypeC* tuple : constraint.tuples())
            if (applies(*tuple, anyValue(&value_)))
                return contentsMeet(*tuple);
        return !constraint.isExhaustive();
    }

    bool checkTuple() {
        const KdAsn1MdTupleSubTypeC& tuple = *tupleSubType(&constraint_);
        // A tuple that does not apply says nothing about the value, so the constraint counts as
        // satisfied.
        return outcome(!applies(tuple, anyValue(&value_)) || contentsMeet(tuple),
                       kSatisfiesAnyDefined, kViolatesAnyDefined);
    }

    ValueCheck& check_;
    const KdAsn1MdValueC& value_;
    KdAsn1MdSubTypeC& constraint_;
    // Starts with the checked value; checkContainedType replaces it with the value inside.
    ValueCheck::Subject subject_;
    // Exists from construction, before run tests any operand, so that a drop covers the messages
    // of the operands too.
    KdMsgHold hold_;
};

} // namespace

// Every nested check passes through here, so the depth guard counts each level of constraints. A
// missing constraint, or a value that is null or dereferences to null, gives false without a
// message.
bool ValueCheck::meets(const KdAsn1MdValueC* value, KdAsn1MdSubTypeC* constraint) {
    const KdDepthGuard depth;
    if (depth.exceeded())
        return reportTooDeep();
    value = value ? value->deReference() : nullptr;
    return value && constraint && ConstraintCheck(*this, *value, *constraint).run();
}

} // namespace asn1

// Returns whether the value satisfies the constraint, whatever was expected. The expectation
// decides only which result is reported: with false, a value that satisfies the constraint brings
// the message.
bool KdAsn1MdSubTypeC::checkValue(KdAsn1MdSymbC* symbol, const KdAsn1MdValueC* value,
                                  bool expected) {
    return asn1::ValueCheck(symbol, expected).meets(value, this);
}
