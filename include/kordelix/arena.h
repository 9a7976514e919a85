// The model's arena: objects that many others point to, and that live as long as the model.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

class KdModelArena {
public:
    // Destroys every object, newest first, and then frees the memory. A program that loads one
    // model need not call it.
    static void reset();

    // True during reset(), when a destructor must leave other model objects alone.
    static bool releasing();

    // The two halves of kdNew.
    static void* allocate(std::size_t size, std::size_t alignment);
    static void destroyOnReset(void* object, void (*destroy)(void*));
};

// A new object that the arena owns. Never delete it.
template <class T, class... Args>
T* kdNew(Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    T* object =
        ::new (KdModelArena::allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    if constexpr (!std::is_trivially_destructible_v<T>)
        KdModelArena::destroyOnReset(object, [](void* each) { static_cast<T*>(each)->~T(); });
    return object;
}

// The model's one T, made at first use and gone after a reset. State that would otherwise be
// static belongs here, so that one process can load one model after another.
template <class T>
T& kdModelState() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        T* made = ::new (KdModelArena::allocate(sizeof(T), alignof(T))) T();
        KdModelArena::destroyOnReset(made, [](void* each) {
            static_cast<T*>(each)->~T();
            instance = nullptr;
        });
        instance = made;
    }
    return *instance;
}
