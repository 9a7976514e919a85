/*
 * Decides whether two types are compatible by walking their structure side by side, and offers
 * narrower tests for equal tags and equal simple types. The walk follows references, compares the
 * kinds, and then goes into inner types and components. Each pair of types is remembered for the
 * length of one query, which ends recursion and spares repeated work. Tags, names and constraints
 * play no part in compatibility.
 */
#include "asn1md/resolve/type_comparison.h"

#include "asn1md/model/constructed_types.h"
#include "asn1md/model/simple_types.h"
#include "asn1md/resolve/matching.h"
#include "kordelix/depth_guard.h"

#include <set>

namespace {

using Type = KdAsn1MdTypeC;

// A pair counts as compatible while it is being compared, which ends the walk of recursive types.
// When it turns out not to be, all that was concluded since is withdrawn.
class Compatibility {
public:
    bool holds(const Type* type, const Type* other) {
        if (!type || !other)
            return false;
        if (type == other || anyType(type) || anyType(other))
            return true;
        // A pair is noted by what its references lead to, so that a recursion comes back to the
        // same key.
        const Pair pair{followReferences(type), followReferences(other)};
        if (!pair.first || !pair.second || refuted_.contains(pair))
            return false;
        // With A and B both defined as a SEQUENCE with an optional component of their own type,
        // comparing the components arrives at (A, B) again and takes it as compatible.
        if (!assumed_.insert(pair).second)
            return true;
        const std::size_t before = history_.size();
        history_.push_back(pair);
        if (compare(*pair.first, *pair.second))
            return true;
        // Pairs accepted since then may rest on this one, so they go as well and are compared
        // afresh if met again.
        for (; history_.size() > before; history_.pop_back())
            assumed_.erase(history_.back());
        // A refutation is kept, as it was reached even with the open pairs taken as compatible.
        refuted_.insert(pair);
        return false;
    }

private:
    using Pair = std::pair<const Type*, const Type*>;
    using Components = KdAsn1MdStructuredTypeC::Components;

    bool compare(const Type& type, const Type& other) {
        const KdDepthGuard depth;
        // Asked again, as following the references may have led to the same type or to an ANY.
        if (&type == &other || anyType(&type) || anyType(&other))
            return true;
        // Nesting that is too deep counts as incompatible. The equal kinds let the code below take
        // the other type apart without testing it.
        if (type.kind() != other.kind() || selectionType(&type) || depth.exceeded())
            return false;
        if (const auto* enclosing = enclosingType(&type))
            return holds(enclosing->innerType(), enclosingType(&other)->innerType());
        if (!structuredType(&type))
            return true;
        const Components& components = structuredType(&type)->components();
        const Components& others = structuredType(&other)->components();
        if (seqType(&type))
            return std::ranges::equal(components, others, [this](const Type* a, const Type* b) {
                return componentsAgree(a, b);
            });
        // Order does not count here. Equal sizes are needed because the matching only asks for a
        // partner for each item of the first list.
        return components.size() == others.size() &&
               ExistAssociation(components, others, setType(&type) != nullptr);
    }

    bool componentsAgree(const Type* component, const Type* other) {
        return component->isOptional() == other->isOptional() &&
               component->isDefaultValue() == other->isDefaultValue() && holds(component, other);
    }

    bool ExistAssociation(const Components& components, const Components& others,
                          bool presenceCounts) {
        // Each item lists all its suitable partners, as taking the first could fail. For ANY,
        // INTEGER against INTEGER, BOOLEAN the lists are {0, 1} and {0}, so ANY has to leave 0 to
        // INTEGER.
        asn1::Candidates candidates;
        for (const Type* component : components) {
            std::vector<std::size_t>& suitable = candidates.emplace_back();
            std::size_t index = 0;
            for (const Type* other : others) {
                if (presenceCounts ? componentsAgree(component, other) : holds(component, other))
                    suitable.push_back(index);
                ++index;
            }
        }
        return asn1::everyItemCanBeMatched(candidates, others.size());
    }

    std::set<Pair> assumed_;
    std::vector<Pair> history_;
    std::set<Pair> refuted_;
};

} // namespace

bool operator==(const KdAsn1MdTagC& left, const KdAsn1MdTagC& right) {
    const auto referenceOf = [](const KdAsn1MdTagC& tag) {
        return tag.numberElement() ? tag.numberElement()->reference() : nullptr;
    };
    // Equal numbers are not enough: both tags must also name the same reference, or neither one.
    return left.tagClass() == right.tagClass() && left.number() == right.number() &&
           referenceOf(left) == referenceOf(right);
}

// Does not follow references. Beyond identity, only two INTEGERs without named numbers or two
// OBJECT IDENTIFIERs can be the same, and their constraints must be equal too.
bool SameType(const KdAsn1MdTypeC* first, const KdAsn1MdTypeC* second) {
    const auto isBareInteger = [](const Type* type) {
        return intType(type) && intType(type)->namedNumbers().empty();
    };
    const bool areAlike =
        (isBareInteger(first) && isBareInteger(second)) || (oidType(first) && oidType(second));
    return first == second || (areAlike && first->subType() == second->subType());
}

bool isCompatible(const KdAsn1MdTypeC* type, const KdAsn1MdTypeC* other) {
    return Compatibility().holds(type, other);
}

// A reference counts as constructed whatever it leads to.
bool isConstructed(const KdAsn1MdTypeC& type) {
    return structuredType(&type) || collectionType(&type) || anyType(&type) || typeRefType(&type);
}
