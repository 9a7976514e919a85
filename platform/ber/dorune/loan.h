// Room that a caller lends for the octets of one descriptor, so that a value copied only to be read
// and then freed costs no allocation: the runtime lends it for each value that a `get` writes.
//
// While a loan stands, ca_buff_tom and ca_xom_strcpy put the octets that they would allocate for
// the string of the loan's descriptor in its room instead, when they fit with the zero after them.
// What is there belongs to the lender, who frees nothing of it, and ca_xom_strfree leaves it. Any
// other descriptor or string is served as always. Loans nest: the latest serves until it ends.
#pragma once

#include <cmip/xom.h>

#include <cstddef>

extern "C" {

struct ca_buff_loan_t {
    OM_descriptor* value;
    unsigned char* room;
    std::size_t size;
    ca_buff_loan_t* outer;
};

// The latest loan of the thread, or null. Reached directly: every value that a get writes asks.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local ca_buff_loan_t* ca_buff_lent;
}

namespace dorune {

inline void lend(ca_buff_loan_t& loan) {
    loan.outer = ca_buff_lent;
    ca_buff_lent = &loan;
}

// Loans end in the order opposite to that in which they were made.
inline void endLoan(ca_buff_loan_t& loan) {
    ca_buff_lent = loan.outer;
}

// Where `length` octets copied into `string` go, with a zero after them: the room lent for it, or
// null where they are to be allocated.
inline unsigned char* lentRoom(const OM_string& string, std::size_t length) {
    const ca_buff_loan_t* loan = ca_buff_lent;
    if (!loan) [[likely]]
        return nullptr;
    return &loan->value->value.string == &string && length < loan->size ? loan->room : nullptr;
}

// Whether the octets lie in the room of a loan that stands.
inline bool isLent(const void* octets) {
    const ca_buff_loan_t* loan = ca_buff_lent;
    if (!loan) [[likely]]
        return false;
    for (; loan; loan = loan->outer)
        if (octets == loan->room)
            return true;
    return false;
}

} // namespace dorune
