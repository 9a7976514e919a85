// The order in which type assignments are relooked. A reference to an assignment further down the
// text is a step along a list, not a level of nesting: the assignments that one leads to are
// relooked before it, those that lead to each other together, and none by descending the stack.
#pragma once

#include "asn1md/resolve/relook.h"

#include <unordered_map>
#include <vector>

namespace asn1 {

// One reference in a type's text to a type assignment, with what the way down to it does to
// selfRefAllowed: an OPTIONAL allows a recursion, a CHOICE decides by its number of alternatives.
struct TypeLink {
    enum class Passing : unsigned char { Keeps, Allows, Forbids };

    bool allows(bool allowedAbove) const {
        return passing == Passing::Keeps ? allowedAbove : passing == Passing::Allows;
    }

    KdAsn1MdTypeRefBaseC* target;
    Passing passing;
};

using Assignments = std::vector<KdAsn1MdTypeRefBaseC*>;

// Assignments that lead to each other, or one alone, in the order in which a walk of the text
// comes to them, each with the selfRefAllowed that the walk brings to it.
struct RelookGroup {
    Assignments members;
    std::vector<bool> allowed;
};

class RelookOrder {
public:
    explicit RelookOrder(const Relook& relook) : relook_(relook) {}

    // The pending assignments that `start` leads to, each group after those that it leads to:
    // start's own comes last.
    std::vector<RelookGroup> groupsFrom(KdAsn1MdTypeRefBaseC& start, bool allowed);

    // In the order of the text. References are looked up without binding them.
    const std::vector<TypeLink>& links(KdAsn1MdTypeRefBaseC& assignment);

    bool isRecursive(const Assignments& group);

    // Walks the group from `entry` as the relook of its types would, and gives the first
    // assignment that the walk comes back to where no recursion is allowed; null when none.
    KdAsn1MdTypeRefBaseC* illegalReturn(const Assignments& group, KdAsn1MdTypeRefBaseC& entry,
                                        bool allowed);

private:
    bool isPending(const KdAsn1MdTypeRefBaseC* assignment) const;

    const Relook& relook_;
    std::unordered_map<const KdAsn1MdTypeRefBaseC*, std::vector<TypeLink>> links_;
};

} // namespace asn1
