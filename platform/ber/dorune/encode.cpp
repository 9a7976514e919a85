// Identifier and length octets, and the content encoders.
#include "platform/ber/dorune/buffer.h"
#include "platform/ber/dorune/contents.h"

#include <cmath>

using namespace dorune;

namespace {

// Where a content encoder leaves its results.
struct Output {
    // The contents and the identifier may go to one and the same buffer, as in `encodeAny`. This
    // works because `put` writes the contents and length first and the identifier in front of
    // them.
    ca_buff_t* contents;
    int* contentsSize;
    ca_buff_t* identifier;
    int* identifierSize;
    int* form;

    // `write` puts at most `room` octets of contents.
    template <typename Write>
    OM_return_code put(ber::Tag tag, std::size_t room, Write write) const {
        *contentsSize = prepend(*contents, room + ber::kMaxLengthSize, [&](char* end) {
            // The length is known only once the contents are written, so the buffer is filled
            // backwards. For the integer 5, `write` puts 05, the difference is 1, and 01 goes in
            // front: a contents size of 2, length octet included.
            char* const start = write(end);
            return ber::putLength(start, static_cast<std::size_t>(end - start));
        });
        *identifierSize = prepend(*identifier, ber::kMaxTagSize,
                                  [&](char* end) { return ber::putTag(end, tag); });
        *form = formOf(tag);
        // The contents' status comes first. A buffer that had failed before the call gives its
        // failure here too.
        return contents->status != OM_SUCCESS ? contents->status : identifier->status;
    }

    // Writes nothing and leaves the status of both buffers as it was; only the return code tells
    // of the failure. The results are still set, so that the caller never reads stale ones.
    OM_return_code refuse() const {
        *contentsSize = *identifierSize = 0;
        *form = TAG_PRIM_FORM;
        return OM_ENCODING_INVALID;
    }

    OM_return_code octets(ber::Tag tag, Bytes value) const {
        return put(tag, value.size(), [&](char* end) { return putBytes(end, value); });
    }

    OM_return_code boolean(OM_boolean value) const {
        // The size is given because a zero octet would otherwise end the literal and leave no
        // contents. Any value but zero is written as ff.
        return octets(ber::kBoolean, {value ? "\xff" : "\0", 1});
    }

    OM_return_code integer(ber::Tag tag, OM_integer value) const {
        return put(tag, ber::kMaxIntegerSize,
                   [&](char* end) { return ber::putInteger(end, value); });
    }

    OM_return_code real(OM_real value) const {
        // `putReal` requires a value that is not NaN, so this check must stay in front of it.
        if (std::isnan(value))
            return refuse();
        return put(ber::kReal, kMaxRealSize, [&](char* end) { return putReal(end, value); });
    }

    OM_return_code bitString(Bytes value) const {
        if (value.empty()) // A zeroed value has no bits.
            value = {"\0", 1};
        // The octets are written as they stand, the count of unused bits and the unused bits
        // included.
        return isBitString(value) ? octets(ber::kBitString, value) : refuse();
    }

    // An empty identifier, or one whose last octet announces another, has no encoding.
    OM_return_code objectIdentifier(Bytes value) const {
        return isObjectIdentifier(value) ? octets(ber::kObjectIdentifier, value) : refuse();
    }

    // Chooses the encoder by the descriptor's syntax, with the other bits of the field masked off.
    OM_return_code any(const OM_descriptor& any) const {
        const OM_value& value = any.value;
        switch (const OM_syntax syntax = any.syntax & OM_S_SYNTAX) {
        case OM_S_NO_MORE_SYNTAXES:
        case OM_S_OBJECT: return refuse();
        case OM_S_NULL: return octets(ber::kNull, {});
        case OM_S_BOOLEAN: return boolean(value.boolean);
        case OM_S_INTEGER: return integer(ber::kInteger, value.integer);
        case OM_S_ENUMERATION: return integer(ber::kEnumerated, value.enumeration);
        case OM_S_BIT_STRING: return bitString(bytesOf(value.string));
        case OM_S_OBJECT_IDENTIFIER_STRING: return objectIdentifier(bytesOf(value.string));
        case OM_S_ENCODING_STRING: {
            // The string must be exactly one element. It is taken apart because its tag and its
            // contents may go to different buffers; its length is written anew, and the reported
            // form is the element's own.
            const auto element = ber::onlyElement(bytesOf(value.string));
            return element ? octets(element->tag, element->contents) : refuse();
        }
        // The syntax number serves as the universal tag number, and the string's octets become the
        // contents unchecked.
        default: return octets(ber::universal(syntax), bytesOf(value.string));
        }
    }
};

} // namespace

