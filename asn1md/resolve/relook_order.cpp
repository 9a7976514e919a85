/*
 * Sorts type assignments into groups so that what a type refers to is relooked ahead of it, and
 * finds the recursions that nothing allows. scanLinks flattens the text of one type into a list of
 * references, and links keeps that list per assignment for the other walks. groupsFrom and
 * illegalReturn hold their frames in vectors, so a long chain of references costs heap and not
 * call depth. No reference is bound and no state changed here, and an assignment handed to links
 * must have a type object.
 */
#include "asn1md/resolve/relook_order.h"

#include "asn1md/model/symbol_table.h"
#include "asn1md/resolve/type_chain.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace asn1 {
namespace {

using Passing = TypeLink::Passing;

// The assignment that a reference names, whether or not its relook has bound it yet.
KdAsn1MdTypeRefBaseC* namedAssignment(const KdAsn1MdTypeRefTypeC& type) {
    KdAsn1MdTypeRefBaseC* reference = type.reference();
    if (!reference)
        return nullptr;
    if (reference->object())
        return reference;
    // A lookup made only for the order must leave no messages, so what it raises is held and
    // dropped. An entry without a type object counts as none, since links would have no text to
    // scan.
    KdMsgHold quiet;
    KdAsn1MdTypeRefBaseC* entry = typeReference(KdAsn1MdSymbC::SymbTab().symb(reference));
    quiet.drop();
    return entry && entry->typeObj() ? entry : nullptr;
}

std::vector<TypeLink> scanLinks(KdAsn1MdTypeC& root) {
    std::vector<TypeLink> links;
    std::vector<std::pair<KdAsn1MdTypeC*, Passing>> waiting{{&root, Passing::Keeps}};
    std::vector<KdAsn1MdTypeC*> members;
    const auto wait = [&](const KdAsn1MdStructuredTypeC::Components& components, Passing passing) {
        members.assign(components.begin(), components.end());
        // Pushed backwards because waiting is popped from its end: for components a, b, c the
        // stack gets c, b, a, so a and all that is nested in it come before b.
        for (auto member = members.rbegin(); member != members.rend(); ++member)
            if (!anyType(*member))
                waiting.emplace_back(*member, passing);
    };
    while (!waiting.empty()) {
        auto [type, passing] = waiting.back();
        waiting.pop_back();
        // Overrides what came from above, for a reference and for what is nested in the type,
        // until a CHOICE further down decides anew.
        if (type->isOptional())
            passing = Passing::Allows;
        if (const KdAsn1MdTypeRefTypeC* reference = typeRefType(type)) {
            if (KdAsn1MdTypeRefBaseC* target = namedAssignment(*reference))
                links.push_back({target, passing});
        } else if (const KdAsn1MdChoiceTypeC* choice = choiceType(type)) {
            // The number of alternatives decides, whatever came from above: with two, a value can
            // end the recursion by taking the other one; with one it cannot.
            wait(choice->alternatives(),
                 choice->alternatives().size() > 1 ? Passing::Allows : Passing::Forbids);
        } else if (const KdAsn1MdRecordTypeC* record = recordType(type)) {
            wait(record->components(), passing);
        } else if (const KdAsn1MdEnclosingTypeC* enclosing = enclosingType(type)) {
            if (enclosing->innerType())
                waiting.emplace_back(enclosing->innerType(), passing);
        }
    }
    return links;
}

} // namespace

bool RelookOrder::isPending(const KdAsn1MdTypeRefBaseC* assignment) const {
    return assignment->state() == RelookState::Pending && assignment->typeObj() &&
           !relook_.typesInProgress.contains(assignment);
}

const std::vector<TypeLink>& RelookOrder::links(KdAsn1MdTypeRefBaseC& assignment) {
    // The returned reference stays valid while further assignments are added, because
    // unordered_map does not move its elements on a rehash. The walks below rely on that.
    const auto [known, isNew] = links_.try_emplace(&assignment);
    if (isNew)
        known->second = scanLinks(*assignment.typeObj());
    return known->second;
}

