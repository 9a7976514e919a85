// The segments of a unit that has not come whole: one string of octets, which grows as they come.
// It grows in place as far as the allocator can, so that a great unit costs each segment about its
// own octets: no step copies all that came before, nor makes fresh memory of it.
#pragma once

#include "platform/ber/tag.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace xmp {

class Reassembly {
public:
    Reassembly() = default;
    Reassembly(Reassembly&& other) noexcept
        : octets_(std::exchange(other.octets_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    Reassembly& operator=(Reassembly&& other) noexcept {
        std::swap(octets_, other.octets_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~Reassembly() { std::free(octets_); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }

    // Valid until the next append or release.
    ber::Bytes bytes() const { return {octets_, size_}; }

    // Keeps the memory for the next unit.
    void clear() { size_ = 0; }

    void release() {
        std::free(std::exchange(octets_, nullptr));
        size_ = capacity_ = 0;
    }

    // Throws std::bad_alloc when the memory cannot be had.
    void append(ber::Bytes more) {
        if (more.size() > capacity_ - size_)
            grow(size_ + more.size());
        std::memcpy(octets_ + size_, more.data(), more.size());
        size_ += more.size();
    }

private:
    static constexpr std::size_t kLeast = 4096;

    void grow(std::size_t needed) {
        std::size_t capacity = std::max({needed, 2 * capacity_, kLeast});
        void* const grown = std::realloc(octets_, capacity);
        if (!grown)
            throw std::bad_alloc();
        octets_ = static_cast<char*>(grown);
        capacity_ = capacity;
    }

    char* octets_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace xmp
