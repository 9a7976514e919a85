// WITH COMPONENTS: whether a value has the components that it should, with values that they may.
#include "asn1md/resolve/value_check.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace asn1 {
namespace {

using namespace asn1msg;
using Entry = KdAsn1MdNamedConstraintSubTypeC;
using Presence = Entry::Presence;

// A message's weight says how far the value is from one that would do.
constexpr int kComponentWeight = 10;
// Equals kComponentWeight for a hundred entries. With fewer entries than that, a forbidden
// alternative weighs more than the final failure of the CHOICE check.
constexpr int kAbsentAlternativeWeight = 1000;

bool isFull(const KdAsn1MdMultiInnerSubTypeC& constraint) {
    return constraint.mode() == KdAsn1MdMultiInnerSubTypeC::Mode::Full;
}

// Checks a record value in two passes: present fields are looked up among the entries, then
// required entries among the fields. Both run even if the first fails, and sound_ gathers the
// outcome. Fields and entries are paired by the identity of the component, so the value must have
// been bound and the entries matched to their components beforehand.
class FieldCheck {
public:
    FieldCheck(ValueCheck& check, const KdAsn1MdRecordValueC& value,
               const KdAsn1MdMultiInnerSubTypeC& constraint)
        : check_(check), value_(value), constraint_(constraint) {}

    bool run() {
        checkPresentFields();
        checkAbsentFields();
        return sound_;
    }

private:
    // An early field that violates its constraint weighs more than a late one.
    void checkPresentFields() {
        std::unordered_map<const KdAsn1MdTypeC*, const Entry*> entries;
        for (const Entry* entry : constraint_.namedConstraints())
            entries.emplace(entry->component(), entry);
        // With three entries the first field starts from 30, the second from 20 and the third from
        // 10, whether or not an entry names them.
        int weight = kComponentWeight * constraint_.namedConstraints().count();
        for (const KdAsn1MdValueC* field : value_.elements()) {
            // For a field without an entry, operator[] adds a null, which reads as unlisted. A
            // partial constraint lets such a field through; a full one ends the pass at the first.
            if (const Entry* entry = entries[field->relookedType()]) {
                checkField(*field, *entry, weight);
            } else if (isFull(constraint_)) {
                reject(constraint_, value_, kPresentButImplicitlyAbsent);
                return;
            }
            weight -= kComponentWeight;
        }
    }

    void checkField(const KdAsn1MdValueC& field, const Entry& entry, int weight) {
        if (entry.presence() == Presence::Absent) {
            reject(entry, field, kPresentButMustBeAbsent);
        } else if (entry.constraint() && !check_.meets(&field, entry.constraint())) {
            sound_ = check_.report({value_.relookedType(), &constraint_, field.deReference()},
                                   kViolatesValueConstraint, quoted(&field));
            // The weight gathered so far is counted in twice: with 30 for the field and 5 already
            // there, 40 is passed on.
            kdMsg().increaseErrorWeight(weight + 2 * kdMsg().getErrorWeight());
        }
    }

    void checkAbsentFields() {
        std::unordered_set<const KdAsn1MdTypeC*> present;
        for (const KdAsn1MdValueC* field : value_.elements())
            present.insert(field->relookedType());
        for (const Entry* entry : constraint_.namedConstraints()) {
            // A full { a, b OPTIONAL } demands a but not b; { ..., a } demands nothing, and { ...,
            // a PRESENT } demands a.
            const bool isRequired =
                entry->presence() == Presence::Present ||
                (entry->presence() == Presence::Unwritten && isFull(constraint_));
            if (isRequired && !present.contains(entry->component()))
                reject(*entry, value_, kPresentFieldsMissing);
        }
    }

    void reject(const KdAsn1MdSubTypeC& broken, const KdAsn1MdValueC& culprit,
                const auto& message) {
        sound_ =
            check_.report({value_.relookedType(), &broken, &culprit}, message, quoted(&culprit));
        kdMsg().increaseErrorWeight(kComponentWeight);
    }

    ValueCheck& check_;
    const KdAsn1MdRecordValueC& value_;
    const KdAsn1MdMultiInnerSubTypeC& constraint_;
    bool sound_ = true;
};

} // namespace

bool meetsNamedConstraints(ValueCheck& check, const KdAsn1MdRecordValueC& value,
                           const KdAsn1MdMultiInnerSubTypeC& constraint) {
    return FieldCheck(check, value, constraint).run();
}

bool meetsNamedConstraints(ValueCheck& check, const KdAsn1MdChoiceValueC& value,
                           const KdAsn1MdMultiInnerSubTypeC& constraint) {
    const KdAsn1MdValueC* chosen = value.chosenValue();
    if (!chosen)
        return false;
    const KdAsn1MdTypeC* alternative = chosen->relookedType();
    const auto& entries = constraint.namedConstraints();
    const auto found = std::ranges::find(entries, alternative, &Entry::component);
    // Null when the constraint does not list the chosen alternative, which only a partial
    // constraint can accept.
    const Entry* own = found == entries.end() ? nullptr : *found;
    if (own && own->presence() == Presence::Absent) {
        check.report({alternative, own, chosen}, kPresentButMustBeAbsent, quoted(&value));
        kdMsg().increaseErrorWeight(kAbsentAlternativeWeight);
        return false;
    }
    if (own && own->constraint() && !check.meets(chosen, own->constraint()))
        return check.report({alternative, &constraint, chosen}, kViolatesValueConstraint,
                            quoted(&value));

    // A value has one alternative, so PRESENT on another rules this one out: under { a PRESENT, b
    // } a value that chose b fails.
    const bool anotherIsRequired = std::ranges::any_of(entries, [&](const Entry* entry) {
        return entry != own && entry->presence() == Presence::Present;
    });
    // Under a full { a, b } an alternative c has no entry and is refused, with a weight of 20 for
    // the two entries.
    if (!anotherIsRequired && (own || !isFull(constraint)))
        return true;
    check.report({value.relookedType(), &constraint, &value}, kViolatesValueConstraint,
                 quoted(&value));
    kdMsg().increaseErrorWeight(kComponentWeight * entries.count());
    return false;
}

} // namespace asn1
