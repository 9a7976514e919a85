// The allocation helpers of the pools, and the memory hooks of the codec.
#include "usr_caAsnBuf.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::size_t wholeWords(std::size_t size) {
    constexpr std::size_t kWord = alignof(void*);
    // With 8-byte words 13 becomes 16. Near the top of size_t the sum wraps to a small number; max
    // then keeps the huge size, so the allocation fails instead of coming out short.
    return std::max(size, (size + kWord - 1) / kWord * kWord);
}

} // namespace

void* asn_getmem(size_t size) {
    return std::malloc(wholeWords(size));
}

void* asn_gtzmem(size_t size) {
    return std::calloc(1, wholeWords(size));
}

void asn_relmem(void* memory) {
    std::free(memory);
}

void asn_copy(const void* source, void* target, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        static_cast<char*>(target)[i] = static_cast<const char*>(source)[i];
}

// Gives 0 for success and 1 for failure; a negative size fails without reaching calloc, where it
// would turn into a huge one.
int asn_allocmem(void** memory, int32_t size) {
    *memory = size < 0 ? nullptr : std::calloc(1, size);
    return *memory ? 0 : 1;
}

int asn_freemem(void** memory, int32_t) {
    std::free(*memory);
    *memory = nullptr;
    return 0;
}

int asn_freedata(void* data, int32_t) {
    std::free(data);
    return 0;
}

// Frees only the data; the descriptor stays with its pool.
void asn_vor_rtvbuf(Asn_memory* descriptor) {
    asn_freedata(descriptor->data, descriptor->tag);
}
