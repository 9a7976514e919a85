#include "kordelix/pointer_list.h"

#include <memory>
#include <utility>

namespace {

// Under AddressSanitizer each cell is an allocation of its own, so that a stale cursor is caught.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kRecycleCells = false;
#else
constexpr bool kRecycleCells = true;
#endif

constexpr std::size_t kCellsPerBlock = 85;

union Cell {
    Cell* nextFree;
    std::byte contents[KdContainerC::kCellSize];
};

// Blocks are never given back. The link keeps them reachable.
struct Block {
    Block* older;
    Cell cells[kCellsPerBlock];
};

Block* newestBlock = nullptr;
Cell* freeStack = nullptr;

} // namespace

void KdContainerC::allocateBlocks() {
    Block* block = std::make_unique<Block>().release();
    block->older = std::exchange(newestBlock, block);
    for (std::size_t index = kCellsPerBlock; index-- > 0;)
        returnCell(&block->cells[index]);
}

void* KdContainerC::takeCell() {
    if (!kRecycleCells)
        return std::allocator<Cell>().allocate(1);
    if (!freeStack)
        allocateBlocks();
    return std::exchange(freeStack, freeStack->nextFree);
}

void KdContainerC::returnCell(void* cell) {
    if (!kRecycleCells)
        return std::allocator<Cell>().deallocate(static_cast<Cell*>(cell), 1);
    freeStack = std::construct_at(static_cast<Cell*>(cell), Cell{freeStack});
}