// Tarjan's strongly connected components, with a stack of its own.
std::vector<RelookGroup> RelookOrder::groupsFrom(KdAsn1MdTypeRefBaseC& start, bool allowed) {
    struct Mark {
        std::size_t index;
        std::size_t low;
        // If the assignment proves to be the root of its group, the group is the stack from this
        // position to the end.
        std::size_t onStackAt;
        bool isOnStack;
        bool allowed;
    };
    struct Frame {
        KdAsn1MdTypeRefBaseC* at;
        std::size_t next;
    };
    std::unordered_map<const KdAsn1MdTypeRefBaseC*, Mark> marks;
    Assignments stack;
    std::vector<Frame> frames;
    std::vector<RelookGroup> groups;
    const auto enter = [&](KdAsn1MdTypeRefBaseC* assignment, bool allowedThere) {
        const std::size_t index = marks.size();
        marks.emplace(assignment, Mark{index, index, stack.size(), true, allowedThere});
        stack.push_back(assignment);
        frames.push_back({assignment, 0});
    };

    enter(&start, allowed);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        KdAsn1MdTypeRefBaseC* const at = frame.at;
        const std::vector<TypeLink>& outgoing = links(*at);
        if (frame.next < outgoing.size()) {
            const TypeLink& link = outgoing[frame.next++];
            KdAsn1MdTypeRefBaseC* target = link.target;
            if (!isPending(target))
                continue;
            const auto found = marks.find(target);
            // The first link to reach an assignment settles its flag. The call may reallocate
            // frames, so frame must not be used after it; next has already been advanced.
            if (found == marks.end())
                enter(target, link.allows(marks[at].allowed));
            else if (found->second.isOnStack)
                marks[at].low = std::min(marks[at].low, found->second.index);
            continue;
        }
        frames.pop_back();
        const Mark mark = marks[at];
        if (!frames.empty()) {
            Mark& parent = marks[frames.back().at];
            parent.low = std::min(parent.low, mark.low);
        }
        // Take A ::= SEQUENCE { b B OPTIONAL } and B ::= SEQUENCE { a A }, started at A with
        // false. A gets index 0, B gets index 1 and the flag true. B's link back lowers its low to
        // 0, so B closes no group. A keeps low 0 and takes both: members A, B with flags false,
        // true.
        if (mark.low != mark.index)
            continue;
        const auto first = stack.begin() + static_cast<std::ptrdiff_t>(mark.onStackAt);
        RelookGroup& group = groups.emplace_back(RelookGroup{Assignments(first, stack.end()), {}});
        stack.erase(first, stack.end());
        for (const KdAsn1MdTypeRefBaseC* member : group.members) {
            marks[member].isOnStack = false;
            group.allowed.push_back(marks[member].allowed);
        }
    }
    return groups;
}

bool RelookOrder::isRecursive(const Assignments& group) {
    if (group.size() > 1)
        return true;
    // groupsFrom gives an assignment that names itself the same group of one as an assignment
    // without recursion, so its links have to tell.
    return std::ranges::any_of(links(*group.front()),
                               [&](const TypeLink& link) { return link.target == group.front(); });
}

KdAsn1MdTypeRefBaseC* RelookOrder::illegalReturn(const Assignments& group,
                                                 KdAsn1MdTypeRefBaseC& entry, bool allowed) {
    struct Frame {
        KdAsn1MdTypeRefBaseC* at;
        bool allowed;
        std::size_t next;
    };
    const std::unordered_set<const KdAsn1MdTypeRefBaseC*> members(group.begin(), group.end());
    std::unordered_set<const KdAsn1MdTypeRefBaseC*> onPath{&entry};
    // What is legal below an assignment depends on the flag it is entered with, so it may be
    // walked once for each. A pair walked to its end without a find is not entered again.
    std::set<std::pair<const KdAsn1MdTypeRefBaseC*, bool>> passed;
    std::vector<Frame> frames{{&entry, allowed, 0}};
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const std::vector<TypeLink>& outgoing = links(*frame.at);
        if (frame.next == outgoing.size()) {
            onPath.erase(frame.at);
            passed.emplace(frame.at, frame.allowed);
            frames.pop_back();
            continue;
        }
        const TypeLink& link = outgoing[frame.next++];
        if (!members.contains(link.target))
            continue;
        const bool allowedThere = link.allows(frame.allowed);
        if (onPath.contains(link.target)) {
            // A ::= SEQUENCE { next A } entered with false comes back with false, and A is
            // returned. With next OPTIONAL the flag is true and the walk goes on. A target whose
            // baseType is null is returned even where recursion is allowed.
            if (!allowedThere || !baseType(link.target->typeObj()))
                return link.target;
            continue;
        }
        if (passed.contains({link.target, allowedThere}))
            continue;
        onPath.insert(link.target);
        frames.push_back({link.target, allowedThere, 0});
    }
    return nullptr;
}

} // namespace asn1
