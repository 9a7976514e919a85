#include "asn1md/model/subtypes.h"

bool KdAsn1MdPatternSubTypeC::replaceItem(const KdAsn1MdSubTypeC* item,
                                          KdAsn1MdSubTypeC* replacement) {
    if (!item)
        return true;
    const auto at = members().find(item);
    if (at == members().end() || !replacement)
        return false;
    members().replace(at, replacement);
    return true;
}
