// Settles a type's tag, and checks that a decoder can rely on it.
#pragma once

#include "asn1md/resolve/relook.h"

#include <compare>
#include <optional>

namespace asn1 {

struct TagValue {
    KdAsn1MdTagC::ClassT tagClass;
    int number;

    auto operator<=>(const TagValue&) const = default;
};

// The outermost tag of the type's encoding or, with ignoreOwn, its natural UNIVERSAL tag. Nothing
// for a CHOICE, an ANY, a selection, COMPONENTS OF, and for what is unresolved.
std::optional<TagValue> getTag(const KdAsn1MdTypeC& type, bool ignoreOwn);

// The UNIVERSAL number of a predefined type such as IA5String or EXTERNAL.
std::optional<int> predefinedTagNumber(std::string_view typeName);

// Resolves the number of the type's own tag, keeps APPLICATION numbers unique within the module,
// and fills in IMPLICIT or EXPLICIT. False after an error, such as for [1] IMPLICIT ANY
[[nodiscard]] bool checkTagUnit(const Scope& scope, KdAsn1MdTypeC& type);

// Reports components that a decoder could not tell apart:
//   SET { a [0] INTEGER, b CHOICE { x [0] BOOLEAN } }
//   SEQUENCE { a INTEGER OPTIONAL, b INTEGER }
[[nodiscard]] bool checkDistinctTags(const Scope& scope, const KdAsn1MdStructuredTypeC& type);

// Both of the above.
[[nodiscard]] bool checkTag(const Scope& scope, KdAsn1MdTypeC& type);

} // namespace asn1
