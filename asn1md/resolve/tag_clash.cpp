// Finds the tags with which each component's encoding can begin, and those that two share.
#include "asn1md/resolve/assignment_relook.h"
#include "asn1md/resolve/tag_check.h"
#include "asn1md/resolve/type_chain.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

#include <algorithm>
#include <vector>

namespace asn1 {
namespace {

// Where a type stands. Depth 0 is the top of another assignment, 1 a component, and more a type
// within a component.
struct Place {
    // Keeps the assignment, so a place is always counted from the top of the assignment last
    // entered. Following a reference starts again at depth 0.
    Place below(int newPosition) const { return {assignment, depth + 1, newPosition}; }

    const KdAsn1MdSymbC* assignment;
    int depth = 0;
    int position = 0;
};

// One tag with which a component's encoding can begin. A component has several if it is an
// untagged CHOICE, and none if its tag is unresolved.
struct TypeInfoNodeT {
    const KdAsn1MdTypeC* type;
    TagValue tag;
    Place place;
    std::size_t component; // Counts those that COMPONENTS OF brings one by one.
    // The component of the checked type from which the walk set out, also for what COMPONENTS OF
    // brings in.
    std::string fieldPath;
};

std::string fieldName(const KdAsn1MdTypeC& type, Place place) {
    return type.isNamed() ? type.name() : std::to_string(place.position);
}

// Walks the components in order and collects their possible first tags, so the nodes are sorted by
// component. Alongside, it keeps a running count of mandatory components, from which the rule for
// a SEQUENCE is decided.
class TagList {
public:
    TagList(const Scope& scope, const KdAsn1MdStructuredTypeC& type) : scope_(scope) {
        Assignments entered;
        // The type's own assignment counts as entered from the start, so a COMPONENTS OF that
        // leads back to it is not opened again.
        if (type.typeReference())
            entered.addLast(type.typeReference());
        int position = 0;
        for (KdAsn1MdTypeC* component : type.components()) {
            const Place place = Place{&scope.symbol}.below(++position);
            fieldPath_ = fieldName(*component, place);
            addComponent(*component, place, entered);
        }
    }

    bool isComplete() const { return complete_; }
    const std::vector<TypeInfoNodeT>& nodes() const { return nodes_; }

    // How many mandatory components come before this one, and whether it is one itself.
    int mandatoryBefore(std::size_t component) const { return mandatoryBefore_[component]; }
    // A mandatory component raises the running count. For a, b OPTIONAL, c the counts are 0, 1, 1,
    // 2, so b is optional because entries 1 and 2 are equal.
    bool isMandatory(std::size_t component) const {
        return mandatoryBefore(component + 1) > mandatoryBefore(component);
    }

private:
    using Assignments = KdPtrSetC<const KdAsn1MdTypeRefBaseC>;

    // Those that COMPONENTS OF went through on the way to a component, and those that the walk of
    // the component has met.
    struct Visits {
        bool add(const KdAsn1MdTypeRefBaseC* assignment) {
            return !entered.contains(assignment) && reached.addLast(assignment);
        }

        const Assignments& entered;
        Assignments reached;
    };

    // Once the depth is exceeded, every further descent is refused, and the caller has to discard
    // the list as incomplete.
    bool mayDescend(const KdDepthGuard& depth) {
        complete_ = complete_ && !depth.exceeded();
        return complete_;
    }

    void addComponent(KdAsn1MdTypeC& component, Place place, Assignments& entered) {
        if (const auto* inclusion = componentOfType(&component);
            inclusion && inclusion->innerType()) {
            addIncluded(*inclusion->innerType(), place.below(0), entered);
            return;
        }
        Visits visits{entered, {}};
        normaliseForCheckTag(component, place, visits);
        // Must follow the walk: until this entry is added, currentComponent() gives the index of
        // the component being walked.
        mandatoryBefore_.push_back(mandatoryBefore_.back() + component.isMandatory());
    }

