// The walk of a decode table along one encoding.
#pragma once

#include "dmi/libasn1/src/layout.h"
#include "dmi/libasn1/src/reader.h"

namespace semtra {

class Decoder {
public:
    Decoder(Asn_dec_entry* table, Source& source) : asn_dsm(table), in_(source) {}

    // Decodes the encoding at the front of the source; false when asn_error is set.
    bool decode(Located value, int32_t limit);
    int32_t position() const { return in_.position(); }

private:
    enum class Outcome { Decoded, Failed, OtherIdentifier };

    // The entry whose value is the whole encoding of the current element.
    struct RawTarget {
        const Asn_dec_entry* entry;
        Field field;
    };

    // Decodes the current element as this entry, if its identifier belongs to it.
    Outcome asn_dcline(Located value, int32_t limit);
    Outcome checkOnly(int32_t type, int32_t limit);
    Outcome decodeElement(Located value, int32_t limit);
    Outcome decodeChoice(Located value, int32_t limit);
    Outcome asn_dcany(Located value, int32_t limit);
    Outcome asn_dc_asany(int32_t type, RawTarget asn_inasany, int32_t limit);
    bool cutRaw(const Asn_dec_entry& type, RawTarget asn_inasany, int32_t limit);
    bool decodeContents(Located value, int32_t limit);
    bool accept(Located value);
    bool matches(const Asn_dec_entry& entry) const;

    // Constructed contents; in constructed.cpp.
    bool asn_dcconst_content(Located value, Extent contents);
    bool decodeSequence(const Asn_dec_entry& sequence, Place place, Extent contents);
    bool decodeOpenSequence(const Asn_dec_entry& sequence, Place place, Extent contents);
    bool decodeSet(const Asn_dec_entry& set, Place place, Extent contents);
    bool decodeWrapped(Located wrapped, Extent contents);
    bool decodeList(const Asn_dec_entry& list, Field head, Extent contents);
    bool cutList(Field field, Extent contents);
    Outcome decodeComponent(Located component, Extent contents);
    bool leaveOut(Located component);
    bool asn_dcdefault(Located component);

    Asn_dec_entry* asn_dsm;
    Reader in_;
};

} // namespace semtra
