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

std::atomic<std::size_t> baseline{0};
std::atomic<std::size_t> trafficLimit{0};
std::atomic<std::size_t> storeLimit{0};
std::atomic<std::size_t> peers{0};
std::atomic<std::size_t> decodedOctets{0};
std::size_t highest = 0; // Since memory was last given back.

// The allocator hands freed memory back to the system by itself only from the top of its heap.
constexpr std::size_t kGiveBackAfter = 8 * 1024 * 1024;
constexpr std::size_t kGiveBackWhenIdle = 64 * 1024;

std::size_t load(const std::atomic<std::size_t>& value) {
    return value.load(std::memory_order_relaxed);
}

} // namespace

std::size_t held() {
#ifdef XOM_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    return static_cast<std::size_t>(
        std::max<std::int64_t>(0, allocated.load(std::memory_order_relaxed)));
#endif
}

void setBudgets(std::size_t traffic, std::size_t store) {
    baseline = held();
    trafficLimit = traffic;
    storeLimit = store;
}

std::size_t used() {
    const std::size_t now = held();
    const std::size_t base = load(baseline);
    return now < base ? 0 : now - base;
}

void setPeersHeld(std::size_t octets) {
    peers.store(octets, std::memory_order_relaxed);
}

void addDecoded(std::size_t octets) {
    decodedOctets.fetch_add(octets, std::memory_order_relaxed);
}

void removeDecoded(std::size_t octets) {
    decodedOctets.fetch_sub(octets, std::memory_order_relaxed);
}

std::size_t decoded() {
    return load(decodedOctets);
}

bool mayDecode(std::size_t taking) {
    const std::size_t limit = load(trafficLimit);
    return limit == 0 || load(peers) + load(decodedOctets) + taking <= limit;
}

bool mayStore() {
    const std::size_t limit = load(storeLimit);
    if (limit == 0)
        return true;
    const std::size_t passing = load(peers) + load(decodedOctets);
    const std::size_t now = used();
    return now <= passing || now - passing <= limit;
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

// A block is counted by the size of the allocator's chunk, which the word in front of it holds
// with three flags in its low bits: the same when it is made and when it is freed, and cheaper to
// read than malloc_usable_size, on a path that every allocation takes.
std::int64_t sizeOf(void* block) {
    constexpr std::uint64_t kFlags = 7;
    return static_cast<std::int64_t>(static_cast<const std::uint64_t*>(block)[-1] & ~kFlags);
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
