// Templates of one kind that share a label. The generator ranks them from 1 in the order of the
// model and keeps the rank in each one's user hook; a template whose label is its own has none.
#pragma once

#include "gdmomd/template.h"

inline constexpr int kNoHomonym = 0;
inline constexpr int kFirstHomonym = 1;

inline int homonymRank(const KdGdmoMdTemplateC& any) {
    return any.userHook();
}

inline void setHomonymRank(const KdGdmoMdTemplateC& any, int rank) {
    any.setUserHook(rank);
}

inline bool hasHomonyms(const KdGdmoMdTemplateC& any) {
    return homonymRank(any) != kNoHomonym;
}
