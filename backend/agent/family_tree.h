// For each class, the classes that derive from it: what AND SUBCLASSES stands for.
#pragma once

#include "gdmomd/closure_elements.h"

class BkFamilyTreeC {
public:
    // Makes the class a descendant of itself and of each of its ancestors.
    void AddMoc(const KdGdmoMdMocC* moc);

    // In the order in which they were added; null when there is none.
    const KdMocSet* GetDescendance(const KdGdmoMdMocC* moc) const;

private:
    std::unordered_map<const KdGdmoMdMocC*, KdMocSet> families_;
};
