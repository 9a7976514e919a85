// Writing BER from back to front, so that every length is known when its turn comes:
//   const auto end = writer.size();
//   writer.integer(second);
//   writer.integer(first);
//   writer.wrap(ber::kSequence, end);
#pragma once

#include "platform/ber/tag.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace ber {

// The `put` functions write in front of `end` and return the start of what they wrote, which is at
// most this long.
inline constexpr std::size_t kMaxTagSize = 6;
inline constexpr std::size_t kMaxLengthSize = 1 + sizeof(std::size_t);
inline constexpr std::size_t kMaxIntegerSize = sizeof(std::int32_t);
inline constexpr std::size_t kMaxBase128Size = 10;

// Seven bits to an octet, as in long tag numbers and the arcs of an object identifier.
inline char* putBase128(char* end, std::uint64_t number) {
    *--end = static_cast<char>(number & kSevenBits);
    while ((number >>= 7) != 0)
        *--end = static_cast<char>(number | kMoreBit);
    return end;
}

inline char* putTag(char* end, Tag tag) {
    if (tag.number >= kLongTagNumber)
        end = putBase128(end, tag.number);
    *--end = static_cast<char>(static_cast<std::uint8_t>(tag.tagClass) |
                               (tag.constructed ? kConstructedBit : 0) |
                               std::min<std::uint32_t>(tag.number, kLongTagNumber));
    return end;
}

inline char* putLength(char* end, std::size_t length) {
    char* start = end;
    if (length > kSevenBits) {
        for (; length != 0; length >>= 8)
            *--start = static_cast<char>(length);
        length = kMoreBit | static_cast<std::size_t>(end - start);
    }
    *--start = static_cast<char>(length);
    return start;
}

// The shortest contents of an INTEGER or ENUMERATED.
inline char* putInteger(char* end, std::int32_t value) {
    for (; value < INT8_MIN || value > INT8_MAX; value >>= 8)
        *--end = static_cast<char>(value);
    *--end = static_cast<char>(value);
    return end;
}

// Each operation puts its octets in front of those written so far. A short encoding costs no
// allocation; a long one may throw std::bad_alloc.
class Writer {
public:
    Writer() {} // Not defaulted: `Writer{}` would then clear the local buffer.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    std::size_t size() const { return static_cast<std::size_t>(end_ - front_); }
    Bytes bytes() const { return {front_, size()}; }

    // Forgets what was written since size() was `mark`.
    void rewind(std::size_t mark = 0) { front_ = end_ - mark; }

    void octet(std::uint8_t value) {
        reserve(1);
        *--front_ = static_cast<char>(value);
    }

    // Room for `count` octets in front of those written so far, which the caller fills.
    char* room(std::size_t count) {
        reserve(count);
        return front_ -= count;
    }

    void raw(Bytes octets) {
        reserve(octets.size());
        front_ -= octets.size();
        std::copy(octets.begin(), octets.end(), front_);
    }

    // Makes an element of what was written since size() was `mark`.
    void wrap(Tag tag, std::size_t mark) {
        reserve(kMaxTagSize + kMaxLengthSize);
        front_ = putTag(putLength(front_, size() - mark), tag);
    }

    void element(Tag tag, Bytes contents) {
        const std::size_t mark = size();
        raw(contents);
        wrap(tag, mark);
    }

    void integer(std::int32_t value, Tag tag = kInteger) {
        const std::size_t mark = size();
        reserve(kMaxIntegerSize);
        front_ = putInteger(front_, value);
        wrap(tag, mark);
    }

    void boolean(bool value, Tag tag = kBoolean) { element(tag, {value ? "\xff" : "\0", 1}); }

private:
    static constexpr std::size_t kLocalSize = 1024;

    void reserve(std::size_t room) {
        if (static_cast<std::size_t>(front_ - begin_) < room)
            grow(room);
    }

    [[gnu::noinline]] void grow(std::size_t room) {
        const std::size_t used = size();
        const std::size_t capacity = 2 * used + room + kLocalSize;
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        begin_ = larger.get();
        end_ = begin_ + capacity;
        std::memcpy(end_ - used, front_, used);
        front_ = end_ - used;
        heap_ = std::move(larger);
    }

    char local_[kLocalSize];
    std::unique_ptr<char[]> heap_;
    char* begin_ = local_;
    char* end_ = local_ + kLocalSize;
    char* front_ = end_;
};

} // namespace ber
