/*
 * Decodes the contents of simple types from a Reader into the memory that a Field points to.
 * asn_dcprim_content handles one primitive piece, chosen by the type code. decodeSegments walks
 * the constructed form of a string and passes each primitive segment to that same function, so the
 * pieces gather in one field. The string length and unused-bit count already in the field carry
 * over from segment to segment, so they must be right before the first one.
 */
#include "dmi/libasn1/src/primitives.h"

#include "dmi/libasn1/src/real.h"

namespace semtra {
namespace {

// Bounds the recursion of appendSegments, whose depth is set by the input.
constexpr int kMaxSegmentDepth = 64;

bool decodeBoolean(Reader& in, int32_t end, Field field) {
    uint8_t octet = 0;
    if (end - in.position() != 1)
        return fail(ASN_E_BOOLEAN);
    if (!in.asn_gtbyte(end, octet))
        return false;
    // Any nonzero octet counts as true and is stored as 1.
    field.word() = octet != 0;
    return true;
}

bool decodeInteger(Reader& in, int32_t end, Field field) {
    uint8_t octets[sizeof(int32_t)];
    const int32_t count = end - in.position();
    if (count < 1 || count > std::ssize(octets))
        return fail(ASN_E_INTEGER);
    if (!in.asn_get_string(end, octets))
        return false;
    // Refuses a needless first octet: 00 7F fails because 7F alone says 127, but 00 80 stands,
    // since 80 alone would be -128.
    if (count > 1 && octets[0] == ((octets[1] & kSignBit) ? 0xFF : 0x00))
        return fail(ASN_E_INTEGER);
    field.word() = integerOf(Octets(octets, count));
    return true;
}

bool decodeRealContents(Reader& in, int32_t end, Field field) {
    std::vector<uint8_t> contents(end - in.position());
    if (!in.asn_get_string(end, contents.data()))
        return false;
    const int error = decodeReal(contents, field.real());
    return error == 0 || fail(error);
}

bool appendInline(Reader& in, const Asn_dec_entry& type, int32_t end, Field field) {
    const int32_t count = end - in.position();
    // The field's word is the length so far, and the total must stay below the capacity: with
    // capacity 10 and 6 octets held, 3 more fit and 4 fail. Subtracting avoids an overflow of the
    // sum.
    if (count >= type.capacity - field.word())
        return fail(ASN_E_CAPACITY);
    if (!in.asn_get_string(end, field.octets + field.word()))
        return false;
    field.word() += count;
    return true;
}

// Reads the first octet of a BIT STRING segment.
bool readUnusedBits(Reader& in, int32_t end, int ofEarlierSegment, uint8_t& unused) {
    // Only the last segment may have unused bits, so a nonzero count from an earlier one means
    // that this segment should not be there.
    if (ofEarlierSegment != 0)
        return fail(ASN_E_BITS_AFTER_LAST);
    if (in.position() == end)
        return fail(ASN_E_NO_UNUSED_BITS);
    if (!in.asn_gtbyte(end, unused))
        return false;
    // With no octets after the count there are no bits to leave unused, so it must be 0; otherwise
    // up to 7.
    return unused <= (in.position() == end ? 0 : kMaxUnusedBits) || fail(ASN_E_UNUSED_BITS);
}

bool appendBits(Reader& in, int32_t end, Asn_buf_cb*& buffer) {
    uint8_t unused = 0;
    // The old count is read from the buffer before the new octets are added to it.
    if (!readUnusedBits(in, end, provider::unusedBits(buffer), unused) ||
        !in.asn_cut_buf(in.position(), end, buffer))
        return false;
    // The buffer may still be null here, and then there is nowhere to store a count.
    if (buffer)
        asn_mem_prov->pri(buffer, unused);
    return true;
}

bool appendSegments(Reader& in, const Asn_dec_entry& type, Extent contents, Field field,
                    int depth) {
    const bool bits = type.type == ASN_CODE_BITS || type.type == ASN_CODE_INLINE_BITS;
    if (depth > kMaxSegmentDepth)
        return fail(ASN_E_SEGMENT);
    while (in.asn_gtnext_head(contents)) {
        if (in.atEnd())
            return true;
        // Segments carry the universal tag of BIT STRING or OCTET STRING, whatever tag the whole
        // string has.
        if (!in.identifier().is(bits ? BitStringTag : OctetStringTag))
            return fail(ASN_E_SEGMENT);
        Extent segment{};
        if (!in.asn_dlength(contents.end, segment))
            return false;
        // A segment may itself be constructed; its pieces go into the same field, in order.
        if (!(in.identifier().asn_form ? appendSegments(in, type, segment, field, depth + 1)
                                       : asn_dcprim_content(in, type, segment.end, field)))
            return false;
    }
    return false;
}

} // namespace

bool asn_dcprim_content(Reader& in, const Asn_dec_entry& type, int32_t end, Field field) {
    switch (type.type) {
    case ASN_CODE_BOOLEAN: return decodeBoolean(in, end, field);
    case ASN_CODE_INTEGER: return decodeInteger(in, end, field);
    case ASN_CODE_INLINE_STRING:
    case ASN_CODE_INLINE_PRIMITIVE: return appendInline(in, type, end, field);
    case ASN_CODE_INLINE_BITS:
        // The same octet is passed twice: by value as the earlier segment's count, and by
        // reference to receive the new one.
        return readUnusedBits(in, end, *field.unusedBits, *field.unusedBits) &&
               appendInline(in, type, end, field);
    case ASN_CODE_STRING:
    case ASN_CODE_OID: return in.asn_cut_buf(in.position(), end, field.buffer());
    case ASN_CODE_BITS: return appendBits(in, end, field.buffer());
    case ASN_CODE_REAL: return decodeRealContents(in, end, field);
    case ASN_CODE_NULL: return in.position() == end || fail(ASN_E_NULL);
    default: return fail(ASN_E_FORM);
    }
}

bool decodeSegments(Reader& in, const Asn_dec_entry& type, Extent contents, Field field) {
    switch (type.type) {
    case ASN_CODE_INLINE_STRING:
    case ASN_CODE_INLINE_BITS:
    case ASN_CODE_STRING:
    case ASN_CODE_BITS: return appendSegments(in, type, contents, field, 1);
    // Other types, object identifiers and numbers among them, have no constructed form here.
    default: return fail(ASN_E_FORM);
    }
}

} // namespace semtra
