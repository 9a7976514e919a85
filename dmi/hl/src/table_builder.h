// Builds a pair of codec tables, at compile time, from calls that read like the ASN.1.
// Every call makes one entry, so a type's members are numbered before the type itself.
#pragma once

#include "dmi/libasn1/src/layout.h"
#include "dmi/libasn1/src/octets.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace semtra {

// What the decode entries point to: every one-octet identifier.
inline constexpr auto kIdentifierOctets = [] {
    // Element i holds the value i, so the address of an element is a pointer to a one-octet
    // identifier with static storage. With the BER context class bits 0x80, tagged(1) points at
    // the octet 0x81.
    std::array<unsigned char, 256> octets{};
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = i;
    return octets;
}();

// The three arrays run in parallel: one index names a type in the encode table, the decode table
// and the constraint roots. Braced members are evaluated from left to right and before the call
// that takes them, which makes the numbering predictable. Index 0 is no type; it ends the chains
// of members.
template <std::size_t Size>
class TableBuilder {
public:
    // The newest entry, to be refined.
    struct Type {
        // A Type is only a handle, so copies of it refine the same entry, and it must not outlive
        // its builder.
        TableBuilder& builder;
        int32_t index;

        constexpr Asn_dec_entry& entry() const { return builder.decode[index]; }

        // [number] IMPLICIT
        constexpr Type tagged(uint8_t number) const { return tagged(ASN_CLASS_CONTEXT, number); }
        // A second tag replaces the first, as IMPLICIT tagging demands. A CHOICE or ANY has no tag
        // to replace and needs wrapped() instead. The number must stay below 31 to fit in one
        // identifier octet.
        constexpr Type tagged(uint8_t tagClass, uint32_t number) const {
            builder.encode[index].tag_class = tagClass;
            builder.encode[index].tag = number;
            const bool hasTag = tagClass != ASN_CLASS_NONE;
            entry().identifier_length = hasTag;
            entry().identifier = hasTag ? &kIdentifierOctets[tagClass | number] : nullptr;
            return *this;
        }

        // Where the value lies in the record that holds it.
        constexpr Type at(std::size_t offset) const {
            // This relies on the numeric order of the codes: those up to
            // ASN_CODE_ENCODED_REFERENCE keep their place in value_offset, later ones in
            // record_offset. On an entry made by use(), it overwrites the place that was copied.
            const bool leaf = entry().type <= ASN_CODE_ENCODED_REFERENCE;
            (leaf ? entry().value_offset : entry().record_offset) = offset;
            return *this;
        }

        constexpr Type optional(std::size_t presenceOffset) const {
            entry().optional = 1;
            entry().presence_offset = presenceOffset;
            return *this;
        }

        // Only the pointer is kept, so the encoding needs static storage. It is a whole encoding,
        // whose identifier has to agree with the tag of this entry.
        constexpr Type byDefault(const unsigned char* encoding) const {
            entry().default_value = encoding;
            return *this;
        }

        constexpr Type constrained(int32_t node) const {
            builder.constraints[index] = node;
            return *this;
        }

        // Callers name this type by its index: the build fails should it move.
        constexpr Type is(int32_t published) const {
            if (index != published)
                throw std::logic_error("a published type index has moved");
            return *this;
        }
    };
    using Members = std::initializer_list<Type>;

    std::array<Asn_enc_entry, Size> encode{};
    std::array<Asn_dec_entry, Size> decode{};
    std::array<int32_t, Size> constraints{};

    constexpr TableBuilder() {
        // Indices that from() skips keep this marking, so a gap reads as an unsupported type.
        // Entry 0 stays zero-filled for the caller.
        for (std::size_t i = 1; i < Size; ++i) {
            encode[i].type = decode[i].type = ASN_CODE_UNSUPPORTED;
            encode[i].tag_class = ASN_CLASS_NONE;
        }
    }

    // Leaves the entries before this one unused.
    constexpr TableBuilder& from(int32_t index) {
        // Indices only move forward. The exception cannot occur in a constant expression, so an
        // overlap stops the build.
        if (index < next_)
            throw std::logic_error("entries overlap");
        next_ = index;
        return *this;
    }

    constexpr Type boolean() { return add(ASN_CODE_BOOLEAN, BooleanTag); }
    constexpr Type integer() { return add(ASN_CODE_INTEGER, IntegerTag); }
    constexpr Type enumerated() { return add(ASN_CODE_INTEGER, EnumeratedTag); }
    constexpr Type real() { return add(ASN_CODE_REAL, RealTag); }
    constexpr Type null() { return add(ASN_CODE_NULL, NullTag); }
    constexpr Type oid() { return add(ASN_CODE_OID, OidTag); }
    constexpr Type bitString() { return add(ASN_CODE_BITS, BitStringTag); }
    constexpr Type string(UniversalTag tag) { return add(ASN_CODE_STRING, tag); }
    constexpr Type any() { return add(ASN_CODE_ANY); }

