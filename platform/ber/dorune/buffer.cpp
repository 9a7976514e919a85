// Buffers and storage.
#include "platform/ber/dorune/buffer.h"

#include <cstdlib>

namespace dorune {

// The copy belongs to the caller and ends in a zero octet that the length leaves out: 3 octets
// take 4 bytes. Empty input gives a null pointer and length 0. When memory runs out, `copy` is
// unchanged.
OM_return_code copyString(Bytes octets, OM_string& copy) {
    char* elements = nullptr;
    if (!octets.empty()) {
        elements = static_cast<char*>(std::malloc(octets.size() + 1));
        if (!elements)
            return OM_MEMORY_INSUFFICIENT;
        *std::copy(octets.begin(), octets.end(), elements) = '\0';
    }
    copy = {static_cast<OM_string_length>(octets.size()), elements};
    return OM_SUCCESS;
}

OM_return_code fail(ca_buff_t& buffer, OM_return_code failure) {
    // The first failure stays; later ones do not replace it.
    if (buffer.status == OM_SUCCESS)
        buffer.status = failure;
    return buffer.status;
}

bool grow(ca_buff_t& buffer, std::size_t room) {
    const Bytes held = unread(buffer);
    // Generated code counts octets in an int, so no buffer may hold more.
    const std::size_t capacity = std::min(2 * (held.size() + room), ber::kMaxLength);
    // If the cap leaves too little space, nothing is allocated and the case is handled like
    // exhausted memory, with the old storage still in place.
    auto* const heap = static_cast<unsigned char*>(
        held.size() + room <= capacity ? std::malloc(capacity) : nullptr);
    if (!heap) {
        fail(buffer, OM_MEMORY_INSUFFICIENT);
        return false;
    }
    buffer.end = heap + capacity;
    // Writing runs from back to front, so the unread octets go to the end and the free space lies
    // before them. With 100 held and room for 28, the capacity is 256 and front is at offset 156.
    buffer.front = std::copy_backward(held.begin(), held.end(), buffer.end);
    // Must follow the copy, as the held octets may lie in this block.
    std::free(buffer.heap);
    buffer.start = buffer.heap = heap;
    return true;
}

} // namespace dorune

using namespace dorune;

void ca_buff_freeHeap(ca_buff_t* buffer) {
    std::free(buffer->heap);
    buffer->heap = nullptr;
    ca_buff_setwrite(buffer);
}

void ca_buff_move(ca_buff_t* destination, ca_buff_t* source, int count) {
    const Bytes octets = unread(*source).substr(0, count);
    // substr clips, so asking for 10 of 6 unread octets gives 6 and fails here. A negative count
    // turns into a huge size there and needs its own test.
    if (count < 0 || octets.size() != static_cast<std::size_t>(count))
        fail(*destination, OM_ENCODING_INVALID);
    else
        source->front +=
            prepend(*destination, octets.size(), [&](char* end) { return putBytes(end, octets); });
}

void ca_buff_tom(ca_buff_t* buffer, OM_descriptor* descriptor) {
    if (buffer->status == OM_SUCCESS)
        buffer->status = copyString(unread(*buffer), descriptor->value.string);
    // The syntax is set only once the copy exists, so a failure leaves the descriptor as it was.
    if (buffer->status == OM_SUCCESS)
        descriptor->syntax = OM_S_ENCODING_STRING;
}

int ca_buff_fom(ca_buff_t* buffer, const OM_descriptor* descriptor) {
    ca_buff_init(buffer);
    if ((descriptor->syntax & OM_S_SYNTAX) != OM_S_ENCODING_STRING) {
        // On failure the buffer is made to look empty, so the length returned is 0.
        if (encodeAny(*descriptor, *buffer) != OM_SUCCESS)
            buffer->front = buffer->end;
        return static_cast<int>(unread(*buffer).size());
    }
    const std::size_t length = bytesOf(descriptor->value.string).size();
    if (length == 0 || length > ber::kMaxLength)
        return 0;
    // The octets are read in place and stay the descriptor's, which must therefore outlive their
    // use through the buffer.
    buffer->start = buffer->front = static_cast<unsigned char*>(descriptor->value.string.elements);
    buffer->end = buffer->front + length;
    return static_cast<int>(length);
}

void* ca_ber_allocate(size_t size) {
    // Not calloc, which passes by the allocator's cache of small blocks. The barrier keeps the
    // compiler from making it one.
    void* item = std::malloc(size);
    asm("" : "+r"(item));
    return item ? std::memset(item, 0, size) : nullptr;
}

void ca_ber_freeItem(void* item) {
    std::free(item);
}

void ca_ber_free_OctetString(OctetString* value) {
    // The pointer is cleared afterwards, so a second call frees nothing.
    std::free(value->elements);
    *value = {};
}

void ca_ber_free_BitString(BitString* value) {
    ca_ber_free_OctetString(value);
}

void ca_ber_free_ObjectId(OM_object_identifier* value) {
    ca_ber_free_OctetString(value);
}

void ca_ber_free_Any(OM_descriptor* value) {
    if (holdsString(*value))
        ca_ber_free_OctetString(&value->value.string);
    *value = {};
}
