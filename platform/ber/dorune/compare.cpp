// The comparers: filter items on the basic types.
#include "platform/ber/dorune/buffer.h"
#include "platform/ber/dorune/contents.h"

#include <cmip/xmp_cmis.h>

#include <compare>

using namespace dorune;

namespace {

// Takes a partial ordering so that a REAL can use it too: a NaN is unordered against everything
// and fails all three tests. The strong orderings of the other types convert to it.
OM_boolean satisfies(std::partial_ordering order, unsigned test) {
    switch (test) {
    case MP_EQUALITY: return order == 0;
    case MP_GREATER_OR_EQUAL: return order >= 0;
    case MP_LESS_OR_EQUAL: return order <= 0;
    default: return OM_FALSE;
    }
}

// An equal pair passes all three ordering tests, and an unequal one fails them all,
// MP_GREATER_OR_EQUAL included.
OM_boolean satisfiesUnordered(bool equal, unsigned test) {
    return equal && satisfies(std::partial_ordering::equivalent, test);
}

// Bit by bit from the first, leaving out the unused ones, which may hold anything.
std::strong_ordering orderOfBits(Bytes a, Bytes b) {
    // A malformed or empty string counts as no bits, so it sorts before any string that has some.
    const std::size_t shared = std::min(bitCount(a), bitCount(b));
    for (std::size_t bit = 0; bit < shared; bit += 8) {
        // The shift drops the bits that lie beyond the shorter string. With 11 shared bits, the
        // second round has 3 left, so both octets move right by 5 and only their first 3 bits are
        // compared.
        const auto unshared = 8 - std::min<std::size_t>(shared - bit, 8);
        // Octet 0 holds the count of unused bits, so the bits start at octet 1.
        const std::size_t at = 1 + bit / 8;
        const auto order = ber::octetAt(a, at) >> unshared <=> ber::octetAt(b, at) >> unshared;
        if (order != 0)
            return order;
    }
    // The shared bits are equal here, so the shorter string comes first.
    return bitCount(a) <=> bitCount(b);
}

} // namespace

OM_boolean ca_ber_cmp_Null(unsigned int test) {
    return satisfiesUnordered(true, test);
}

OM_boolean ca_ber_cmp_Boolean(const OM_boolean* a, const OM_boolean* b, unsigned int test) {
    // Any value other than zero is true, so 1 and 2 are equal.
    return satisfiesUnordered(!*a == !*b, test);
}

OM_boolean ca_ber_cmp_Integer(const OM_integer* a, const OM_integer* b, unsigned int test) {
    return satisfies(*a <=> *b, test);
}

OM_boolean ca_ber_cmp_Enum(const void* a, const void* b, unsigned int test) {
    return satisfies(enumeratedAt(a) <=> enumeratedAt(b), test);
}

OM_boolean ca_ber_cmp_Real(const OM_real* a, const OM_real* b, unsigned int test) {
    return satisfies(*a <=> *b, test);
}

OM_boolean ca_ber_cmp_BitString(const BitString* a, const BitString* b, unsigned int test) {
    return satisfies(orderOfBits(bytesOf(*a), bytesOf(*b)), test);
}

OM_boolean ca_ber_cmp_OctetString(const OctetString* a, const OctetString* b, unsigned int test) {
    const Bytes part = bytesOf(*a);
    const Bytes whole = bytesOf(*b);
    switch (test) {
    case MP_INITIAL_SUBSTRING:
    case MP_FINAL_SUBSTRING:
    case MP_SUBSTRINGS:
    case MP_ANY_SUBSTRING: {
        // `a` is the component and `b` the string searched. The component borrows the octets of
        // `a`, so nothing is to be freed.
        const ca_ber_substring_t component{test, *a};
        return ca_ber_match_Substrings(&component, 1, b);
    }
    default: return satisfies(part <=> whole, test);
    }
}

OM_boolean ca_ber_cmp_ObjectId(const OM_object_identifier* a, const OM_object_identifier* b,
                               unsigned int test) {
    return satisfiesUnordered(bytesOf(*a) == bytesOf(*b), test);
}

OM_boolean ca_ber_cmp_Any(const OM_descriptor* a, const OM_descriptor* b, unsigned int test) {
    Buffer first;
    Buffer second;
    // Encodings are compared, not descriptors, so a native integer equals an encoding string that
    // holds the same element. A value that cannot be encoded equals nothing, not even itself.
    return satisfiesUnordered(encodeAny(*a, first) == OM_SUCCESS &&
                                  encodeAny(*b, second) == OM_SUCCESS &&
                                  unread(first) == unread(second),
                              test);
}