    constexpr Type sequence(Members members) {
        return link(add(ASN_CODE_SEQUENCE, SequenceTag), members);
    }
    constexpr Type choice(Members members) { return link(add(ASN_CODE_CHOICE), members); }

    // [number] EXPLICIT
    constexpr Type wrapped(uint8_t number, Type inner) {
        const Type wrapper = link(add(ASN_CODE_EXPLICIT_TAG).tagged(number), {inner});
        // at() has set one of the two offsets and left the other zero in a new entry, so the sum
        // is whichever was set. The inner type must therefore be placed before it is wrapped.
        wrapper.entry().value_offset = inner.entry().value_offset + inner.entry().record_offset;
        return wrapper;
    }

    // The element is a reference or an encoded reference, placed in its node.
    constexpr Type setOf(Type element, std::size_t nodeSize) {
        return list(ASN_CODE_SET_OF, ASN_CODE_LINKED_SET_OF, SetTag, element, nodeSize);
    }
    constexpr Type sequenceOf(Type element, std::size_t nodeSize) {
        return list(ASN_CODE_SEQUENCE_OF, ASN_CODE_LINKED_SEQUENCE_OF, SequenceTag, element,
                    nodeSize);
    }

    constexpr Type reference(int32_t type) { return refer(ASN_CODE_REFERENCE, type); }
    constexpr Type encoded(int32_t type) { return refer(ASN_CODE_ENCODED_REFERENCE, type); }

    // Another use of a type: an entry of its own that shares the type's members.
    constexpr Type use(int32_t type) {
        // The copy includes the offsets and the decode chain's `next`. The type should not itself
        // be a member of another, or its siblings would follow the copy when that comes last in a
        // list.
        encode[next_] = encode[type];
        decode[next_] = decode[type];
        constraints[next_] = constraints[type];
        return {*this, next_++};
    }

private:
    constexpr Type add(uint8_t code) {
        encode[next_].type = decode[next_].type = code;
        return {*this, next_++};
    }

    constexpr Type add(uint8_t code, UniversalTag tag) {
        return add(code).tagged(ASN_CLASS_UNIVERSAL, tag);
    }

    constexpr Type link(Type owner, Members members) {
        int32_t* forward = &owner.entry().first;
        for (const Type& member : members) {
            *forward = member.index;
            forward = &member.entry().next;
            // The decode chain keeps the order of the members, while the encode chain is built by
            // pushing to the front and so runs backwards. For members 4 and 5 of type 6, decoding
            // follows 4, 5 and encoding 5, 4.
            encode[member.index].next = encode[owner.index].first;
            encode[owner.index].first = member.index;
        }
        return owner;
    }

    constexpr Type list(uint8_t encodeCode, uint8_t decodeCode, UniversalTag tag, Type element,
                        std::size_t nodeSize) {
        // The node size is stored in the element's entry, not in the list's, so a list needs an
        // element entry of its own.
        element.entry().element_size = nodeSize;
        const Type owner = link(add(encodeCode, tag), {element});
        owner.entry().type = decodeCode;
        return owner;
    }

    constexpr Type refer(uint8_t code, int32_t type) {
        // The tag and the constraint are copied now, so the type must already be complete; a
        // reference to a later entry would get no tag.
        const Type made = add(code).tagged(encode[type].tag_class, encode[type].tag);
        encode[made.index].first = made.entry().first = type;
        return made.constrained(constraints[type]);
    }

    int32_t next_ = 1;
};

// The same table with slot numbers for layout words. Members must precede their types.
template <std::size_t Size>
constexpr std::array<Asn_dec_entry, Size> inValueArrayForm(std::array<Asn_dec_entry, Size> table) {
    for (Asn_dec_entry& entry : table) {
        // Entries are finished in index order. A member numbered after its type would have its
        // slot cleared here again, and its size would not be ready when the type adds it up.
        entry.value_offset = entry.record_offset = entry.presence_offset = 0;
        const bool choice = entry.type == ASN_CODE_CHOICE;
        const bool spreads =
            choice || hasComponents(entry.type) || entry.type == ASN_CODE_EXPLICIT_TAG;
        entry.element_size = spreads && !choice ? 0 : 1;
        for (int32_t member = spreads ? entry.first : 0; member != 0; member = table[member].next) {
            // An optional member leaves one slot free before its own. The alternatives of a CHOICE
            // do not overlap: with two one-slot alternatives, slot 0 belongs to the choice, the
            // alternatives get slots 1 and 2, and the size is 3.
            table[member].record_offset = entry.element_size + table[member].optional;
            entry.element_size = table[member].record_offset + table[member].element_size;
        }
    }
    return table;
}

} // namespace semtra
