// The identifiers, lengths and contents of BER, without knowledge of any type.
// A function that gives false has set asn_error.
#pragma once

#include "dmi/libasn1/src/octets.h"
#include "dmi/libasn1/src/source.h"

namespace semtra {

// The contents of one element.
struct Extent {
    int32_t end; // For indefinite contents, the end of what encloses them.
    bool indefinite;
};

// The identifier of the current element; empty at the end of constructed contents.
struct Identifier {
    std::array<uint8_t, 4> octets{}; // Without the constructed bit.
    int32_t asn_hleng = 0;
    bool asn_form = false;   // Constructed.
    int32_t asn_h_index = 0; // The position of the first octet.

    bool is(uint8_t octet) const { return asn_hleng == 1 && octets[0] == octet; }
    bool is(Octets expected) const;
};

class Reader {
public:
    explicit Reader(Source& source) : source_(source) {}

    int32_t position() const { return asn_index; }
    const Identifier& identifier() const { return asn_head; }
    bool atEnd() const { return asn_head.asn_hleng == 0; }

    bool asn_gtbyte(int32_t limit, uint8_t& octet);
    // Reads an identifier.
    bool asn_dchead(int32_t limit);
    // Reads the current element's length, which must fit within the limit.
    bool asn_dlength(int32_t limit, Extent& contents);
    // Reads the identifier of the next element of the contents, or finds their end.
    bool asn_gtnext_head(Extent contents);
    // Passes the length and contents of the current element.
    bool asn_dcskip(int32_t limit);
    // Passes the current element, if there is one, and all that follow it in the contents.
    bool skipToEnd(Extent contents);
    void skipTo(int32_t position) { asn_index = position; }

    // Copies the octets up to the position.
    bool asn_get_string(int32_t end, uint8_t* target);
    // Joins the octets of [from, to), none of them cut before, to the end of the buffer.
    bool asn_cut_buf(int32_t from, int32_t to, Asn_buf_cb*& buffer);

private:
    Source& source_;
    int32_t asn_index = 0;
    Identifier asn_head;
};

} // namespace semtra
