// A stack that keeps its values in blocks of a fixed size and never moves them: it grows at a
// million values as cheaply as at ten, where a vector would copy them all, and is indexed at the
// cost of a shift. A block beyond the next is given back as the stack shrinks.
#pragma once

#include "platform/xom/recycling.h"

#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace quaro {

template <class T, std::size_t kBlockSize = 512>
class BlockStack {
    static_assert(std::has_single_bit(kBlockSize));

public:
    BlockStack() = default;
    BlockStack(BlockStack&& other) noexcept
        : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
    BlockStack& operator=(BlockStack&&) = delete;
    ~BlockStack() {
        while (size_ != 0)
            pop_back();
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t position) {
        return *std::launder(reinterpret_cast<T*>(blocks_[position / kBlockSize]->values) +
                             position % kBlockSize);
    }
    const T& operator[](std::size_t position) const {
        return *std::launder(reinterpret_cast<const T*>(blocks_[position / kBlockSize]->values) +
                             position % kBlockSize);
    }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    template <class... Arguments>
    void emplace_back(Arguments&&... arguments) {
        if (size_ == blocks_.size() * kBlockSize) {
            auto block = std::unique_ptr<Block>(new Block);
            blocks_.push_back(std::move(block));
        }
        new (&(*this)[size_]) T(std::forward<Arguments>(arguments)...);
        ++size_;
    }

    void pop_back() {
        (*this)[--size_].~T();
        if (size_ % kBlockSize == 0 && blocks_.size() > size_ / kBlockSize + 1)
            blocks_.pop_back();
    }

private:
    // A steady flow of small stacks takes its blocks from those that others gave back.
    struct Block : xom::Recycled<Block> {
        alignas(T) std::byte values[kBlockSize * sizeof(T)];
    };

    std::vector<std::unique_ptr<Block>> blocks_;
    std::size_t size_ = 0;
};

} // namespace quaro
