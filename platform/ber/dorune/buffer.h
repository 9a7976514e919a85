// The library's own view of a ca_buff_t and of the C forms of values.
#pragma once

#include "platform/ber/reader.h"
#include "platform/ber/writer.h"
#include "usr_caBer.h"

namespace dorune {

using ber::Bytes;

inline Bytes bytesOf(const OM_string& string) {
    return string.elements ? Bytes(static_cast<const char*>(string.elements), string.length)
                           : Bytes();
}

// The values of a generated enumeration have the size of an int, but a type of their own.
inline OM_integer enumeratedAt(const void* value) {
    OM_integer number;
    std::memcpy(&number, value, sizeof number);
    return number;
}

// Whether a descriptor's value is its `string`.
inline bool holdsString(const OM_descriptor& descriptor) {
    switch (descriptor.syntax & OM_S_SYNTAX) {
    case OM_S_NO_MORE_SYNTAXES:
    case OM_S_BOOLEAN:
    case OM_S_INTEGER:
    case OM_S_NULL:
    case OM_S_ENUMERATION:
    case OM_S_OBJECT: return false;
    default: return true;
    }
}

// A copy made with malloc, with a zero after its octets. An empty one has no octets.
[[nodiscard]] OM_return_code copyString(Bytes octets, OM_string& copy);

inline Bytes unread(const ca_buff_t& buffer) {
    return {reinterpret_cast<const char*>(buffer.front),
            static_cast<std::size_t>(buffer.end - buffer.front)};
}

// Moves the reading position to the start of `rest`, and returns how far that was.
inline int advanceTo(ca_buff_t& buffer, Bytes rest) {
    const auto count = rest.data() - unread(buffer).data();
    buffer.front += count;
    return static_cast<int>(count);
}

// Records the failure unless there is an earlier one, and returns the buffer's status.
OM_return_code fail(ca_buff_t& buffer, OM_return_code failure);

[[nodiscard]] bool grow(ca_buff_t& buffer, std::size_t room);

// Lets `write` put at most `room` octets in front of the place that it is given, as the ber::put
// functions do. Returns how many it put: none when the buffer fails.
template <typename Write>
int prepend(ca_buff_t& buffer, std::size_t room, Write write) {
    if (static_cast<std::size_t>(buffer.front - buffer.start) < room && !grow(buffer, room))
        return 0;
    char* const end = reinterpret_cast<char*>(buffer.front);
    const auto count = end - write(end);
    buffer.front -= count;
    return static_cast<int>(count);
}

inline char* putBytes(char* end, Bytes octets) {
    return std::copy_backward(octets.begin(), octets.end(), end);
}

inline ber::Tag tagOf(int number, int tagClass, int form) {
    return {static_cast<ber::TagClass>(tagClass), form == TAG_CONS_FORM,
            static_cast<std::uint32_t>(number)};
}

inline int formOf(ber::Tag tag) {
    return tag.constructed ? TAG_CONS_FORM : TAG_PRIM_FORM;
}

// A buffer that releases itself.
struct Buffer : ca_buff_t {
    Buffer() { ca_buff_init(this); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { ca_buff_release(this); }
};

// Puts the whole element of an ANY in front of the buffer.
OM_return_code encodeAny(const OM_descriptor& value, ca_buff_t& buffer);

} // namespace dorune