    // COMPONENTS OF, which may include what includes in turn, one record after the other.
    void addIncluded(const KdAsn1MdTypeC& type, Place place, Assignments& entered) {
        // An explicit stack takes the place of recursion, so long chains of inclusions do not use
        // up the call stack. Each frame remembers the assignments that were entered to reach its
        // record.
        struct Frame {
            KdAsn1MdStructuredTypeC::Components::iterator next;
            KdAsn1MdStructuredTypeC::Components::iterator end;
            int counted;
            Place place;
            std::vector<const KdAsn1MdTypeRefBaseC*> entered;
        };
        std::vector<Frame> frames;
        // Follows references to a record and opens a frame for it. If the chain ends elsewhere or
        // comes back to an entered assignment, no frame is opened and what was entered on the way
        // is taken out again.
        const auto open = [&](const KdAsn1MdTypeC* at, Place where) {
            std::vector<const KdAsn1MdTypeRefBaseC*> added;
            for (;;) {
                if (const KdAsn1MdRecordTypeC* record = recordType(at)) {
                    const auto& components = record->components();
                    frames.push_back(
                        {components.begin(), components.end(), 0, where, std::move(added)});
                    return;
                }
                const KdAsn1MdTypeRefTypeC* reference = typeRefType(at);
                if (!reference || !reference->referencedType() ||
                    !entered.addLast(reference->reference()))
                    break;
                added.push_back(reference->reference());
                at = reference->referencedType();
                where = {reference->reference()};
            }
            for (const KdAsn1MdTypeRefBaseC* each : added)
                entered.remove(each);
        };

        open(&type, place);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.next == frame.end) {
                // Leaving a record releases its assignments. The same type can thus be included
                // twice side by side, but not within itself.
                for (const KdAsn1MdTypeRefBaseC* each : frame.entered)
                    entered.remove(each);
                frames.pop_back();
                continue;
            }
            KdAsn1MdTypeC& component = **frame.next++;
            // Worked out before open(), which can reallocate the frames and leave the reference to
            // this one dangling.
            const Place where = frame.place.below(++frame.counted);
            const auto* inclusion = componentOfType(&component);
            if (inclusion && inclusion->innerType())
                open(inclusion->innerType(), where.below(0));
            else
                addComponent(component, where, entered);
        }
    }

    // An assignment that one component reaches twice is a clash within it, which its own check
    // reports. So each is visited once.
    void normaliseForCheckTag(KdAsn1MdTypeC& start, Place place, Visits& visits) {
        // Only nested alternatives and selections recurse and use up depth; references are
        // followed in the loop below.
        const KdDepthGuard depth;
        if (!mayDescend(depth))
            return;
        KdAsn1MdTypeC* type = &start;
        KdAsn1MdTypeRefTypeC* reference = nullptr;
        // The references on the way, which learn where it leads, and the assignment it ends in.
        std::vector<KdAsn1MdTypeRefTypeC*> walked;
        const KdAsn1MdTypeRefBaseC* last = nullptr;
        // Along the references, one after the other.
        for (;;) {
            if (type->state() == RelookState::Pending)
                namedType(type); // Binds it: within a recursion, its own turn is still to come.
            reference = typeRefType(type);
            const bool isPredefined = reference && reference->reference() &&
                                      predefinedTagNumber(reference->reference()->label());
            // A tag hides whatever lies behind it, and a predefined type has its number from its
            // name, so neither is followed further.
            if (type->tag() || isPredefined || !reference)
                break;
            walked.push_back(reference);
            // An end learnt in an earlier epoch is ignored, as a reference undone since then may
            // lead elsewhere.
            if (const auto& known = reference->knownTagSource();
                known.type && known.epoch == chainEpoch()) {
                // Any assignment on the way leads to the last, so that one stands for them all.
                last = known.assignment;
                if (!visits.add(last))
                    return;
                place = {last};
                type = known.type;
                continue;
            }
            last = reference->reference();
            if (!reference->referencedType() || !visits.add(last))
                return;
            place = {last};
            type = reference->referencedType();
        }
        // Reached only when the walk has found its end. The early returns above leave the
        // references as they were, so a cut-off walk is never remembered as an answer.
        for (KdAsn1MdTypeRefTypeC* each : walked)
            each->setKnownTagSource({type, last, chainEpoch()});
        if (type->tag()) {
            addNode(*type, writtenTag(*type->tag()), place);
        } else if (reference) {
            // A reference is left here only if it is predefined, as the loop follows the others.
            addNode(*type, getTag(*type, false), place);
        } else if (const KdAsn1MdChoiceTypeC* choice = choiceType(type)) {
            int position = 0;
            // An untagged CHOICE begins with the tag of whichever alternative is present, so each
            // alternative adds its own nodes to the same component.
            for (KdAsn1MdTypeC* alternative : choice->alternatives())
                normaliseForCheckTag(*alternative, place.below(++position), visits);
        } else if (const KdAsn1MdSelectionTypeC* selection = selectionType(type)) {
            addSelected(*selection, place, visits);
        } else {
            // An ANY is entered as context tag 0, so it clashes with a [0] and with another ANY.
            // In SET { a ANY, b [0] INTEGER } the two components are reported.
            addNode(*type,
                    anyType(type) ? TagValue{KdAsn1MdTagC::ClassT::Context, 0}
                                  : getTag(*type, false),
                    place);
        }
    }

