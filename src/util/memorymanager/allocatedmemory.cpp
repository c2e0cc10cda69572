/*
 * Keeps blocks and handles in step: a moved block gives its new address to each handle in its
 * list, and a block that loses its last handle is deleted.
 */
#include "util/memorymanager/allocatedmemory.h"

#include "util/memorymanager/memorymanager.h"
#include "util/memorymanager/poison.h"

namespace limner {

u32 allocatedbytes = 0;

namespace {

// Its bytes need no work: the next compaction closes the gap.
void freeblock(memoryblock* block) {
    // Shrinking settles the byte count; deleting then unlinks the block from its manager's list.
    block->shrink(0);
    delete block;
}

}  // namespace

void memoryblock::moveto(std::byte* address) {
    data = address;
    for (blockhandle& handle : handles) handle.data = address;
}

void memoryblock::shrink(u32 newsize) {
    poison(data + newsize, size - newsize);
    allocatedbytes -= size - newsize;
    size = newsize;
}

void blockhandle::requirelive() const {
    if (!block) return;
    requirestate(block->manager, "The object's memory pool has been released");
    block->manager->hold();
}

void blockhandle::changeblock(memoryblock* other) {
    // Unlinking first makes an empty list mean that this was the last handle.
    unlink();
    if (block && block->handles.empty()) freeblock(block);
    block = other;
    data = other ? other->data : nullptr;
    if (other) other->handles.append(*this);
}

}  // namespace limner
