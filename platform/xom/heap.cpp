#include "platform/xom/heap.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define XOM_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XOM_SANITIZED 1
#endif
#endif

#ifdef XOM_SANITIZED
// The sanitizer's count of what it has allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace xom::heap {

namespace {

// Signed: a block that the C library allocated before the count began may be freed after.
[[maybe_unused]] std::atomic<std::int64_t> allocated{0}; // Unread under the sanitizers.

std::size_t highest = 0; // Since memory was last given back.

// The allocator hands freed memory back to the system by itself only from the top of its heap.
constexpr std::size_t kGiveBackAfter = 8 * 1024 * 1024;
constexpr std::size_t kGiveBackWhenIdle = 64 * 1024;

} // namespace

std::size_t held() {
#ifdef XOM_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    return static_cast<std::size_t>(
        std::max<std::int64_t>(0, allocated.load(std::memory_order_relaxed)));
#endif
}

void giveBack(bool idle) {
    const std::size_t now = held();
    if (now >= highest) {
        highest = now;
        return;
    }
    if (highest - now < (idle ? kGiveBackWhenIdle : kGiveBackAfter))
        return;
    malloc_trim(0);
    highest = now;
}

} // namespace xom::heap

#ifndef XOM_SANITIZED

// The C library's allocator, under the names by which it may be reached past ours.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* block);
}

namespace {

// A block is counted by its usable size, the same when it is made and when it is freed.
std::int64_t sizeOf(void* block) {
    return static_cast<std::int64_t>(malloc_usable_size(block));
}

void* counted(void* block) {
    if (block)
        xom::heap::allocated.fetch_add(sizeOf(block), std::memory_order_relaxed);
    return block;
}

void uncount(void* block) {
    if (block)
        xom::heap::allocated.fetch_sub(sizeOf(block), std::memory_order_relaxed);
}

// A great block, such as a unit of many segments or a slice's replies, is mapped on its own and
// goes back to the system as it is freed. Left to itself, the allocator would raise that bound past
// each great block freed, keep the next ones in its heap, and give them back only when trimmed: a
// trim of megabytes that keeps every manager waiting. The top of the heap is given back past twice
// that bound, as the allocator's own rule would have it there.
[[gnu::constructor]] void mapGreatBlocksAlone() {
    constexpr int kGreatBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kGreatBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kGreatBlock);
}

bool isAlignment(std::size_t alignment) {
    return alignment != 0 && (alignment & (alignment - 1)) == 0;
}

} // namespace

// Every one of the C library's allocation functions is replaced, or a block could be counted
// by one and not by another.
extern "C" {

[[gnu::visibility("default")]] void* malloc(std::size_t size) {
    return counted(__libc_malloc(size));
}

[[gnu::visibility("default")]] void* calloc(std::size_t count, std::size_t size) {
    return counted(__libc_calloc(count, size));
}

[[gnu::visibility("default")]] void* realloc(void* block, std::size_t size) {
    const std::int64_t before = block ? sizeOf(block) : 0;
    void* const moved = __libc_realloc(block, size);
    if (moved || size == 0) // A size of 0 frees the block.
        xom::heap::allocated.fetch_add((moved ? sizeOf(moved) : 0) - before,
                                       std::memory_order_relaxed);
    return moved;
}

[[gnu::visibility("default")]] void* reallocarray(void* block, std::size_t count,
                                                  std::size_t size) {
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

[[gnu::visibility("default")]] void free(void* block) {
    uncount(block);
    return __libc_free(block);
}

[[gnu::visibility("default")]] void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}

[[gnu::visibility("default")]] void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}

[[gnu::visibility("default")]] int posix_memalign(void** block, std::size_t alignment,
                                                  std::size_t size) {
    if (!isAlignment(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    void* const made = counted(__libc_memalign(alignment, size));
    if (!made)
        return ENOMEM;
    *block = made;
    return 0;
}

[[gnu::visibility("default")]] void* valloc(std::size_t size) {
    return counted(__libc_valloc(size));
}

[[gnu::visibility("default")]] void* pvalloc(std::size_t size) {
    return counted(__libc_pvalloc(size));
}

} // extern "C"

#endif
