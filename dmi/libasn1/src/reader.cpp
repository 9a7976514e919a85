/*
 * Decodes BER framing by moving a single position forward through a Source. Each octet passes
 * through asn_gtbyte, which refuses to go beyond the limit it is given. An element is taken in
 * steps: its identifier goes into asn_head, asn_dlength turns its length into an Extent, and
 * asn_gtnext_head then steps through that Extent until atEnd() holds. The length must be read
 * straight after the identifier, because asn_dlength looks at asn_head to accept or refuse the
 * indefinite form.
 */
#include "dmi/libasn1/src/reader.h"

#include <algorithm>

namespace semtra {

bool Identifier::is(Octets expected) const {
    return asn_hleng > 0 &&
           std::equal(octets.begin(), octets.begin() + asn_hleng, expected.begin(), expected.end());
}

bool Reader::asn_gtbyte(int32_t limit, uint8_t& octet) {
    return asn_index < limit ? source_.asn_og_byte(asn_index++, octet) : fail(ASN_E_PAST_END);
}

bool Reader::asn_dchead(int32_t limit) {
    asn_head.asn_h_index = asn_index;
    uint8_t octet = 0;
    if (!asn_gtbyte(limit, octet))
        return false;
    asn_head.asn_form = (octet & kConstructed) != 0;
    asn_head.octets[0] = octet & ~kConstructed;
    asn_head.asn_hleng = 1;
    // BF 81 01 is stored as 9F 81 01 with asn_form set. An identifier longer than the four octets
    // of the array is refused.
    for (bool more = (octet & kHighTagNumber) == kHighTagNumber; more; more = octet & kMoreOctets) {
        if (asn_head.asn_hleng == std::ssize(asn_head.octets))
            return fail(ASN_E_IDENTIFIER);
        if (!asn_gtbyte(limit, octet))
            return false;
        asn_head.octets[asn_head.asn_hleng++] = octet;
    }
    return true;
}

bool Reader::asn_dlength(int32_t limit, Extent& contents) {
    uint8_t octet = 0;
    if (!asn_gtbyte(limit, octet))
        return false;
    if (octet == kIndefiniteLength) {
        contents = {limit, true};
        return asn_head.asn_form || fail(ASN_E_INDEFINITE_PRIMITIVE);
    }
    int64_t length = octet;
    if (octet > kLongLength) {
        length = 0;
        for (int count = octet - kLongLength; count > 0; --count) {
            if (!asn_gtbyte(limit, octet))
                return false;
            length = length << 8 | octet;
            // Leading zero octets are let through, so 85 00 00 00 00 05 gives 5, while a non-zero
            // octet with more than three still to come fails at once. Checking in each round also
            // keeps the 64-bit sum from overflowing.
            if (length > INT32_MAX || (length != 0 && count > int{sizeof(int32_t)}))
                return fail(ASN_E_LENGTH_TOO_LARGE);
        }
    }
    // Comparing with the octets that remain avoids an addition that could overflow.
    if (length > limit - asn_index)
        return fail(ASN_E_LENGTH_BEYOND_END);
    contents = {asn_index + static_cast<int32_t>(length), false};
    return true;
}

bool Reader::asn_gtnext_head(Extent contents) {
    if (asn_index == contents.end) {
        asn_head = {.asn_h_index = asn_index};
        return !contents.indefinite || fail(ASN_E_NO_END);
    }
    if (!asn_dchead(contents.end))
        return false;
    if (!asn_head.is(0) || asn_head.asn_form)
        return true;

    if (!contents.indefinite)
        return fail(ASN_E_MISPLACED_END);
    // The pair 00 00 closes indefinite contents. Clearing the length makes atEnd() true, as it is
    // when definite contents run out.
    asn_head.asn_hleng = 0;
    uint8_t length = 0;
    return asn_gtbyte(contents.end, length) && (length == 0 || fail(ASN_E_MALFORMED_END));
}

// Nested indefinite lengths are counted rather than recursed into, so hostile depth costs no
// stack. After the identifier 30, the octets 80 04 01 AA 00 00 open one level, jump over AA, and
// close the level at the zero pair.
bool Reader::asn_dcskip(int32_t limit) {
    for (int32_t openLevels = 0;;) {
        Extent contents{};
        if (atEnd())
            --openLevels;
        else if (!asn_dlength(limit, contents))
            return false;
        else if (contents.indefinite)
            ++openLevels;
        else
            asn_index = contents.end;

        if (openLevels <= 0)
            return true;
        if (!asn_gtnext_head({limit, true}))
            return false;
    }
}

bool Reader::skipToEnd(Extent contents) {
    while (!atEnd()) {
        if (!asn_dcskip(contents.end) || !asn_gtnext_head(contents))
            return false;
    }
    return true;
}

bool Reader::asn_get_string(int32_t end, uint8_t* target) {
    while (asn_index < end) {
        if (!asn_gtbyte(end, *target++))
            return false;
    }
    return true;
}

bool Reader::asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& buffer) {
    if (from == to)
        return true;
    Asn_buf_cb* piece = nullptr;
    if (!source_.asn_cut_buf(from, to, piece))
        return false;
    // The range may lie behind the position, when an element is cut after being passed, so the
    // position only moves forward.
    asn_index = std::max(asn_index, to);
    if (provider::join(buffer, piece))
        return true;
    provider::release(piece);
    return fail(ASN_E_PROVIDER);
}

} // namespace semtra
