// The encoder of records.
#include "dmi/libasn1/src/encoder.h"

#include "dmi/libasn1/src/layout.h"
#include "dmi/libasn1/src/writer.h"

#include <utility>

namespace semtra {
namespace {

constexpr std::size_t kScratchSize = 10;
constexpr int32_t kCopyThreshold = 3;

Asn_buf_cb* take(Field field) {
    return std::exchange(field.buffer(), nullptr);
}

void reverse(Field head) {
    void* reversed = nullptr;
    while (void* node = head.link()) {
        head.setLink(linkOf(node).link());
        linkOf(node).setLink(std::exchange(reversed, node));
    }
    head.setLink(reversed);
}

// What the encoder does with the buffers and list nodes of the record.
enum class Use { Consume, Copy };

class Encoder {
public:
    Encoder(const Asn_enc_entry* encodeTable, const Asn_dec_entry* decodeTable, Writer& out,
            Use use = Use::Consume)
        : asn_csm(encodeTable), asn_dsm(decodeTable), out_(out), copying_(use == Use::Copy) {}

    bool encode(Located value) { return encode(value, tagOf(asn_csm[value.type])); }

private:
    // An implicitly tagged reference passes its own tag down.
    bool encode(Located value, Tag tag);
    bool primitiveContents(int code, Field field);
    bool constructedContents(Located value);
    bool linkedElements(const Asn_dec_entry& list, Field head);
    bool arrayElements(const Asn_dec_entry& list, Field count);
    // The contents of a buffer of the record, taken or copied.
    bool buffer(Field field) {
        return copying_ ? out_.copy(field.buffer()) : out_.contents(take(field));
    }
    bool encoding(Field field, Tag stored, Tag wanted);

    const Asn_enc_entry* asn_csm;
    const Asn_dec_entry* asn_dsm;
    Writer& out_;
    bool copying_;
};

bool Encoder::encoding(Field field, Tag stored, Tag wanted) {
    if (!copying_)
        return out_.encoding(take(field), stored, wanted);
    if (stored == wanted)
        return out_.copy(field.buffer());
    // The writer retags a buffer in place, so it gets a copy of its own.
    const auto octets = provider::read(field.buffer());
    Asn_buf_cb* copy = nullptr;
    if (!octets || !provider::prepend(copy, *octets)) {
        provider::release(copy);
        return false;
    }
    return out_.encoding(copy, stored, wanted);
}

bool Encoder::encode(Located value, Tag tag) {
    if (value.type <= 0)
        return false;
    const Asn_enc_entry& entry = asn_csm[value.type];
    const Asn_dec_entry& layout = asn_dsm[value.type];
    if (layout.optional && value.place.presence(layout).word() == 0)
        return true;

    const Field field = value.place.field(layout);
    const Place inside = value.place.inside(layout);
    switch (entry.type) {
    case ASN_CODE_CHOICE: return encode({chosenAlternative(asn_dsm, layout, field.word()), inside});
    case ASN_CODE_REFERENCE: return encode({entry.first, inside}, tag);
    case ASN_CODE_ANY: return buffer(field);
    case ASN_CODE_ENCODED_REFERENCE:
        return encoding(field, entry.first ? tagOf(asn_csm[entry.first]) : tag, tag);
    default: break;
    }

    const int64_t before = out_.size();
    const bool constructed =
        hasComponents(entry.type) || isList(entry.type) || entry.type == ASN_CODE_EXPLICIT_TAG;
    return (constructed ? constructedContents(value) : primitiveContents(entry.type, field)) &&
           out_.length(out_.size() - before) && out_.identifier(tag, constructed);
}

bool Encoder::primitiveContents(int code, Field field) {
    switch (code) {
    case ASN_CODE_BOOLEAN: return out_.octet(field.word() != 0);
    case ASN_CODE_INTEGER: return out_.integer(field.word());
    case ASN_CODE_INLINE_STRING:
    case ASN_CODE_INLINE_PRIMITIVE: return out_.string(field.octets, field.word());
    case ASN_CODE_INLINE_BITS:
        return out_.string(field.octets, field.word()) && out_.octet(*field.unusedBits);
    case ASN_CODE_STRING:
    case ASN_CODE_OID: return buffer(field);
    case ASN_CODE_BITS:
        if (copying_)
            return out_.copy(field.buffer()) && out_.octet(provider::unusedBits(field.buffer()));
        return out_.bitString(take(field));
    case ASN_CODE_REAL: return out_.real(field.real());
    case ASN_CODE_NULL: return true;
    default: return false;
    }
}

bool Encoder::constructedContents(Located value) {
    const Asn_enc_entry& entry = asn_csm[value.type];
    const Asn_dec_entry& layout = asn_dsm[value.type];
    const Place inside = value.place.inside(layout);
    if (isLinkedList(layout.type))
        return linkedElements(layout, value.place.field(layout));
    if (isList(layout.type))
        return arrayElements(layout, value.place.field(layout));
    if (entry.type == ASN_CODE_EXPLICIT_TAG)
        return encode({entry.first, inside});
    for (int32_t component = entry.first; component != 0; component = asn_csm[component].next) {
        if (!encode({component, inside}))
            return false;
    }
    return true;
}

bool Encoder::linkedElements(const Asn_dec_entry& list, Field head) {
    reverse(head);
    if (copying_) {
        bool encoded = true;
        for (void* node = head.link(); node && encoded; node = linkOf(node).link())
            encoded = encode(elementIn(asn_dsm, list, Place::record(node)));
        reverse(head);
        return encoded;
    }
    while (void* node = head.link()) {
        if (!encode(elementIn(asn_dsm, list, Place::record(node)))) {
            reverse(head);
            return false;
        }
        head.setLink(linkOf(node).link());
        asn_freemem(&node, asn_dsm[list.first].element_size);
    }
    return true;
}

bool Encoder::arrayElements(const Asn_dec_entry& list, Field count) {
    for (int32_t left = count.word(); left > 0; --left) {
        if (!encode(elementIn(asn_dsm, list, arrayCell(asn_dsm, list, count, left - 1))))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::span<uint8_t>> encodeCopying(const Asn_enc_entry* encodeTable,
                                                const Asn_dec_entry* decodeTable, int32_t type,
                                                void* record, std::span<uint8_t> scratch,
                                                std::string& overflow) {
    if (encodeTable->first != ASN_STATE_RECORD || type <= 0 || scratch.empty())
        return std::nullopt;
    Writer out(scratch, static_cast<int32_t>(scratch.size()));
    Encoder encoder(encodeTable, decodeTable, out, Use::Copy);
    std::span<uint8_t> octets;
    if (!encoder.encode({type, Place::record(record)}) || !out.finish(octets, overflow))
        return std::nullopt;
    return octets;
}

} // namespace semtra

int asn_encode(const Asn_enc_entry* encode_table, const Asn_dec_entry* decode_table, int32_t type,
               void* record, Asn_buf_cb** buffer) {
    using namespace semtra;
    if (encode_table->first != ASN_STATE_RECORD || type <= 0)
        return 1;
    uint8_t scratch[kScratchSize];
    Writer out(scratch, kCopyThreshold);
    Encoder encoder(encode_table, decode_table, out);
    return encoder.encode({type, Place::record(record)}) && out.finish(*buffer) ? 0 : 1;
}
