// Comparisons of tags and of types.
#pragma once

#include "asn1md/model/tag.h"
#include "asn1md/model/type.h"

// The same class, and the same number or the same reference to one. The mode does not count.
bool operator==(const KdAsn1MdTagC& left, const KdAsn1MdTagC& right);

// One object; or two INTEGER types without named numbers, or two OBJECT IDENTIFIER types, that
// have no constraint or share it.
bool SameType(const KdAsn1MdTypeC* first, const KdAsn1MdTypeC* second);

// Whether the types have the same structure, whatever their names, tags and constraints. The
// members of a SET or a CHOICE may come in any order, and ANY goes with everything.
bool isCompatible(const KdAsn1MdTypeC* type, const KdAsn1MdTypeC* other);

// ANY and type references count as constructed, whatever they stand for.
bool isConstructed(const KdAsn1MdTypeC& type);