    void addSelected(const KdAsn1MdSelectionTypeC& selection, Place place, Visits& visits) {
        KdAsn1MdTypeC* selected = selection.selectedType();
        // One visit per selection and component ends a selection that leads back to itself, yet
        // lets another component use the same one.
        if (!selected || !selections_.emplace(&selection, currentComponent()).second)
            return;
        const std::size_t first = nodes_.size();
        normaliseForCheckTag(*selected, place, visits);
        // When the alternative itself supplied the tag, the node is put under the selection, so
        // that messages name the component as written and not the alternative it selects.
        if (nodes_.size() > first && nodes_[first].type == selected)
            nodes_[first].type = &selection;
    }

    // A number that is still a reference gets its messages in the relook of its own type.
    std::optional<TagValue> writtenTag(const KdAsn1MdTagC& tag) const {
        KdGdmoMdOidElemC* element = tag.numberElement();
        std::optional<int> number;
        if (element && element->isNumber())
            number = element->number();
        else if (element)
            scope_.relook.succeedsSilently(
                [&] { return number = referencedNumber(scope_, *element); });
        return number ? std::optional(TagValue{tag.tagClass(), *number}) : std::nullopt;
    }

    // A type without a known tag is left out, so it cannot cause a clash.
    void addNode(const KdAsn1MdTypeC& type, std::optional<TagValue> tag, Place place) {
        if (tag)
            nodes_.push_back({&type, *tag, place, currentComponent(), fieldPath_});
    }

    std::size_t currentComponent() const { return mandatoryBefore_.size() - 1; }

    const Scope& scope_;
    std::vector<TypeInfoNodeT> nodes_;
    // Entry i counts the mandatory components before component i. The leading 0 makes the list one
    // longer than the components, which isMandatory() needs for the last one.
    std::vector<int> mandatoryBefore_{0};
    std::set<std::pair<const KdAsn1MdSelectionTypeC*, std::size_t>> selections_;
    std::string fieldPath_;
    bool complete_ = true;
};

// In a SEQUENCE, an optional component competes with those that follow it, up to and including
// the next mandatory one.
bool competeInSequence(const TagList& list, const TypeInfoNodeT& earlier,
                       const TypeInfoNodeT& later) {
    // In a OPTIONAL, b, c the counts before them are 0, 0 and 1: a competes with b but not with c.
    // Two tags within one optional component have equal counts and compete as well.
    return !list.isMandatory(earlier.component) &&
           list.mandatoryBefore(earlier.component) == list.mandatoryBefore(later.component);
}

