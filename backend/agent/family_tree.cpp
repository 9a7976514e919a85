/*
 * Climbs from a class through its superclasses with an explicit stack and enters the class in the
 * family of each one it meets, itself included.
 */
#include "backend/agent/family_tree.h"

void BkFamilyTreeC::AddMoc(const KdGdmoMdMocC* moc) {
    std::vector ancestors{moc};
    while (!ancestors.empty()) {
        const KdGdmoMdMocC* ancestor = ancestors.back();
        ancestors.pop_back();
        // A class reached by two paths of multiple inheritance is already in the family the second
        // time, so the climb stops there instead of repeating the ancestors above.
        if (!ancestor || !families_[ancestor].addLast(moc))
            continue;
        for (const KdMocRef* superclass : ancestor->derivedFrom())
            ancestors.push_back(kdTemplateOf(superclass));
    }
}

const KdMocSet* BkFamilyTreeC::GetDescendance(const KdGdmoMdMocC* moc) const {
    const auto family = families_.find(moc);
    return family == families_.end() ? nullptr : &family->second;
}
