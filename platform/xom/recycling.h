// An allocator for the small records that every request makes and ends again: the open
// operations, their objects and the maps that find them. A thread keeps a few freed blocks of each
// size and hands them out before it asks the heap, so that a steady flow of requests allocates
// nothing, and memory still returns after a burst.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace xom {

#if defined(__SANITIZE_ADDRESS__)
#define XOM_RECYCLES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XOM_RECYCLES 0
#endif
#endif
#ifndef XOM_RECYCLES
#define XOM_RECYCLES 1
#endif

namespace recycling {

// AddressSanitizer must see the end of every block.
inline constexpr bool kRecycles = XOM_RECYCLES;
inline constexpr int kUsualSpares = 64;

struct Block {
    Block* next;
};

struct Spares {
    Block* first = nullptr;
    int room = 0;
    bool started = false;
};

// A thread's spare blocks of one size, at most `kMost` of them. They have no destructor, since
// blocks may end later than any that they could have: the permit frees them when the thread ends,
// and from then on blocks go straight back to the heap.
// The libraries are loaded with the program, so their few bytes of it are reached directly.
template <std::size_t kSize, int kMost>
[[gnu::tls_model("initial-exec")]] inline constinit thread_local Spares spares;

template <std::size_t kSize, int kMost>
struct Permit {
    Permit() { spares<kSize, kMost>.room = kRecycles ? kMost : 0; }
    ~Permit() {
        Spares& own = spares<kSize, kMost>;
        while (own.first)
            ::operator delete(std::exchange(own.first, own.first->next));
        own.room = 0;
    }
};

template <std::size_t kSize, int kMost = kUsualSpares>
void* take() {
    Spares& own = spares<kSize, kMost>;
    if (!std::exchange(own.started, true))
        thread_local const Permit<kSize, kMost> permit;
    if (!own.first)
        return ::operator new(kSize);
    ++own.room;
    return std::exchange(own.first, own.first->next);
}

template <std::size_t kSize, int kMost = kUsualSpares>
void give(void* block) {
    Spares& own = spares<kSize, kMost>;
    if (own.room == 0)
        return ::operator delete(block);
    --own.room;
    own.first = new (block) Block{own.first};
}

// Sizes share their spares in steps of the heap's alignment.
constexpr std::size_t sizeClassOf(std::size_t size) {
    constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    return (std::max(size, sizeof(Block)) + kStep - 1) / kStep * kStep;
}

} // namespace recycling

// For containers and allocate_shared: single elements are recycled, arrays come from the heap.
template <class T>
struct Recycling {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;
    static constexpr std::size_t kSize = recycling::sizeClassOf(sizeof(T));

    Recycling() = default;
    template <class Other>
    constexpr Recycling(const Recycling<Other>&) noexcept {} // NOLINT: converts like std::allocator

    T* allocate(std::size_t count) {
        if (count == 1)
            return static_cast<T*>(recycling::take<kSize>());
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count == 1)
            recycling::give<kSize>(block);
        else
            std::allocator<T>().deallocate(block, count);
    }

    template <class Other>
    bool operator==(const Recycling<Other>&) const noexcept {
        return true;
    }
};

// A base for a record made with new, one at a time: struct Walk : xom::Recycled<Walk> { ... };
template <class T>
struct Recycled {
    static void* operator new(std::size_t size) {
        return size == sizeof(T) ? Recycling<T>().allocate(1) : ::operator new(size);
    }
    static void operator delete(void* block, std::size_t size) {
        if (size == sizeof(T))
            Recycling<T>().deallocate(static_cast<T*>(block), 1);
        else
            ::operator delete(block);
    }
};

} // namespace xom
