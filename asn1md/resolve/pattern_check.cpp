// PATTERN { ?, (1..5), * }: each constraint and each "?" takes one element, a "*" any number.
#include "asn1md/resolve/matching.h"
#include "asn1md/resolve/value_check.h"
#include "kordelix/depth_guard.h"

#include <algorithm>
#include <numeric>

namespace asn1 {
namespace {

using namespace asn1msg;
using Elements = KdAsn1MdListValueC::Elements;
using Items = KdAsn1MdPatternSubTypeC::Members;

// Holds what both ways of matching share. The pointers are copied into vectors, which gives access
// by index and frees the match from the caller's lists, though not from the values and items
// themselves.
class ListMatch {
public:
    ListMatch(ValueCheck& check, const KdAsn1MdPatternSubTypeC& pattern, const Elements& values,
              const Items& items)
        : check_(check), pattern_(pattern), values_(values.begin(), values.end()),
          items_(items.begin(), items.end()) {}

protected:
    bool report(const KdAsn1MdSubTypeC* concerned, const auto& message) const {
        return check_.report({.constraint = concerned}, message);
    }

    ValueCheck& check_;
    const KdAsn1MdPatternSubTypeC& pattern_;
    const std::vector<const KdAsn1MdValueC*> values_;
    const std::vector<KdAsn1MdSubTypeC*> items_;
};

// A failure leaves the messages of each try.
class OrderedMatch : ListMatch {
public:
    using ListMatch::ListMatch;

    bool run() {
        // Spans all the tries: those that failed before one succeeded leave messages that a match
        // must not show.
        KdMsgHold hold;
        const bool result = matchFrom(0, 0);
        if (result)
            hold.drop();
        return result;
    }

private:
    // Pairs items and values one by one until a "*" hands over to matchAfterAnyNumber, which calls
    // back here for each later start. With { 1, *, 3 } on 1, 2, 3, the first item fits, the "*"
    // tries 3 against the second value and then the third, and both lists are used up. A "*" at
    // the end takes whatever is left, even nothing.
    bool matchFrom(std::size_t item, std::size_t value) {
        for (; item < items_.size(); ++item, ++value) {
            if (matchManySubType(items_[item]))
                return item + 1 == items_.size() || matchAfterAnyNumber(item + 1, value);
            if (!takes(items_[item], value))
                return false;
        }
        return value == values_.size() || report(&pattern_, kTooManyForPattern);
    }

    // value may equal the number of values, so each kind of item is tested for that before
    // values_[value] is read.
    bool takes(KdAsn1MdSubTypeC* item, std::size_t value) {
        if (matchOneSubType(item))
            return value < values_.size() || report(item, kNoValueForMatchOne);
        if (value == values_.size())
            return report(&pattern_, kTooFewForPattern);
        KdMsgHold hold;
        if (!check_.meets(values_[value], item))
            return false;
        hold.drop();
        return true;
    }

    // A "*" is first reached at the earliest value that it can be, and then tries all the later
    // ones. To come back to it would only repeat those failures and their messages.
    bool matchAfterAnyNumber(std::size_t item, std::size_t value) {
        // Each "*" nests another call of matchFrom, so the depth of the recursion grows with their
        // number in the pattern.
        const KdDepthGuard depth;
        // item is the index after a "*", hence at least 1, and an initial furthestTried_ of 0
        // means that none has been tried.
        if (item <= furthestTried_)
            return false;
        furthestTried_ = item;
        if (depth.exceeded())
            return check_.reportTooDeep();
        // Runs once even when no value is left, because the rest may be "*" alone: in { 1, *, * }
        // on the single value 1, the last "*" still has to be reached.
        do {
            if (matchFrom(item, value))
                return true;
        } while (++value < values_.size());
        return false;
    }

    std::size_t furthestTried_ = 0;
};

// A failure is explained by the near misses: the fewer messages a check gave, the nearer it came.
class UnorderedMatch : ListMatch {
public:
    using ListMatch::ListMatch;

    // Only constraints are matched to values; a "?" takes any, so it is enough to count it. With {
    // ?, (1..5) } on 9, 3 the range gets 3, and since two items are required for two values, 9 is
    // left for the "?".
    bool run() {
        if (values_.empty())
            return matchNothing();
        std::size_t required = 0;
        for (KdAsn1MdSubTypeC* item : items_) {
            if (matchManySubType(item))
                hasMany_ = true;
            else
                ++required;
            if (!matchManySubType(item) && !matchOneSubType(item))
                tryEveryValue(*item);
        }
        const bool allServed = assignValues();
        if (required > values_.size())
            return report(&pattern_, kTooFewForPattern);
        if (required < values_.size() && !hasMany_)
            return report(&pattern_, kTooManyForPattern);
        return allServed;
    }

private:
    // Made for each item that is a constraint, at the same index as its row in candidates_. A
    // nearestMiss of 0 means that no failure has been counted.
    struct Trial {
        const KdAsn1MdSubTypeC* item;
        std::vector<KdMsgQueueC::Chain> failures; // By value.
        std::size_t nearestMiss = 0;
    };

    bool matchNothing() const {
        bool result = true;
        for (const KdAsn1MdSubTypeC* item : items_)
            if (!matchManySubType(item))
                result = report(item, kNoValueMatches);
        return result;
    }

