// XOM values, packages, classes and instance names in BER.
#include "ca/kit/attribute_encoding.h"
#include "dmi/hl/src/record.h"
#include "dmi/hl/src/support.h"
#include "dmi/libasn1/src/octets.h"
#include "usr_caDmi.h"
#include "usr_caTree.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace semtra;

namespace {

constexpr int kOctetsPerLine = 8;

// These give an empty buffer on failure.

Buffer encoded(int32_t type, void* record) {
    Buffer out;
    asn_encode(dmi_encode_matrix, dmi_decode_matrix, type, record, out.address());
    return out;
}

// The entry of a type whose values are one primitive element of universal class, when the
// tables are ready and the codec's own buffers are in use: such a value is then written straight
// into its buffer, in the octets that the encoder would give from a record. Else null.
const Asn_enc_entry* primitiveEntry(int32_t type) {
    if (asn_mem_prov != &asn_vbm_funcs || dmi_encode_matrix[0].first != ASN_STATE_RECORD ||
        type <= 0 || type >= CA_DMI_TABLE_SIZE || dmi_decode_matrix[type].optional)
        return nullptr;
    const Asn_enc_entry& entry = dmi_encode_matrix[type];
    return entry.tag_class == ASN_CLASS_UNIVERSAL && entry.tag < kHighTagNumber ? &entry : nullptr;
}

constexpr std::size_t kOnePiece = 128;

// Identifier and length, then `lead` and `rest` as the contents, in a new buffer packed at the
// end of its blocks and rewound.
Buffer element(uint8_t identifier, Octets lead, std::string_view rest) {
    const std::size_t length = lead.size() + rest.size();
    if (rest.size() > INT32_MAX)
        return {};
    std::array<char, kOnePiece> front;
    std::size_t used = 0;
    front[used++] = static_cast<char>(identifier);
    if (length < kLongLength) {
        front[used++] = static_cast<char>(length);
    } else {
        int octets = 0;
        for (std::size_t count = length; count != 0; count >>= 8)
            ++octets;
        front[used++] = static_cast<char>(kLongLength | octets);
        for (int shift = 8 * (octets - 1); shift >= 0; shift -= 8)
            front[used++] = static_cast<char>(length >> shift);
    }
    std::copy(lead.begin(), lead.end(), front.data() + used);
    used += lead.size();

    Asn_buf_cb* made = nullptr;
    if (used + rest.size() <= front.size()) {
        if (!rest.empty())
            std::memcpy(front.data() + used, rest.data(), rest.size());
        return makeBuffer(made, {front.data(), used + rest.size()}) ? Buffer(made) : Buffer();
    }
    Buffer out(makeBuffer(made, rest) ? made : nullptr);
    if (!out.get() || asn_vbm_spw(out.address(), front.data(), static_cast<int32_t>(used)) != 0 ||
        asn_vbm_srd(out.get(), nullptr, 0) != 0)
        return {};
    return out;
}

// The contents of a BOOLEAN, INTEGER or NULL, as the encoder writes them from a word.
std::optional<OctetGroup> wordContents(const Asn_enc_entry& entry, int32_t word) {
    OctetGroup contents;
    switch (entry.type) {
    case ASN_CODE_BOOLEAN: contents.prepend(word != 0); break;
    case ASN_CODE_INTEGER: contents.prependInteger(word); break;
    case ASN_CODE_NULL: break;
    default: return std::nullopt;
    }
    return contents;
}

Buffer encodedWord(int32_t type, int32_t word) {
    if (const Asn_enc_entry* entry = primitiveEntry(type))
        if (const auto contents = wordContents(*entry, word))
            return element(static_cast<uint8_t>(entry->tag), contents->octets(), {});
    return encoded(type, &word);
}

Buffer encodedString(int32_t type, std::string_view octets) {
    uint8_t unusedBits = 0;
    if (type == CA_DMI_TYPE_BIT_STRING && !octets.empty()) {
        unusedBits = octets.front();
        octets.remove_prefix(1);
    }
    if (unusedBits > (octets.empty() ? 0 : kMaxUnusedBits))
        return {};
    if (const Asn_enc_entry* entry = primitiveEntry(type)) {
        const auto identifier = static_cast<uint8_t>(entry->tag);
        if (entry->type == ASN_CODE_STRING || entry->type == ASN_CODE_OID)
            return element(identifier, {}, octets);
        if (entry->type == ASN_CODE_BITS) {
            // As from the encoder, a buffer that holds bits tells their unused count.
            Buffer out = element(identifier, Octets(&unusedBits, 1), octets);
            if (!octets.empty())
                asn_vbm_pri(out.get(), unusedBits);
            return out;
        }
    }
    Buffer contents;
    if (!contents.assign(octets))
        return {};
    asn_vbm_pri(contents.get(), unusedBits);
    return encoded(type, contents.address());
}

// As a get gives the value to a manager. A value never set is none to report, and no more is a
// string that the stack may refuse; objects and unknown syntaxes become the integer 0.
Buffer encodedValue(const OM_descriptor& value) {
    const OM_syntax syntax = xom::syntaxOf(value);
    quaro::Element part{};
    quaro::NumberRoom word;
    if (syntax == OM_S_ENCODING_STRING && value.value.string.length == 0)
        return {};
    if (syntax == OM_S_NO_MORE_SYNTAXES ||
        quaro::valueElement(value, part, word) == quaro::ValueWay::Object) {
        if (xom::isString(syntax))
            return {};
        std::printf("SYNTAX NOT SUPPORTED YET. Default integer !\n");
        return encodedWord(CA_DMI_TYPE_INTEGER, 0);
    }
    if (!part.identifier) {
        Buffer copy;
        return copy.assign({part.octets, part.length}) ? std::move(copy) : Buffer();
    }
    Buffer out = element(part.identifier, {}, {part.octets, part.length});
    // As from the encoder, a buffer that holds bits tells their unused count.
    if (syntax == OM_S_BIT_STRING && part.length > 1)
        asn_vbm_pri(out.get(), static_cast<uint8_t>(part.octets[0]));
    return out;
}

// Replaces nothing unless it succeeds.
OM_return_code store(const std::optional<std::string>& encoding, OM_string& result) {
    OM_string copy{};
    const OM_return_code code = encoding ? handOver(*encoding, copy) : OM_FUNCTION_DECLINED;
    if (code == OM_SUCCESS)
        result = copy;
    return code;
}

} // namespace

