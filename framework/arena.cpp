/*
 * Hands out memory for model objects from large blocks and takes it all back at once. allocate()
 * moves a pointer through the newest block, destroyOnReset() links the objects whose destructors
 * have to run, and reset() runs those and then drops the blocks.
 */
#include "kordelix/arena.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

// Kept in the arena itself, newest first.
struct Finaliser {
    const Finaliser* older;
    void* object;
    void (*destroy)(void*);
};

struct Arena {
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    void* free = nullptr;
    std::size_t room = 0;
    const Finaliser* newest = nullptr;
    bool releasing = false;
};

// Never destroyed: tearing a large model down at exit would only cost time.
constinit union Storage {
    constexpr Storage() : arena() {}
    ~Storage() {}
    Arena arena;
} storage;

} // namespace

void* KdModelArena::allocate(std::size_t size, std::size_t alignment) {
    Arena& arena = storage.arena;
    if (!std::align(alignment, size, arena.free, arena.room)) {
        // The rest of the old block is given up, and a request above 64 KiB gets a block of its
        // own size.
        arena.room = std::max(size, kBlockSize);
        arena.blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(arena.room));
        arena.free = arena.blocks.back().get();
    }
    arena.room -= size;
    return std::exchange(arena.free, static_cast<std::byte*>(arena.free) + size);
}

void KdModelArena::destroyOnReset(void* object, void (*destroy)(void*)) {
    storage.arena.newest = kdNew<Finaliser>(Finaliser{storage.arena.newest, object, destroy});
}

void KdModelArena::reset() {
    Arena& arena = storage.arena;
    arena.releasing = true;
    while (const Finaliser* finaliser = arena.newest) {
        // Unlinked before it runs, so that a finaliser added by a destructor is run next.
        arena.newest = finaliser->older;
        finaliser->destroy(finaliser->object);
    }
    // Also ends releasing. The finalisers lie in these blocks, so this has to come last.
    arena = {};
}

bool KdModelArena::releasing() {
    return storage.arena.releasing;
}
