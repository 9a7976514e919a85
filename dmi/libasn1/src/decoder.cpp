#include "dmi/libasn1/src/decoder.h"

#include "dmi/libasn1/src/constraints.h"
#include "dmi/libasn1/src/primitives.h"

#include <algorithm>
#include <new>
#include <utility>

namespace semtra {
namespace {

Octets identifierOf(const Asn_dec_entry& entry) {
    return {entry.identifier, static_cast<std::size_t>(entry.identifier_length)};
}

bool isUntaggedReference(const Asn_dec_entry& entry) {
    return (entry.type == ASN_CODE_REFERENCE || entry.type == ASN_CODE_ENCODED_REFERENCE) &&
           entry.identifier_length == 0;
}

// Gives an implicitly tagged element the identifier of the type that it refers to.
bool restoreIdentifier(Asn_buf_cb*& encoding, const Identifier& received, Octets own) {
    if (own.empty() || received.is(own))
        return true;
    const uint8_t first = own[0] | (received.asn_form ? kConstructed : 0);
    return (provider::dropFront(encoding, received.asn_hleng) &&
            provider::prepend(encoding, own.subspan(1)) &&
            provider::prepend(encoding, {&first, 1})) ||
           fail(ASN_E_PROVIDER);
}

} // namespace

bool Decoder::decode(Located value, int32_t limit) {
    return in_.asn_dchead(limit) && asn_dcline(value, limit) == Outcome::Decoded;
}

bool Decoder::matches(const Asn_dec_entry& entry) const {
    const bool takesAnything = entry.type == ASN_CODE_ANY || isUntaggedReference(entry);
    return (takesAnything ? !in_.atEnd() : in_.identifier().is(identifierOf(entry))) ||
           fail(ASN_E_IDENTIFIER);
}

Decoder::Outcome Decoder::asn_dcline(Located value, int32_t limit) {
    Asn_dec_entry& entry = asn_dsm[value.type];
    const bool raw = isKeptRaw(entry, value.place);
    const bool stored = value.place.isRecord() || value.place.isValueArray();
    if (!stored && (raw || entry.type <= ASN_CODE_REAL))
        return checkOnly(value.type, limit);

    const Outcome outcome =
        raw ? asn_dc_asany(value.type, {&entry, value.place.field(entry)}, limit)
            : decodeElement(value, limit);
    if (outcome != Outcome::Decoded)
        return outcome;
    if (!accept(value))
        return Outcome::Failed;
    entry.decoded = 1;
    return Outcome::Decoded;
}

// Decodes a value without components into a record of its own, and drops that.
Decoder::Outcome Decoder::checkOnly(int32_t type, int32_t limit) {
    const Asn_dec_entry& entry = asn_dsm[type];
    // The offsets may be slot numbers, so the base is chosen to make the value aligned.
    const std::size_t offset = entry.record_offset + entry.value_offset;
    std::vector<double> record(offset + 1 + entry.capacity);
    const Located value{type, Place::record(&record[offset]).advanced(-offset)};
    const Outcome outcome = asn_dcline(value, limit);
    releaseValue(asn_dsm, value);
    return outcome;
}

Decoder::Outcome Decoder::decodeElement(Located value, int32_t limit) {
    const Asn_dec_entry& entry = asn_dsm[value.type];
    if (entry.type == ASN_CODE_CHOICE)
        return decodeChoice(value, limit);
    if (isUntaggedReference(entry) && entry.first != 0)
        return asn_dcline({entry.first, value.place.inside(entry)}, limit);
    if (entry.type == ASN_CODE_ANY)
        return asn_dcany(value, limit);
    if (!matches(entry))
        return Outcome::OtherIdentifier;
    const bool done =
        entry.mode == ASN_MODE_SKIP ? in_.asn_dcskip(limit) : decodeContents(value, limit);
    return done ? Outcome::Decoded : Outcome::Failed;
}

Decoder::Outcome Decoder::decodeChoice(Located value, int32_t limit) {
    const Asn_dec_entry& choice = asn_dsm[value.type];
    const Field selector = value.place.field(choice);
    int32_t number = 0;
    for (int32_t index = choice.first; index != 0; index = asn_dsm[index].next) {
        const Located alternative{index, value.place.inside(choice)};
        selector.setWordIfStored(++number);
        const Outcome outcome = asn_dcline(alternative, limit);
        if (outcome == Outcome::OtherIdentifier)
            continue;
        if (outcome == Outcome::Decoded) {
            asn_error = 0;
        } else if (asn_error != ASN_E_EXIT) {
            // Without the selector, nobody else could release it.
            releaseValue(asn_dsm, alternative);
            selector.setWordIfStored(0);
        }
        return outcome;
    }
    selector.setWordIfStored(0);
    asn_error = ASN_E_IDENTIFIER;
    return Outcome::OtherIdentifier;
}

Decoder::Outcome Decoder::asn_dcany(Located value, int32_t limit) {
    const Asn_dec_entry& entry = asn_dsm[value.type];
    if (entry.mode != ASN_MODE_SKIP)
        return asn_dc_asany(value.type, {&entry, value.place.field(entry)}, limit);
    if (!matches(entry))
        return Outcome::OtherIdentifier;
    return in_.asn_dcskip(limit) ? Outcome::Decoded : Outcome::Failed;
}

// The type only says which identifiers belong to the target; the contents are not examined.
Decoder::Outcome Decoder::asn_dc_asany(int32_t type, RawTarget asn_inasany, int32_t limit) {
    const Asn_dec_entry& entry = asn_dsm[type];
    if (isUntaggedReference(entry) && entry.first != 0)
        return asn_dc_asany(entry.first, asn_inasany, limit);
    if (entry.type == ASN_CODE_CHOICE) {
        for (int32_t index = entry.first; index != 0; index = asn_dsm[index].next) {
            const Outcome outcome = asn_dc_asany(index, asn_inasany, limit);
            if (outcome != Outcome::OtherIdentifier)
                return outcome;
        }
    }
    if (!matches(entry))
        return Outcome::OtherIdentifier;
    return cutRaw(entry, asn_inasany, limit) ? Outcome::Decoded : Outcome::Failed;
}

bool Decoder::cutRaw(const Asn_dec_entry& type, RawTarget asn_inasany, int32_t limit) {
    const Identifier received = in_.identifier();
    Extent contents{};
    if (!in_.asn_dlength(limit, contents))
        return false;
    if (!contents.indefinite) {
        in_.skipTo(contents.end);
    } else {
        if (!in_.asn_gtnext_head(contents))
            return false;
        const bool onlySegments = type.first == 0 && type.identifier_length != 0;
        const Identifier& first = in_.identifier();
        if (onlySegments && !in_.atEnd() && !first.is(BitStringTag) && !first.is(OctetStringTag))
            return fail(ASN_E_SURPLUS);
        if (!in_.skipToEnd(contents))
            return false;
    }

    Asn_buf_cb*& encoding = asn_inasany.field.buffer();
    if (!in_.asn_cut_buf(received.asn_h_index, in_.position(), encoding))
        return false;
    const bool taggedReference =
        &type == asn_inasany.entry && type.first != 0 &&
        (type.type == ASN_CODE_REFERENCE || type.type == ASN_CODE_ENCODED_REFERENCE);
    return !taggedReference ||
           restoreIdentifier(encoding, received, identifierOf(asn_dsm[type.first]));
}

bool Decoder::decodeContents(Located value, int32_t limit) {
    Extent contents{};
    if (!in_.asn_dlength(limit, contents))
        return false;
    while (asn_dsm[value.type].type == ASN_CODE_REFERENCE)
        value = {asn_dsm[value.type].first, value.place.inside(asn_dsm[value.type])};
    if (value.type == 0)
        return fail(ASN_E_FORM);

    const Asn_dec_entry& type = asn_dsm[value.type];
    const bool constructed = in_.identifier().asn_form;
    if (type.type > ASN_CODE_NULL)
        return constructed ? asn_dcconst_content(value, contents) : fail(ASN_E_FORM);
    const Field field = type.type == ASN_CODE_NULL ? Field{} : value.place.field(type);
    if (!field.value && type.type != ASN_CODE_NULL) {
        // A reference, while nothing is stored.
        if (constructed)
            return in_.asn_gtnext_head(contents) && in_.skipToEnd(contents);
        in_.skipTo(contents.end);
        return true;
    }
    return constructed ? decodeSegments(in_, type, contents, field)
                       : asn_dcprim_content(in_, type, contents.end, field);
}

// The constraint and the exit of an entry that has just been decoded.
bool Decoder::accept(Located value) {
    const Asn_dec_entry& entry = asn_dsm[value.type];
    if (const int32_t reason = constraintFailure(asn_dsm, value))
        return fail(reason);
    return entry.exit_number == 0 ||
           asn_exit(entry.exit_number, value.place.field(entry).value, value.type) == 0 ||
           fail(ASN_E_EXIT);
}

namespace {

bool decodeBuffer(Asn_dec_entry* table, Located value, Asn_buf_cb*& buffer, int32_t limit) try {
    if (!buffer)
        return fail(ASN_E_PAST_END);
    if (value.type <= 0)
        return fail(ASN_E_IDENTIFIER);
    if (asn_mem_prov->srd(buffer, nullptr, 0) != 0)
        return fail(ASN_E_PROVIDER);
    BufferSource source(buffer);
    Decoder decoder(table, source);
    if (!decoder.decode(value, std::min(limit, source.length())) ||
        !source.dropUpTo(decoder.position()))
        return false;
    asn_vbm_restore(&asn_vbm_funcs);
    return true;
} catch (const std::bad_alloc&) {
    return fail(ASN_E_NO_NODE);
}

// Whichever entry is decoded, its value starts at the first slot.
bool decodeIntoSlots(Asn_dec_entry* table, int32_t type, void* slots, Asn_buf_cb*& buffer,
                     int32_t limit) {
    Asn_dec_entry& top = table[std::max(type, 0)];
    const int32_t valueOffset = std::exchange(top.value_offset, 0);
    const int32_t recordOffset = std::exchange(top.record_offset, 0);
    const bool decoded = decodeBuffer(table, {type, Place::valueArray(slots)}, buffer, limit);
    top.value_offset = valueOffset;
    top.record_offset = recordOffset;
    return decoded;
}

} // namespace
} // namespace semtra

int asn_dec(Asn_dec_entry* decode_table, int32_t type, void* record, Asn_buf_cb** buffer,
            int32_t limit) {
    using namespace semtra;
    if (!buffer)
        return !fail(ASN_E_PAST_END);
    switch (decode_table->first) {
    case ASN_STATE_PLAIN:
    case ASN_STATE_RECORD:
        return !decodeBuffer(decode_table, {type, Place::record(record)}, *buffer, limit);
    case ASN_STATE_VALUE_ARRAY: return !decodeIntoSlots(decode_table, type, record, *buffer, limit);
    case ASN_STATE_CHECK: return !decodeBuffer(decode_table, {type, Place()}, *buffer, limit);
    default: return !fail(ASN_E_NOT_READY);
    }
}

int asn_decode(const Asn_enc_entry*, Asn_dec_entry* decode_table, int32_t type, Asn_buf_cb** buffer,
               void* record) {
    if (decode_table->first != ASN_STATE_RECORD)
        return !semtra::fail(ASN_E_NOT_READY);
    return asn_dec(decode_table, type, record, buffer, INT32_MAX);
}
