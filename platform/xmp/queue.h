// Octets that wait their turn: first in, first out, at a constant cost for each.
#pragma once

#include "platform/ber/tag.h"

#include <string>

namespace xmp {

using ber::Bytes;

class Queue {
public:
    std::size_t size() const { return octets_.size() - head_; }
    bool empty() const { return size() == 0; }

    // Valid until the next append or trim.
    Bytes bytes() const { return Bytes(octets_).substr(head_); }

    // What the octets take, read or not.
    std::size_t capacity() const { return octets_.capacity(); }

    void consume(std::size_t count) { head_ += count; }
    void clear() { head_ = octets_.size(); }

    // Empties the queue and gives its memory back.
    void release() {
        std::string().swap(octets_);
        head_ = 0;
    }

    void append(Bytes more) {
        if (head_ >= size())
            trim();
        octets_ += more;
    }

    // Drops what was consumed, and gives back the memory that a burst took.
    void trim() {
        if (head_ >= octets_.size())
            octets_.clear();
        else
            octets_.erase(0, head_);
        head_ = 0;
        if (octets_.capacity() > kIdleCapacity && octets_.size() < octets_.capacity() / 8)
            octets_.shrink_to_fit();
    }

private:
    static constexpr std::size_t kIdleCapacity = 256 * 1024;

    std::string octets_;
    std::size_t head_ = 0;
};

} // namespace xmp
