// A vector of plain values whose first few lie within it: the names and lists that a request
// makes for a moment are short, and need no allocation then.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace quaro {

template <class T, std::size_t kLocal>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && kLocal > 0);

public:
    InlineVector() = default;
    InlineVector(const InlineVector& other) { append(other.data(), other.size()); }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            clear();
            append(other.data(), other.size());
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other)
            take(other);
        return *this;
    }
    ~InlineVector() = default;

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](std::size_t position) { return data_[position]; }
    const T& operator[](std::size_t position) const { return data_[position]; }
    T& back() { return data_[size_ - 1]; }

    void reserve(std::size_t count) {
        if (count <= capacity_)
            return;
        const std::size_t capacity = std::max(count, 2 * capacity_);
        auto larger = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy_n(data_, size_, larger.get());
        heap_ = std::move(larger);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    // New values are left as they come; the caller writes them.
    void resizeForOverwrite(std::size_t count) {
        reserve(count);
        size_ = count;
    }

    void clear() { size_ = 0; }
    void push_back(const T& value) {
        reserve(size_ + 1);
        data_[size_++] = value;
    }
    void pop_back() { --size_; }
    void erase(T* first, T* last) {
        std::copy(last, end(), first);
        size_ -= static_cast<std::size_t>(last - first);
    }
    void append(const T* values, std::size_t count) {
        reserve(size_ + count);
        std::copy_n(values, count, data_ + size_);
        size_ += count;
    }

private:
    void take(InlineVector& other) {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            data_ = std::exchange(other.data_, other.local_);
            capacity_ = std::exchange(other.capacity_, kLocal);
        } else {
            heap_.reset();
            data_ = local_;
            capacity_ = kLocal;
            std::copy_n(other.local_, other.size_, local_);
        }
        size_ = std::exchange(other.size_, 0);
    }

    std::unique_ptr<T[]> heap_;
    T* data_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = kLocal;
    T local_[kLocal];
};

} // namespace quaro