OM_return_code dorune::encodeAny(const OM_descriptor& value, ca_buff_t& buffer) {
    int unused = 0;
    // With one buffer for both parts, the identifier lands directly in front of the length and the
    // contents, which makes a whole element. The sizes and the form are not needed, so all three
    // share one variable.
    return Output{&buffer, &unused, &buffer, &unused, &unused}.any(value);
}

// When the buffer cannot grow, the size is 0 and the buffer's status tells why.
OM_return_code ca_ber_encLongTag(ca_buff_t* buffer, int number, int tagClass, int form, int* size) {
    *size = prepend(*buffer, ber::kMaxTagSize,
                    [&](char* end) { return ber::putTag(end, tagOf(number, tagClass, form)); });
    return buffer->status;
}

OM_return_code ca_ber_encLongLength(int length, ca_buff_t* buffer, int* size) {
    *size = 0;
    // A negative length would turn into a huge unsigned one in `putLength`. The failure is
    // recorded in the buffer, so later steps see it too.
    if (length < 0)
        return fail(*buffer, OM_ENCODING_INVALID);
    *size = prepend(*buffer, ber::kMaxLengthSize,
                    [&](char* end) { return ber::putLength(end, length); });
    return buffer->status;
}

// A NULL has no contents, but its length octet 00 still goes to `contBuffer`, so `contLen` is 1.
OM_return_code ca_ber_enc_Null_content(ca_buff_t* contBuffer, int* contLen, ca_buff_t* tagBuffer,
                                       int* tagLen, int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.octets(ber::kNull, {});
}

OM_return_code ca_ber_enc_Boolean_content(const OM_boolean* value, ca_buff_t* contBuffer,
                                          int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                          int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.boolean(*value);
}

OM_return_code ca_ber_enc_Integer_content(const OM_integer* value, ca_buff_t* contBuffer,
                                          int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                          int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.integer(ber::kInteger, *value);
}

// `value` must point to an enumeration of the size of an int, which `enumeratedAt` copies out by
// its octets.
OM_return_code ca_ber_enc_Enum_content(const void* value, ca_buff_t* contBuffer, int* contLen,
                                       ca_buff_t* tagBuffer, int* tagLen, int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.integer(ber::kEnumerated,
                                                                           enumeratedAt(value));
}

OM_return_code ca_ber_enc_Real_content(const OM_real* value, ca_buff_t* contBuffer, int* contLen,
                                       ca_buff_t* tagBuffer, int* tagLen, int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.real(*value);
}

// A zeroed value is encoded as a bit string without bits and not refused, unlike a zeroed object
// identifier.
OM_return_code ca_ber_enc_BitString_content(const BitString* value, ca_buff_t* contBuffer,
                                            int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                            int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.bitString(bytesOf(*value));
}

// Any octets will do, and a zeroed value gives an empty string.
OM_return_code ca_ber_enc_OctetString_content(const OctetString* value, ca_buff_t* contBuffer,
                                              int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                              int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.octets(ber::kOctetString,
                                                                          bytesOf(*value));
}

OM_return_code ca_ber_enc_ObjectId_content(const OM_object_identifier* value, ca_buff_t* contBuffer,
                                           int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                           int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.objectIdentifier(
        bytesOf(*value));
}

OM_return_code ca_ber_enc_Any_content(const OM_descriptor* value, ca_buff_t* contBuffer,
                                      int* contLen, ca_buff_t* tagBuffer, int* tagLen,
                                      int* tagForm) {
    return Output{contBuffer, contLen, tagBuffer, tagLen, tagForm}.any(*value);
}
