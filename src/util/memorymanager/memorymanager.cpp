/*
 * Places each block after the last one in a single heap arena, and closes gaps by sliding blocks
 * down. allocate() asks place() for room, which compacts, calls lowmemory(), compacts again and
 * finally grows, stopping once the block fits. New blocks join the list's end, so list order is
 * address order, which endofblocks() and compact() rely on.
 */
#include "util/memorymanager/memorymanager.h"

#include <cstdlib>
#include <cstring>

#include "util/memorymanager/poison.h"

namespace limner {
namespace {

constexpr u32 arenaalignment = 16;
constexpr u32 slack = arenaalignment - 1;  // the heap promises no alignment
constexpr u64 largestarena = std::min<u64>(UINT32_MAX, PTRDIFF_MAX - slack);
constexpr float growthfactor = 1.15f;

// `alignment` must be a power of two: offset 13 aligned to 8 is (13 + 7) & ~7 = 16.
constexpr u64 aligned(u64 offset, u32 alignment) { return (offset + alignment - 1) & ~u64{alignment - 1}; }

std::byte* arenain(void* storage) {
    // Skips 0 to 15 bytes: an address ending in 0x8 needs 8 more. `slack` pays for them.
    return static_cast<std::byte*>(storage) + (-reinterpret_cast<std::uintptr_t>(storage) & slack);
}

}  // namespace

memorymanager::memorymanager(u32 size) : arenasize(size) {
    for (int attempt = 0; attempt < 2 && !storage && size <= largestarena; ++attempt) {
        storage = std::calloc(std::size_t{size} + slack, 1);
    }
    if (!storage) fail<OutOfMemory>("native(MPA)");
    arena = arenain(storage);
    poison(arena, arenasize);
}

memorymanager::~memorymanager() { freearena(); }

memoryblock& memorymanager::allocate(u64 count, u32 elementsize, u32 alignment) {
    requirestate(arena, "The memory pool has been released");
    // Dividing avoids an overflow in the product, and ensures that it fits the cast to u32 below.
    if (count > largestarena / elementsize) fail<OutOfMemory>("native(MPR)");
    hold();
    const auto bytes = static_cast<u32>(count * elementsize);
    // An offset, not an address, because growing may move the arena.
    const u32 offset = place(bytes, alignment);

    auto* block = new memoryblock;
    block->manager = this;
    block->data = arena + offset;
    block->size = bytes;
    block->alignment = alignment;
    blocks.append(*block);
    allocatedbytes += bytes;
    unpoison(block->data, bytes);
    return *block;
}

void memorymanager::releaseall() {
    requireidle();
    freearena();
    blocksmoved();
}

u32 memorymanager::place(u32 bytes, u32 alignment) {
    const auto start = [&] { return aligned(endofblocks(), alignment); };
    const auto fits = [&] { return start() + bytes <= arenasize; };

    if (!fits()) compact();
    if (!fits()) lowmemory();
    // Blocks freed by lowmemory() may have left gaps, and grow() needs the blocks packed.
    if (!fits()) compact();
    if (!fits()) grow(start() + bytes);
    return static_cast<u32>(start());
}

u32 memorymanager::endofblocks() {
    return blocks.empty() ? 0 : static_cast<u32>(blocks.back().data - arena) + blocks.back().size;
}

void memorymanager::compact() {
    const u32 oldend = endofblocks();
    unpoison(arena, oldend);
    u32 cursor = 0;
    // In address order a block only moves down, over gaps, bytes already moved or its own, hence
    // memmove. With 12 bytes at 0, a 16-aligned block at 32 moves to 16.
    for (memoryblock& block : blocks) {
        cursor = static_cast<u32>(aligned(cursor, block.alignment));
        if (arena + cursor != block.data) {
            std::memmove(arena + cursor, block.data, block.size);
            block.moveto(arena + cursor);
        }
        cursor += block.size;
    }
    poison(arena + cursor, oldend - cursor);
    blocksmoved();
}

// Only straight after a compaction. All the steps are taken at once, so that a failure changes nothing.
void memorymanager::grow(u64 needed) {
    u64 newsize = arenasize;
    while (newsize < needed) {
        // The + 1 guarantees progress for small sizes: 5 * 1.15 is cut back to 5, so the next size
        // is 6.
        newsize = std::max(newsize + 1, static_cast<u64>(static_cast<double>(newsize) * growthfactor));
    }
    const u32 used = endofblocks();
    const std::ptrdiff_t oldpadding = arena - static_cast<std::byte*>(storage);
    void* grown = newsize <= largestarena ? std::realloc(storage, static_cast<std::size_t>(newsize) + slack) : nullptr;
    // A failed realloc leaves the old storage intact, so the arena and its handles stay valid.
    if (!grown) fail<OutOfMemory>("native(MPR)");

    storage = grown;
    arena = arenain(grown);
    arenasize = static_cast<u32>(newsize);
    const std::byte* contents = static_cast<std::byte*>(grown) + oldpadding;
    // realloc keeps the contents at the old padding, but the new address may need another: from 8
    // to 0, they slide down 8 bytes.
    if (contents != arena) std::memmove(arena, contents, used);
    poison(arena + used, arenasize - used);

    u32 cursor = 0;
    for (memoryblock& block : blocks) {
        // Repeats the sums of compact(), so it finds the offsets where the packed blocks already
        // lie.
        cursor = static_cast<u32>(aligned(cursor, block.alignment));
        block.moveto(arena + cursor);
        cursor += block.size;
    }
    blocksmoved();
}

void memorymanager::freearena() {
    while (!blocks.empty()) {
        memoryblock& block = blocks.front();
        // Shrinking needs the old address, so it precedes moveto(nullptr). Clearing the manager
        // then makes requirelive() raise for surviving handles. A second call finds no blocks and
        // frees null, which does nothing.
        block.shrink(0);
        block.moveto(nullptr);
        block.manager = nullptr;
        block.unlink();
    }
    std::free(storage);
    storage = arena = nullptr;
}

}  // namespace limner
