/*
 * Supplies octets by position, from a provider buffer or from plain memory. BufferSource reads
 * through a small window, so most octets need no provider call, and it tracks the buffer's start
 * and read cursor separately because cutting moves both.
 */
#include "dmi/libasn1/src/source.h"

#include <algorithm>
#include <utility>

int32_t asn_error;

namespace semtra {

bool BufferSource::lookAhead(int32_t position) {
    const int32_t count = std::min<int32_t>(asn_sr_ead.size(), length_ - position);
    // After a cut the cursor can lie behind the window's end. With a window up to 30 and a cut at
    // 25, octets 25 to 29 still come from the window, and then five are passed over here.
    if (position > cursor_ && asn_mem_prov->srd(asn_ibuffer, nullptr, position - cursor_) != 0)
        return false;
    if (asn_mem_prov->srd(asn_ibuffer, asn_sr_ead.data(), count) != 0)
        return false;
    windowStart_ = position;
    cursor_ = asn_sr_end = position + count;
    return true;
}

bool BufferSource::asn_og_byte(int32_t position, uint8_t& octet) {
    if (position >= asn_sr_end && !lookAhead(position))
        return fail(ASN_E_PROVIDER);
    octet = asn_sr_ead[position - windowStart_];
    return true;
}

bool BufferSource::asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& piece) {
    Asn_buf_cb* rest = nullptr;
    if (asn_mem_prov->cut(&asn_ibuffer, &rest, from - asn_iindex, to - from) != 0)
        return fail(ASN_E_PROVIDER);
    piece = std::exchange(asn_ibuffer, rest);
    cursor_ = asn_iindex = to;
    return true;
}

bool BufferSource::dropUpTo(int32_t position) {
    return !asn_ibuffer || provider::dropFront(asn_ibuffer, position - asn_iindex) ||
           fail(ASN_E_PROVIDER);
}

bool MemorySource::asn_og_byte(int32_t position, uint8_t& octet) {
    octet = asn_idefault[position];
    return true;
}

bool MemorySource::asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& piece) {
    piece = nullptr;
    return provider::prepend(piece, {asn_idefault + from, asn_idefault + to}) ||
           fail(ASN_E_PROVIDER);
}

} // namespace semtra
