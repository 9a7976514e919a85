// How a manager is given the value of an attribute: the BER that the stack writes for it, worked
// out here once for every reply and report that carries attributes. A get, its linked replies, a
// set's and a create's results and the attribute lists of event reports all take their octets
// from here, so that a manager reads one value alike wherever it comes.
#pragma once

#include "platform/ber/reader.h"
#include "platform/ber/tag.h"
#include "platform/ber/writer.h"
#include "platform/xom/handle.h"

#include <cmip/xmp_cmis.h>

#include <cstdint>
#include <cstring>

namespace quaro {

// Most identifiers and values are a few octets, which two moves of a fixed size copy, each within
// the source, faster than a call.
[[gnu::always_inline]] inline void copyOctets(char* to, const char* from, std::size_t count) {
    if (count >= 8 && count <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4 && count < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count != 0 && count < 4) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    } else if (count != 0) {
        std::memcpy(to, from, count);
    }
}

constexpr std::size_t lengthSize(std::size_t length) {
    std::size_t size = 1;
    if (length > ber::kSevenBits)
        for (; length != 0; length >>= 8)
            ++size;
    return size;
}

constexpr std::uint8_t identifierOf(ber::Tag tag) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(tag.tagClass) |
                                     (tag.constructed ? ber::kConstructedBit : 0) | tag.number);
}

// One element: octets that are the whole element, or the contents of a primitive element under a
// one-octet identifier. Its fields start unset: what makes an element sets them all, on a path
// that each attribute of each reply takes.
struct Element {
    std::uint8_t identifier; // 0 for a whole element.
    const char* octets;
    std::size_t length;

    std::size_t size() const { return identifier ? 1 + lengthSize(length) + length : length; }

    // Where the contents go.
    [[gnu::always_inline]] char* putHeader(char* at) const {
        *at++ = static_cast<char>(identifier);
        at += lengthSize(length);
        ber::putLength(at, length);
        return at;
    }

    [[gnu::always_inline]] char* put(char* at) const {
        if (identifier)
            at = putHeader(at);
        copyOctets(at, octets, length);
        return at + length;
    }

    // For a length that is known to take one octet.
    [[gnu::always_inline]] char* putShort(char* at) const {
        if (identifier) {
            *at++ = static_cast<char>(identifier);
            *at++ = static_cast<char>(length);
        }
        copyOctets(at, octets, length);
        return at + length;
    }
};

// The way in which a value reaches a manager.
enum class ValueWay : std::uint8_t {
    Inline, // Its element is written here, as the stack writes it.
    Object, // The stack's own encoder judges it: an object, or a value that the stack may refuse.
};

// Where an element keeps the contents of a number.
using NumberRoom = char[ber::kMaxIntegerSize];

inline Element integerElement(std::uint8_t identifier, OM_integer value, NumberRoom& word) {
    char* const end = word + sizeof word;
    const char* const start = ber::putInteger(end, value);
    return {identifier, start, static_cast<std::size_t>(end - start)};
}

// One whole element with a short tag and a short definite length, as most encodings are: what
// ber::onlyElement takes the most of.
[[gnu::always_inline]] inline bool isShortElement(const char* octets, std::size_t length) {
    if (length < 2 || !octets)
        return false;
    const auto identifier = static_cast<std::uint8_t>(octets[0]);
    const auto contents = static_cast<std::uint8_t>(octets[1]);
    return (identifier & ber::kLongTagNumber) != ber::kLongTagNumber &&
           (identifier & ~ber::kConstructedBit) != 0 && contents <= ber::kSevenBits &&
           contents + std::size_t{2} == length;
}

// A BIT STRING's first octet counts the unused bits of its last, which a string without bits has
// none of.
inline bool isBitString(const OM_string& text) {
    if (text.length == 0)
        return true;
    const auto unused = static_cast<std::uint8_t>(*static_cast<const char*>(text.elements));
    return unused <= (text.length == 1 ? 0 : 7);
}