bool reportClash(const Scope& scope, const TypeInfoNodeT& earlier, const TypeInfoNodeT& later) {
    using namespace asn1msg;
    const auto report = [&](const auto& universal, const auto& other, const auto&... arguments) {
        // Both nodes have the same tag, so the class of either one decides.
        const bool isUniversal = earlier.tag.tagClass == KdAsn1MdTagC::ClassT::Universal;
        return scope.error(isUniversal ? universal : other, scope.name(), arguments...);
    };
    const auto field = [](const TypeInfoNodeT& node) { return fieldName(*node.type, node.place); };
    const auto owner = [](const TypeInfoNodeT& node) {
        const KdAsn1MdSymbC* relooking = node.type->relookSymbol();
        return (relooking ? relooking : node.place.assignment)->label();
    };
    // Sorting by depth lets the cases below test one end of the pair at a time. Their order
    // matters, as each relies on the earlier ones having been ruled out: once neither is at depth
    // 0, a deepest depth of 1 means two plain components.
    const auto [shallow, deep] = std::minmax(
        earlier, later, [](const auto& a, const auto& b) { return a.place.depth < b.place.depth; });

    if (deep.place.depth == 0)
        return report(kUniversalClashAssignments, kTagClashAssignments, owner(earlier),
                      owner(later));
    if (shallow.place.depth == 0)
        return report(kUniversalClashFieldAssignment, kTagClashFieldAssignment, field(deep),
                      owner(deep), owner(shallow));
    if (deep.place.depth == 1)
        return report(kUniversalClashFields, kTagClashFields, field(earlier), owner(earlier),
                      field(later), owner(later));
    // The printed level is counted from the component, so an alternative directly within it, at
    // depth 2, is given as level 1.
    if (shallow.place.depth == 1)
        return report(kUniversalClashFieldNested, kTagClashFieldNested, field(shallow),
                      owner(shallow), field(deep), deep.place.depth - 1, deep.fieldPath,
                      owner(deep));
    return report(kUniversalClashNested, kTagClashNested, field(earlier), earlier.place.depth - 1,
                  earlier.fieldPath, owner(earlier), field(later), later.place.depth - 1,
                  later.fieldPath, owner(later));
}

// For each node, the index of the next one with the same tag, or the number of nodes.
std::vector<std::size_t> linkEqualTags(const std::vector<TypeInfoNodeT>& nodes) {
    std::vector<std::size_t> next(nodes.size());
    std::map<TagValue, std::size_t> following;
    // Going backwards, the map holds the nearest later index of each tag, and the exchange reads
    // it and puts the current index in its place. For tags A, B, A the result is 2, 3, 3, where 3
    // means none.
    for (std::size_t at = nodes.size(); at-- > 0;)
        next[at] =
            std::exchange(following.try_emplace(nodes[at].tag, nodes.size()).first->second, at);
    return next;
}

} // namespace

bool checkDistinctTags(const Scope& scope, const KdAsn1MdStructuredTypeC& type) {
    const TagList list(scope, type);
    if (!list.isComplete())
        return scope.error(cae::kNestedTooDeeply);
    const std::vector<TypeInfoNodeT>& nodes = list.nodes();
    const std::vector<std::size_t> next = linkEqualTags(nodes);
    bool distinct = true;
    // Following the links visits only pairs with equal tags. The search goes on after a clash, so
    // three equal tags in a SET give three messages.
    for (std::size_t earlier = 0; earlier < nodes.size(); ++earlier) {
        for (std::size_t later = next[earlier]; later < nodes.size(); later = next[later]) {
            // Nodes are in component order and the counts never fall, so once one does not
            // compete, no later one can.
            if (seqType(&type) && !competeInSequence(list, nodes[earlier], nodes[later]))
                break;
            distinct = reportClash(scope, nodes[earlier], nodes[later]);
        }
    }
    return distinct;
}

} // namespace asn1
