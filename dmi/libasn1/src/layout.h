// Where the values that a decode table describes lie in memory.
#pragma once

#include "usr_caAsnCodec.h"

#include <cstddef>
#include <cstring>

namespace semtra {

// The address of one value. The tables, not C++ types, say what is there.
struct Field {
    void* value = nullptr;
    uint8_t* unusedBits = nullptr; // Of an inline BIT STRING.
    uint8_t* octets = nullptr;     // Of an inline string.

    int32_t& word() const { return *static_cast<int32_t*>(value); }
    double& real() const { return *static_cast<double*>(value); }
    Asn_buf_cb*& buffer() const { return *static_cast<Asn_buf_cb**>(value); }

    // A list head or a node's link, whose declared type is a pointer to some node.
    void* link() const {
        void* node = nullptr;
        std::memcpy(&node, value, sizeof node);
        return node;
    }
    void setLink(void* node) const { std::memcpy(value, &node, sizeof node); }

    void setWordIfStored(int32_t number) const {
        if (value)
            word() = number;
    }
};

inline Field linkOf(void* node) {
    return {node};
}

// The base that an entry's offsets count from: bytes of a record, or slots of a value array.
// A default Place stores nothing, and its fields have no address.
class Place {
public:
    Place() = default;
    static Place record(void* address) { return {static_cast<uint8_t*>(address), nullptr}; }
    static Place valueArray(void* slots) { return {nullptr, static_cast<void**>(slots)}; }

    bool isRecord() const { return asn_Ptr != nullptr; }
    bool isValueArray() const { return slots_ != nullptr; }

    Place advanced(int32_t offset) const {
        return {asn_Ptr ? asn_Ptr + offset : nullptr, slots_ ? slots_ + offset : nullptr};
    }

    // The base of the entry's components.
    Place inside(const Asn_dec_entry& entry) const { return advanced(entry.record_offset); }

    Field field(const Asn_dec_entry& entry) const {
        const Place at = advanced(entry.record_offset + entry.value_offset);
        Field field{at.address(0, 0)};
        if (entry.type == ASN_CODE_INLINE_BITS) {
            field.unusedBits = at.address(sizeof(int32_t), 1);
            field.octets = at.address(sizeof(int32_t) + 1, 2);
        } else if (entry.type == ASN_CODE_INLINE_STRING ||
                   entry.type == ASN_CODE_INLINE_PRIMITIVE) {
            field.octets = at.address(sizeof(int32_t), 1);
        }
        return field;
    }

    Field presence(const Asn_dec_entry& entry) const {
        return {address(entry.presence_offset, entry.record_offset + entry.value_offset - 1)};
    }

private:
    Place(uint8_t* bytes, void** slots) : asn_Ptr(bytes), slots_(slots) {}

    uint8_t* address(std::ptrdiff_t byte, std::ptrdiff_t slot) const {
        if (slots_)
            return static_cast<uint8_t*>(slots_[slot]);
        return asn_Ptr ? asn_Ptr + byte : nullptr;
    }

    uint8_t* asn_Ptr = nullptr;
    void** slots_ = nullptr;
};

// A type index, and the base for its offsets.
struct Located {
    int32_t type;
    Place place;
};

constexpr bool isLinkedList(int code) {
    return code == ASN_CODE_LINKED_SEQUENCE_OF || code == ASN_CODE_LINKED_SET_OF;
}

constexpr bool isList(int code) {
    return code == ASN_CODE_SEQUENCE_OF || code == ASN_CODE_SET_OF || isLinkedList(code);
}

constexpr bool hasComponents(int code) {
    return code == ASN_CODE_SEQUENCE || code == ASN_CODE_SET || code == ASN_CODE_OPEN_SEQUENCE ||
           code == ASN_CODE_OPEN_SET;
}

// Whether the entry's value is the buffer of its whole encoding.
inline bool isKeptRaw(const Asn_dec_entry& entry, Place place) {
    return entry.type == ASN_CODE_ENCODED_REFERENCE || entry.mode == ASN_MODE_RAW ||
           (entry.type == ASN_CODE_REFERENCE && place.isValueArray());
}

// The member of a list with this number, counted from 1; 0 when there is none.
inline int32_t nthMember(const Asn_dec_entry* table, const Asn_dec_entry& owner, int32_t number) {
    int32_t member = number > 0 ? owner.first : 0;
    for (; member != 0 && number > 1; --number)
        member = table[member].next;
    return member;
}

// Selector 0 stands for the first alternative.
inline int32_t chosenAlternative(const Asn_dec_entry* table, const Asn_dec_entry& choice,
                                 int32_t selector) {
    return nthMember(table, choice, selector == 0 ? 1 : selector);
}

// The element in a node of a SEQUENCE OF or SET OF.
inline Located elementIn(const Asn_dec_entry* table, const Asn_dec_entry& list, Place node) {
    const Asn_dec_entry& element = table[list.first];
    if (element.type != ASN_CODE_REFERENCE)
        return {list.first, node};
    return {element.first, node.advanced(element.value_offset + element.record_offset)};
}

// What stands for a node in a counted array. Padding after the count is in the element's offset.
inline Place arrayCell(const Asn_dec_entry* table, const Asn_dec_entry& list, Field count,
                       int32_t position) {
    return Place::record(&count.word() + 1).advanced(position * table[list.first].element_size);
}

// Releases what a value holds and clears it, whatever its own presence word says.
void releaseValue(const Asn_dec_entry* table, Located value);

} // namespace semtra
