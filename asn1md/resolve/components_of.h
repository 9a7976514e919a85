// Expands COMPONENTS OF.
#pragma once

#include "asn1md/resolve/relook.h"

namespace asn1 {

// Sets the record's normalised components. They are the included types' own objects, and the
// invented names among them grow by the path of the inclusion: --nofield1-comp2
// False only when the expansion is too large; a faulty inclusion is left out.
[[nodiscard]] bool normaliseComponentsOf(const Scope& scope, KdAsn1MdRecordTypeC& record);

// A SEQUENCE can include only a SEQUENCE, and a SET only a SET.
[[nodiscard]] bool checkIncludable(const Scope& scope, const KdAsn1MdTypeC* included,
                                   const KdAsn1MdRecordTypeC& record);

} // namespace asn1
