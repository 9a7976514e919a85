// Identifier and length octets, and the content decoders.
#include "platform/ber/dorune/buffer.h"
#include "platform/ber/dorune/contents.h"

#include <climits>
#include <string>

using namespace dorune;

namespace {

// Turns a missing value into OM_ENCODING_INVALID and leaves the destination untouched. The copy
// goes by octets because the destination may be an enumeration, known here only as a void pointer.
// It must have room for a whole Value.
template <typename Value>
OM_return_code store(const std::optional<Value>& decoded, void* value) {
    if (!decoded)
        return OM_ENCODING_INVALID;
    std::memcpy(value, &*decoded, sizeof(Value));
    return OM_SUCCESS;
}

// The element that a content decoder is asked to read.
class Input {
public:
    // A negative limit becomes 0 here. Converted directly to the unsigned `limit_`, -1 would
    // become the largest size and lift the bound altogether.
    Input(ca_buff_t* buffer, int limit, bool ownTag, int number, int tagClass, int form, int* size)
        : buffer_(*buffer), limit_(std::max(limit, 0)), ownTag_(ownTag),
          tag_(tagOf(number, tagClass, form)), size_(*size) {
        // The caller's size is 0 from the start, and only a successful read sets it, so no failure
        // path has to clear it.
        size_ = 0;
    }

    OM_return_code null() {
        return primitive(ber::kNull, [](Bytes contents) {
            return contents.empty() ? OM_SUCCESS : OM_ENCODING_INVALID;
        });
    }

    OM_return_code boolean(OM_boolean* value) {
        return primitive(ber::kBoolean, [&](Bytes contents) {
            // BOOLEAN contents are exactly one octet, and any value but zero in it means true.
            if (contents.size() != 1)
                return OM_ENCODING_INVALID;
            *value = contents[0] ? OM_TRUE : OM_FALSE;
            return OM_SUCCESS;
        });
    }

    // Serves INTEGER and ENUMERATED, whose contents have the same form; only the expected tag
    // differs.
    OM_return_code integer(ber::Tag type, void* value) {
        return primitive(type,
                         [&](Bytes contents) { return store(ber::toInteger(contents), value); });
    }

    // The callers are C functions, which no exception may leave, so a lack of memory becomes a
    // return code.
    OM_return_code real(OM_real* value) try {
        return primitive(ber::kReal,
                         [&](Bytes contents) { return store(toReal(contents), value); });
    } catch (const std::bad_alloc&) {
        return OM_MEMORY_INSUFFICIENT;
    }

    OM_return_code objectIdentifier(OM_string* value) {
        // The contents are checked before the copy, so a malformed identifier allocates nothing
        // and leaves the value alone.
        return primitive(ber::kObjectIdentifier, [&](Bytes contents) {
            return isObjectIdentifier(contents) ? copyString(contents, *value)
                                                : OM_ENCODING_INVALID;
        });
    }

    OM_return_code string(ber::Tag type, OM_string* value) try {
        // Strings do not go through `primitive`, since they may also be constructed, so the check
        // of the tag is made here.
        if (foreignTo(type))
            return OM_TEMPORARY_ERROR;
        const bool bits = type == ber::kBitString;
        return read([&](Bytes contents) -> OM_return_code {
            // A primitive string is copied as it stands. A bit string must have a valid count of
            // unused bits first; an octet string takes any contents, even none.
            if (!tag_.constructed)
                return bits && !isBitString(contents) ? OM_ENCODING_INVALID
                                                      : copyString(contents, *value);
            // A constructed string arrives in segments, which are joined into one value. For a bit
            // string the result starts with a zero octet in the place of the count of unused bits;
            // alone, that octet is a string without bits.
            std::string joined(bits ? 1 : 0, '\0');
            return ber::joinSegments(contents, type, joined) ? copyString(joined, *value)
                                                             : OM_ENCODING_INVALID;
        });
    } catch (const std::bad_alloc&) {
        return OM_MEMORY_INSUFFICIENT;
    }

    // Takes an element of any type and either form, so `ownTag_` plays no part. The caller has
    // already read the identifier, yet the value must hold the whole element, so the identifier is
    // rebuilt from the arguments.
    OM_return_code any(OM_descriptor* value) {
        if (tag_.sameType(ber::universal(0))) // End-of-contents is no value.
            return OM_ENCODING_INVALID;
        return read([&](Bytes contents) {
            Buffer whole;
            // Written from the back: contents, then length, then tag. For tag number 2 with the
            // one content octet 05, the buffer grows from 05 to 01 05 to 02 01 05. The room is an
            // upper bound; only what is written counts.
            prepend(whole, ber::kMaxTagSize + ber::kMaxLengthSize + contents.size(),
                    [&](char* end) {
                        return ber::putTag(ber::putLength(putBytes(end, contents), contents.size()),
                                           tag_);
                    });
            ca_buff_tom(&whole, value);
            // The status goes back to `read`, which moves the caller's buffer only if it is
            // OM_SUCCESS.
            return whole.status;
        });
    }

private:
    // Without `ownTag_` the given tag replaces the type's own, so its number and class say nothing
    // about the type and are not checked.
    bool foreignTo(ber::Tag type) const { return ownTag_ && !tag_.sameType(type); }

