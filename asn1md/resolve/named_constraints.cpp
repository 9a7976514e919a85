// WITH COMPONENTS: which entry constrains which component, and whether it may.
#include "asn1md/resolve/subtype_relook.h"
#include "asn1md/resolve/type_chain.h"

#include <algorithm>
#include <unordered_map>

namespace asn1 {
namespace {

using Entry = KdAsn1MdNamedConstraintSubTypeC;
using Presence = Entry::Presence;

// Pairs the entries of one constraint with the components of its type, and stores each pairing in
// the entry through apply. A matcher serves for one run of one match method, because hasPresent_
// carries over from entry to entry. The entries are changed in place, even when the match fails
// later.
class EntryMatcher {
public:
    EntryMatcher(const Scope& scope, const KdAsn1MdMultiInnerSubTypeC& constraint,
                 const KdAsn1MdStructuredTypeC& type)
        : scope_(scope), entries_(constraint.namedConstraints()), type_(type) {}

    bool checkDistinctNames() const {
        std::unordered_map<std::string_view, int> counts;
        for (const Entry* entry : entries_)
            ++counts[entry->name()];
        bool distinct = true;
        // Unnamed entries share the empty name and may repeat. Each bearer of a duplicate name is
        // reported, so two entries named a give two messages.
        for (const Entry* entry : entries_)
            if (!entry->name().empty() && counts[entry->name()] > 1)
                distinct = scope_.error(asn1msg::kDuplicateNamedConstraint, entry->name());
        return distinct;
    }

    // { ..., b ABSENT }
    bool matchPartial() {
        for (Entry* entry : entries_) {
            if (!entry->isNamed())
                return scope_.error(asn1msg::kPartialConstraintUnnamed, scope_.name());
            KdAsn1MdTypeC* component = componentNamed(type_, entry->name());
            if (!component)
                return scope_.error(asn1msg::kConstrainedComponentNotFound, entry->name());
            if (!checkPresence(*entry, *component) || !apply(*entry, *component))
                return false;
        }
        // Measured against all components: in a CHOICE of three alternatives, three ABSENT entries
        // leave nothing to choose.
        return checkSomethingLeft(componentsOf(type_).size());
    }

    // The entries of a SEQUENCE come in its order, and may leave out what is OPTIONAL.
    bool matchInOrder() {
        // next moves on only when its entry is taken. For SEQUENCE { a, b OPTIONAL, c } and the
        // entries { a, c }, b is passed while the second entry waits, and c then takes it.
        auto next = entries_.begin();
        bool complete = true;
        for (KdAsn1MdTypeC* component : componentsOf(type_)) {
            if (next == entries_.end()) {
                // The check stands before complete so that each component left over is reported,
                // not just the first.
                complete = checkMayBeLeftOut(*component) && complete;
                continue;
            }
            const Offer outcome = offer(**next, *component);
            if (outcome == Offer::Refused ||
                (outcome == Offer::Taken && !checkPresence(**next++, *component)))
                return false;
        }
        return next == entries_.end() ? complete : reportSurplus(**next);
    }

    bool matchInAnyOrder() {
        std::unordered_map<std::string_view, Entry*> named;
        KdPMListC<Entry> unnamed;
        for (Entry* entry : entries_) {
            // Cleared so that the last loop can tell the entries that no component has taken.
            entry->setComponent(nullptr);
            if (entry->isNamed())
                named.emplace(entry->name(), entry);
            else
                unnamed.addLast(entry);
        }
        for (KdAsn1MdTypeC* component : componentsOf(type_)) {
            // Named components find their entry by name, or null from operator[] if there is none.
            // Unnamed ones take the unnamed entries in turn.
            Entry* entry = component->isNamed() ? named[component->name()] : unnamed.first();
            if (!component->isNamed())
                unnamed.removeFirst();
            if (entry && !(checkPresence(*entry, *component) && apply(*entry, *component)))
                return false;
            // An alternative of a CHOICE may go unlisted, as it then counts as absent. A named
            // component of a SET may do so only if it is optional.
            if (!entry && setType(&type_) && component->isNamed() && !checkMayBeLeftOut(*component))
                return false;
        }
        bool allMatched = true;
        for (const Entry* entry : entries_)
            if (!entry->component())
                allMatched = reportSurplus(*entry);
        // Measured against the entries, not the components: alternatives that a full constraint
        // leaves out are excluded already, so ABSENT on all the listed ones leaves nothing.
        return allMatched && checkSomethingLeft(entries_.size());
    }

private:
    enum class Offer { Taken, Passed, Refused };

