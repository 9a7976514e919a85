#include "platform/xom/heap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::size_t kSlack = 64 * 1024; // For what the test's own work allocates meanwhile.

// A block that a way of allocating made without the count, and freed with it, would make the count
// drift: it must follow each of them, and come back when the block is freed.
TEST(Heap, EveryWayOfAllocatingIsCountedUntilTheBlockIsFreed) {
    const struct {
        const char* what;
        std::function<void*()> make;
        std::function<void(void*)> free = std::free;
    } cases[] = {
        {"malloc", [] { return std::malloc(kMegabyte); }},
        {"calloc", [] { return std::calloc(kMegabyte / 16, 16); }},
        {"realloc", [] { return std::realloc(std::malloc(16), kMegabyte); }},
        {"realloc that shrinks",
         [] { return std::realloc(std::malloc(3 * kMegabyte), kMegabyte); }},
        {"aligned_alloc", [] { return aligned_alloc(4096, kMegabyte); }},
        {"posix_memalign",
         [] {
             void* block = nullptr;
             return posix_memalign(&block, 64, kMegabyte) == 0 ? block : nullptr;
         }},
        {"strdup", [] { return static_cast<void*>(strdup(std::string(kMegabyte, 'x').c_str())); }},
        {"new", [] { return static_cast<void*>(new char[kMegabyte]); },
         [](void* block) { delete[] static_cast<char*>(block); }},
    };
    for (const auto& each : cases) {
        const std::size_t before = xom::heap::held();
        void* const block = each.make();
        ASSERT_NE(block, nullptr) << each.what;
        EXPECT_GE(xom::heap::held(), before + kMegabyte) << each.what;
        EXPECT_LT(xom::heap::held(), before + 2 * kMegabyte) << each.what;
        each.free(block);
        EXPECT_LE(xom::heap::held(), before + kSlack) << each.what;
        EXPECT_GE(xom::heap::held() + kSlack, before) << each.what;
    }
}

} // namespace