    // The type is checked before the form, so another type's identifier gives OM_TEMPORARY_ERROR
    // even when it is constructed, and OM_ENCODING_INVALID is kept for a value of the right type
    // or a replaced tag.
    template <typename Convert>
    OM_return_code primitive(ber::Tag type, Convert convert) {
        if (foreignTo(type))
            return OM_TEMPORARY_ERROR;
        return tag_.constructed ? OM_ENCODING_INVALID : read(convert);
    }

    // Hands the contents to `convert`, and moves behind them when it succeeds.
    template <typename Convert>
    OM_return_code read(Convert convert) {
        // The limit covers the length octets as well as the contents. With a limit of 5, the
        // octets 03 61 62 63 are read and the size is 4; with a limit of 3, only two octets remain
        // behind the length, and the value is refused.
        Bytes rest = unread(buffer_).substr(0, limit_);
        const auto length = ber::takeLength(rest);
        if (!length || *length > rest.size())
            return OM_ENCODING_INVALID;
        // `rest` is only a view, so the buffer keeps its position until the conversion has
        // succeeded. A failure is returned but not recorded in the buffer, so the caller may go on
        // with the same octets.
        const OM_return_code result = convert(Bytes(rest.data(), *length));
        rest.remove_prefix(*length);
        if (result == OM_SUCCESS)
            size_ = advanceTo(buffer_, rest);
        return result;
    }

    ca_buff_t& buffer_;
    std::size_t limit_;
    bool ownTag_;
    ber::Tag tag_;
    int& size_;
};

} // namespace

// All results are zeroed first, so that every failure leaves them 0. Unlike the content decoders,
// this records a failure in the buffer's status. The position moves only once the whole tag has
// been read and its number fits an int.
OM_return_code ca_ber_decLongTag(ca_buff_t* buffer, int* number, int* form, int* tagClass,
                                 int* size) {
    *number = *form = *tagClass = *size = 0;
    Bytes rest = unread(*buffer);
    const auto tag = ber::takeTag(rest);
    if (!tag || tag->number > INT_MAX)
        return fail(*buffer, OM_ENCODING_INVALID);
    *number = static_cast<int>(tag->number);
    *form = formOf(*tag);
    *tagClass = static_cast<int>(tag->tagClass);
    *size = advanceTo(*buffer, rest);
    return OM_SUCCESS;
}

// Reads only the length octets: whether that many octets of contents follow is not checked here.
// An indefinite length is refused and recorded in the buffer.
OM_return_code ca_ber_decLongLength(ca_buff_t* buffer, int* length, int* size) {
    *length = *size = 0;
    Bytes rest = unread(*buffer);
    const auto taken = ber::takeLength(rest);
    if (!taken || *taken == ber::kIndefinite)
        return fail(*buffer, OM_ENCODING_INVALID);
    *length = static_cast<int>(*taken);
    *size = advanceTo(*buffer, rest);
    return OM_SUCCESS;
}

OM_return_code ca_ber_dec_Null_content(ca_buff_t* contBuffer, int contLen,
                                       unsigned char tagIsExplicit, int tagValue, int tagClass,
                                       int tagForm, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen).null();
}

OM_return_code ca_ber_dec_Boolean_content(ca_buff_t* contBuffer, int contLen,
                                          unsigned char tagIsExplicit, int tagValue, int tagClass,
                                          int tagForm, OM_boolean* value, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .boolean(value);
}

OM_return_code ca_ber_dec_LongInteger_content(ca_buff_t* contBuffer, int contLen,
                                              unsigned char tagIsExplicit, int tagValue,
                                              int tagClass, int tagForm, OM_integer* value,
                                              int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .integer(ber::kInteger, value);
}

// `value` must point to an enumeration of the size of an int, since its octets are overwritten as
// such.
OM_return_code ca_ber_dec_Enum_content(ca_buff_t* contBuffer, int contLen,
                                       unsigned char tagIsExplicit, int tagValue, int tagClass,
                                       int tagForm, void* value, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .integer(ber::kEnumerated, value);
}

OM_return_code ca_ber_dec_Real_content(ca_buff_t* contBuffer, int contLen,
                                       unsigned char tagIsExplicit, int tagValue, int tagClass,
                                       int tagForm, OM_real* value, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .real(value);
}

OM_return_code ca_ber_dec_BitString_content(ca_buff_t* contBuffer, int contLen,
                                            unsigned char tagIsExplicit, int tagValue, int tagClass,
                                            int tagForm, BitString* value, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .string(ber::kBitString, value);
}

// Primitive and constructed encodings give the same kind of value: one contiguous copy that the
// caller owns.
OM_return_code ca_ber_dec_OctetString_content(ca_buff_t* contBuffer, int contLen,
                                              unsigned char tagIsExplicit, int tagValue,
                                              int tagClass, int tagForm, OctetString* value,
                                              int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .string(ber::kOctetString, value);
}

OM_return_code ca_ber_dec_ObjectId_content(ca_buff_t* contBuffer, int contLen,
                                           unsigned char tagIsExplicit, int tagValue, int tagClass,
                                           int tagForm, OM_object_identifier* value, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .objectIdentifier(value);
}

// `tagIsExplicit` has no effect, since an ANY has no tag of its own to compare with.
OM_return_code ca_ber_dec_Any_content(ca_buff_t* contBuffer, int contLen,
                                      unsigned char tagIsExplicit, int tagValue, int tagClass,
                                      int tagForm, OM_descriptor* value, int* decLen) {
    return Input(contBuffer, contLen, tagIsExplicit, tagValue, tagClass, tagForm, decLen)
        .any(value);
}
