// Equality and order of values and of their holders. References count as the values that they name.
#pragma once

#include "asn1md/model/constructed_values.h"
#include "asn1md/model/holders.h"

#include <concepts>

// MIN lies below every number and MAX above. Neither operand may be of unknown kind.
bool operator==(const KdAsn1MdIntC& left, const KdAsn1MdIntC& right);
bool operator<(const KdAsn1MdIntC& left, const KdAsn1MdIntC& right);

// Equality allows for rounding, unless both numbers are decimal. The order does not.
bool operator==(const KdAsn1MdRealC& left, const KdAsn1MdRealC& right);
bool operator<(const KdAsn1MdRealC& left, const KdAsn1MdRealC& right);

// By octets and then, unless one is a character string, by the number of bits.
bool operator==(const KdAsn1MdOctetStringC& left, const KdAsn1MdOctetStringC& right);
bool operator<(const KdAsn1MdOctetStringC& left, const KdAsn1MdOctetStringC& right);

// Constructed values are comparable when they are bound to the same type. Values that are not
// comparable are unequal, and neither is less. SET values have no order.
bool operator==(const KdAsn1MdValueC& left, const KdAsn1MdValueC& right);
bool operator<(const KdAsn1MdValueC& left, const KdAsn1MdValueC& right);

template <class T>
concept KdAsn1MdOrdered = std::derived_from<T, KdAsn1MdValueC> || std::same_as<T, KdAsn1MdIntC> ||
    std::same_as<T, KdAsn1MdRealC> || std::same_as<T, KdAsn1MdOctetStringC>;

bool operator<=(const KdAsn1MdOrdered auto& left, const KdAsn1MdOrdered auto& right) {
    return left < right || left == right;
}
bool operator>(const KdAsn1MdOrdered auto& left, const KdAsn1MdOrdered auto& right) {
    return !(left <= right);
}
bool operator>=(const KdAsn1MdOrdered auto& left, const KdAsn1MdOrdered auto& right) {
    return !(left < right);
}

// False unless all three are INTEGER values, or all are REAL values.
bool isInRange(const KdAsn1MdValueC& value, const KdAsn1MdValueC& low, const KdAsn1MdValueC& high,
               bool lowIncluded, bool highIncluded);

// The elements in ascending order; equal ones keep theirs.
KdAsn1MdListValueC::Elements order(const KdAsn1MdSetOfValueC& value);
