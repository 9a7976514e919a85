// The free lists behind pooled buffers. A request gives null only when it is refused (asn_glp);
// a pool that is empty and cannot grow ends the process.
#pragma once

#include "usr_caAsnBuf.h"

namespace semtra {

struct FragmentChain {
    Asn_buf_frag* first = nullptr;
    Asn_buf_frag* last = nullptr;
};

// A cleared control block.
Asn_buf_cb* asn_bfgetbcb();
void releaseControlBlock(Asn_buf_cb* buffer);

// Fresh blocks for `length` (> 0) bytes, with the spare room in front or else behind.
FragmentChain asn_ofgetchainfrag(int32_t length, bool atEnd);
void asn_ofrelchainfrag(Asn_buf_frag* first);

// Ends the fragment after `count` bytes; returns one for the rest, which takes over the link.
Asn_buf_frag* asn_ofsplfrag(Asn_buf_frag& fragment, int32_t count);

// A fragment over the caller's data.
Asn_buf_frag* asn_ofcrefrag(unsigned char* data, int32_t length, int32_t capacity, int32_t offset,
                            int32_t tag);

} // namespace semtra