    // Passed keeps the entry for the next component, while Refused ends the match. Two unnamed
    // sides can be paired only by trying the constraint on the component. An unnamed entry takes a
    // named component only if that is mandatory.
    Offer offer(Entry& entry, KdAsn1MdTypeC& component) const {
        if (!entry.isNamed() && !component.isNamed()) {
            if (apply(entry, component))
                return Offer::Taken;
            return component.isOptional() ? Offer::Passed : Offer::Refused;
        }
        const bool matches =
            entry.isNamed() ? entry.name() == component.name() : !component.isOptional();
        if (matches)
            return apply(entry, component) ? Offer::Taken : Offer::Refused;
        if (component.isOptional())
            return Offer::Passed;
        // Called for the message alone: the component is mandatory and the entry bears another
        // name, so the match is lost either way.
        component.isNamed() ? checkMayBeLeftOut(component) : reportSurplus(entry);
        return Offer::Refused;
    }

    bool apply(Entry& entry, KdAsn1MdTypeC& component) const {
        entry.setComponent(&component);
        return !entry.constraint() || reLook(scope_, *entry.constraint(), &component);
    }

    bool checkPresence(const Entry& entry, const KdAsn1MdTypeC& component) {
        const Presence presence = entry.presence();
        const bool isChoice = choiceType(&type_) != nullptr;
        // OPTIONAL suits only an optional component of a SEQUENCE or SET. ABSENT suits those too,
        // and also an alternative of a CHOICE.
        const bool mayLack =
            presence == Presence::Optional || (presence == Presence::Absent && !isChoice);
        if (mayLack && (isChoice || !component.isOptional()))
            return scope_.error(asn1msg::kPresenceMismatch, scope_.name());
        // exchange yields false for the first PRESENT and true for the second. Withdrawing also
        // changes the entries not yet visited, so a third one gives no further warning, and the
        // match goes on.
        if (isChoice && presence == Presence::Present && std::exchange(hasPresent_, true))
            withdrawPresence();
        return true;
    }

    // Only one alternative of a CHOICE can be PRESENT.
    void withdrawPresence() const {
        scope_.warning(asn1msg::kSeveralPresent, scope_.name());
        for (Entry* entry : entries_)
            if (entry->presence() == Presence::Present)
                entry->setPresence(Presence::Unwritten);
    }

    bool checkSomethingLeft(std::size_t possibilities) const {
        const std::size_t absent = std::ranges::count(entries_, Presence::Absent, &Entry::presence);
        return !choiceType(&type_) || absent == 0 || absent != possibilities ||
               scope_.error(asn1msg::kAllAbsent, scope_.name());
    }

    bool checkMayBeLeftOut(const KdAsn1MdTypeC& component) const {
        if (component.isOptional())
            return true;
        return component.isNamed()
                   ? scope_.error(asn1msg::kNamedConstraintMissing, component.name(), scope_.name())
                   : scope_.error(asn1msg::kUnnamedConstraintMissing, scope_.name());
    }

    bool reportSurplus(const Entry& entry) const {
        return entry.isNamed()
                   ? scope_.error(asn1msg::kNamedConstraintWithoutType, entry.name(), scope_.name())
                   : scope_.error(asn1msg::kUnnamedConstraintWithoutType, scope_.name());
    }

    const Scope& scope_;
    const KdAsn1MdMultiInnerSubTypeC::NamedConstraints& entries_;
    const KdAsn1MdStructuredTypeC& type_;
    bool hasPresent_ = false;
};

} // namespace

bool matchNamedConstraints(const Scope& scope, KdAsn1MdMultiInnerSubTypeC& constraint,
                           const KdAsn1MdStructuredTypeC& type) {
    EntryMatcher matcher(scope, constraint, type);
    // Has to come first: the map in matchInAnyOrder keeps only one of two entries with the same
    // name.
    if (!matcher.checkDistinctNames())
        return false;
    if (constraint.mode() == KdAsn1MdMultiInnerSubTypeC::Mode::Partial)
        return matcher.matchPartial();
    return seqType(&type) ? matcher.matchInOrder() : matcher.matchInAnyOrder();
}

} // namespace asn1