OM_return_code ca_dmi_init(ca_context_t*) {
    return dmi_fill_matrix();
}

OM_return_code ca_dmi_encode_val(ca_context_t*, const OM_descriptor* value, Asn_buf_cb** buffer) {
    *buffer = value ? encodedValue(*value).release() : nullptr;
    return *buffer ? OM_SUCCESS : OM_FUNCTION_DECLINED;
}

const OM_descriptor* ca_dmi_encode_string(const OM_descriptor* value, int32_t type,
                                          Asn_buf_cb** buffer) {
    *buffer = encodedString(type, xom::view(value->value.string)).release();
    return value;
}

OM_return_code ca_dmi_add_package(ca_ident_t* package, OM_string* packages) {
    return guarded([&]() -> OM_return_code {
        if (!package || !packages)
            return OM_FUNCTION_DECLINED;
        if (const OM_return_code code = encodeOnce(*package))
            return code;
        Packages list;
        if (package->priv.type != MP_GLOBAL_FORM ||
            (packages->length != 0 && !list.decode(xom::view(*packages))))
            return OM_FUNCTION_DECLINED;
        if (!makeBuffer(insertNode(*list).value, xom::view(package->priv.value.string)))
            return OM_MEMORY_INSUFFICIENT;

        OM_string previous = *packages;
        const OM_return_code code = store(list.encode(), *packages);
        if (code == OM_SUCCESS)
            ca_xom_strfree(&previous);
        return code;
    });
}

OM_return_code ca_dmi_encode_objectClass(const OM_descriptor* classId, OM_descriptor* encoding) {
    return guarded([&]() -> OM_return_code {
        ca_ident_t identifier{nullptr, nullptr, *classId};
        ObjectClass objectClass;
        if (const OM_return_code code = ca_buildAttributeId(nullptr, &identifier, &*objectClass))
            return code;
        return store(objectClass.encode(), encoding->value.string);
    });
}

OM_return_code ca_dmi_encode_moi_usrRef(ca_context_t* context, void* usrRef,
                                        OM_descriptor* encoding) {
    return guarded([&]() -> OM_return_code {
        xom::Handle instance;
        if (const OM_return_code code =
                ca_findRefOfInst(context, nullptr, xom::Out(instance), &usrRef, nullptr))
            return code;
        if (!instance)
            return OM_NO_SUCH_OBJECT;
        if (!xom::isPrivate(instance.get()))
            return OM_NOT_PRIVATE;

        const ObjectEncoding name(instance.get());
        if (name.extractCode != OM_SUCCESS)
            return failure(context, "ALARM INFO: fails to extract object instance");
        if (!name.octets)
            return failure(context, "ALARM INFO: fails to encode object instance");
        return store(name.octets, encoding->value.string);
    });
}

Asn_buf_cb* ca_dmi_printbuf(Asn_buf_cb* buffer) {
    if (buffer) {
        std::printf("BUFFER IS %d OCTETS LONG\n\n", buffer->size);
        asn_vbm_srd(buffer, nullptr, 0);
        for (int32_t count = 1; count <= buffer->size; ++count) {
            uint8_t octet = 0;
            asn_rdb(buffer, &octet, 1);
            std::printf("0x%02x\t%s", octet, count % kOctetsPerLine == 0 ? "\n" : "");
        }
        asn_vbm_srd(buffer, nullptr, 0);
    }
    std::printf("%s\n\n\n", buffer ? "" : "NULL");
    return buffer;
}