// The value of an attribute, of any type, with no tag of its field: an encoding as it stands, a
// value never set as NULL, every other plain value as one element of its syntax's universal tag.
// Object for an object, and for anything that the stack may refuse: a string that points nowhere,
// a BIT STRING with a wrong count or an encoding that is not one whole element.
[[gnu::always_inline]] inline ValueWay valueElement(const OM_descriptor& value, Element& element,
                                                    NumberRoom& word) {
    const OM_syntax syntax = xom::syntaxOf(value);
    const OM_string& text = value.value.string;
    const auto octets = static_cast<const char*>(text.elements);
    if (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION) {
        element = integerElement(identifierOf(ber::universal(syntax)), value.value.integer, word);
    } else if (syntax == OM_S_ENCODING_STRING && text.length != 0) {
        if (!isShortElement(octets, text.length) && (!octets || !ber::onlyElement(xom::view(text))))
            return ValueWay::Object;
        element = {0, octets, text.length};
    } else if (syntax == OM_S_NO_MORE_SYNTAXES || syntax == OM_S_NULL ||
               syntax == OM_S_ENCODING_STRING) {
        element = {identifierOf(ber::kNull), nullptr, 0};
    } else if (syntax == OM_S_BOOLEAN) {
        element = {identifierOf(ber::kBoolean), value.value.boolean != OM_FALSE ? "\xff" : "\0", 1};
    } else if (xom::isString(syntax) && syntax < ber::kLongTagNumber &&
               (text.length == 0 || octets)) {
        if (syntax == OM_S_BIT_STRING && !isBitString(text))
            return ValueWay::Object;
        const bool noBits = syntax == OM_S_BIT_STRING && text.length == 0;
        element = {identifierOf(ber::universal(syntax)), noBits ? "\0" : octets,
                   noBits ? std::size_t{1} : text.length};
    } else {
        return ValueWay::Object;
    }
    return ValueWay::Inline;
}

// The identifier of an attribute, in the form that its choice tags: the global form [0], the
// local form [1]. False for anything else.
[[gnu::always_inline]] inline bool identifierElement(const OM_descriptor& form, Element& element,
                                                     NumberRoom& word) {
    const OM_syntax syntax = xom::syntaxOf(form);
    const OM_string& text = form.value.string;
    if (form.type == MP_GLOBAL_FORM && syntax == OM_S_OBJECT_IDENTIFIER_STRING &&
        (text.length == 0 || text.elements))
        element = {identifierOf(ber::context(0)), static_cast<const char*>(text.elements),
                   text.length};
    else if (form.type == MP_LOCAL_FORM && (syntax == OM_S_INTEGER || syntax == OM_S_ENUMERATION))
        element = integerElement(identifierOf(ber::context(1)), form.value.integer, word);
    else
        return false;
    return true;
}

// Where an attribute's numbers are written, kept apart from the attribute so that its elements
// may stay in registers.
struct AttributeNumbers {
    NumberRoom id;
    NumberRoom value;
};

// An attribute, SEQUENCE { identifier, value }, as the stack writes an MP_C_ATTRIBUTE. It refers
// to what it was made of and to `numbers`, which must outlive it: it is neither copied nor moved.
class EncodedAttribute {
public:
    [[gnu::always_inline]] EncodedAttribute(const OM_descriptor& id, const OM_descriptor& value,
                                            AttributeNumbers& numbers) {
        way_ = identifierElement(id, id_, numbers.id) ? valueElement(value, value_, numbers.value)
                                                      : ValueWay::Object;
        if (way_ != ValueWay::Inline)
            return;
        // Nearly every attribute is short: its SEQUENCE holds at most 127 octets, so that each of
        // its lengths is one octet. An identifier always has a tag of its own.
        contents_ = 2 + id_.length + value_.length + (value_.identifier ? 2 : 0);
        if (contents_ > ber::kSevenBits)
            contents_ = id_.size() + value_.size();
    }
    EncodedAttribute(const EncodedAttribute&) = delete;
    EncodedAttribute& operator=(const EncodedAttribute&) = delete;

    ValueWay way() const { return way_; }

    // For Inline only.
    std::size_t size() const { return 1 + lengthSize(contents_) + contents_; }
    // Writes size() octets at `at` and gives their end.
    [[gnu::always_inline]] char* put(char* at) const {
        const std::size_t length = contents_;
        if (length <= ber::kSevenBits) { // Nearly every attribute: each length takes one octet.
            at[0] = static_cast<char>(identifierOf(ber::kSequence));
            at[1] = static_cast<char>(length);
            at[2] = static_cast<char>(id_.identifier);
            at[3] = static_cast<char>(id_.length);
            copyOctets(at + 4, id_.octets, id_.length);
            return value_.putShort(at + 4 + id_.length);
        }
        at = Element{identifierOf(ber::kSequence), nullptr, length}.putHeader(at);
        return value_.put(id_.put(at));
    }

private:
    ValueWay way_;
    std::size_t contents_;
    Element id_;
    Element value_;
};

} // namespace quaro