    void tryEveryValue(KdAsn1MdSubTypeC& item) {
        Trial& trial = trials_.emplace_back(Trial{&item, {}});
        std::vector<std::size_t>& candidates = candidates_.emplace_back();
        KdAsn1MdSubTypeC::Values satisfying;
        trial.failures.resize(values_.size());
        for (std::size_t value = 0; value < values_.size(); ++value) {
            KdMsgHold hold;
            if (check_.meets(values_[value], &item)) {
                candidates.push_back(value);
                satisfying.push_back(values_[value]);
                continue;
            }
            // Detached, so that the failure can wait until explain chooses the one to show.
            trial.failures[value] = hold.detach();
            if (trial.nearestMiss == 0 || trial.failures[value].size() < trial.nearestMiss)
                trial.nearestMiss = trial.failures[value].size();
        }
        item.setSatisfyingValues(std::move(satisfying));
    }

    // Of two items that need the same value, the one that comes nearer to another gives way.
    bool assignValues() {
        std::vector<std::size_t> precedence(trials_.size());
        std::iota(precedence.begin(), precedence.end(), 0);
        // Highest nearestMiss first: of items with 3, 1 and 0, the one with 3 is served first and
        // the one with 0 last. The stable sort keeps the order of the pattern among equals.
        std::ranges::stable_sort(precedence, std::greater(),
                                 [this](std::size_t item) { return trials_[item].nearestMiss; });
        const auto assigned = matchMostItems(candidates_, values_.size(), precedence);

        std::vector<bool> isTaken(values_.size());
        for (const std::size_t value : assigned)
            if (value != kNobody)
                isTaken[value] = true;
        for (std::size_t item = 0; item < trials_.size(); ++item)
            if (assigned[item] == kNobody)
                explain(trials_[item], isTaken);
        return std::ranges::count(assigned, kNobody) == 0;
    }

    // Without a value left, the count of the values says what is wrong.
    void explain(Trial& trial, std::vector<bool>& isTaken) const {
        std::size_t best = kNobody;
        // A value that is not taken cannot satisfy an unserved item, or the matching would have
        // assigned it; what is compared here are therefore failures.
        for (std::size_t value = 0; value < values_.size(); ++value)
            if (!isTaken[value] &&
                (best == kNobody || trial.failures[value].size() < trial.failures[best].size()))
                best = value;
        if (best == kNobody)
            return;
        // Marked so that the next unserved item is explained by another value.
        isTaken[best] = true;
        if (hasMany_)
            report(trial.item, kNoValueMatches);
        else
            kdMsg().attachMsgsToEnd(std::move(trial.failures[best]));
    }

    bool hasMany_ = false;
    std::vector<Trial> trials_;
    Candidates candidates_;
};

bool matchLists(ValueCheck& check, const KdAsn1MdPatternSubTypeC& pattern, const Elements& values,
                const Items& items, bool ordered) {
    return ordered ? OrderedMatch(check, pattern, values, items).run()
                   : UnorderedMatch(check, pattern, values, items).run();
}

// A "*" reaches to the first occurrence of the next literal character, and no later one is tried.
bool matchesText(std::string_view subject, std::string_view pattern) {
    bool isSkipping = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '*') {
            isSkipping = true;
            continue;
        }
        std::size_t taken = 0;
        // A "?" takes one character and leaves isSkipping set, so "*?" accepts any text of at
        // least one character.
        if (pattern[at] != '?') {
            // A backslash makes the next character literal; at the very end of the pattern it
            // stands for itself.
            if (pattern[at] == '\\' && at + 1 < pattern.size())
                ++at;
            taken = subject.find(pattern[at]);
            if (!std::exchange(isSkipping, false) && taken != 0)
                return false;
        }
        // Also catches a literal that was not found, since npos exceeds any size, and a "?" with
        // no character left.
        if (taken >= subject.size())
            return false;
        subject.remove_prefix(taken + 1);
    }
    // The pattern "a*b?" removes "a", "xxb" and "c" from "axxbc" and matches because nothing is
    // left; after a final "*" a remainder is allowed.
    return isSkipping || subject.empty();
}

} // namespace

bool matchesPattern(ValueCheck& check, const KdAsn1MdValueC& value,
                    const KdAsn1MdPatternSubTypeC& pattern) {
    if (const auto* string = octetStringValue(&value); string && !pattern.text().empty())
        return string->holder() && matchesText(string->holder()->octets(), pattern.text());
    // Values of another kind and patterns without members pass, as there is nothing to match.
    if ((!seqOfValue(&value) && !setOfValue(&value)) || pattern.members().empty())
        return true;
    // A SET OF value is matched without order, whatever the pattern says.
    return matchLists(check, pattern, listValue(&value)->elements(), pattern.members(),
                      seqOfValue(&value) && pattern.isOrdered());
}

} // namespace asn1

bool KdAsn1MdPatternSubTypeC::checkValueList(KdAsn1MdSymbC* symbol,
                                             KdPMListC<KdAsn1MdValueC>& values, Members& items,
                                             bool ordered, bool expected) {
    asn1::ValueCheck check(symbol, expected);
    // Both lists of the caller are left empty; temporaries hold their contents until matchLists
    // has returned.
    return asn1::matchLists(check, *this, std::exchange(values, {}), std::exchange(items, {}),
                            ordered);
}
