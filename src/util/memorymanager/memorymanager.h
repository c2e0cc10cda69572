// An allocator over one arena that compacts and grows. Blocks lie in the order in which they were allocated.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "bridge/nativeobject.h"
#include "util/list.h"
#include "util/memorymanager/allocatedmemory.h"

namespace limner {

class memorymanager : public nativeobject {
public:
    explicit memorymanager(u32 size);
    virtual ~memorymanager();
    memorymanager(const memorymanager&) = delete;
    memorymanager& operator=(const memorymanager&) = delete;

    // A block for `allochandle` to give its first handle. Its bytes are not cleared.
    memoryblock& allocate(u64 count, u32 elementsize, u32 alignment);

    // Frees the arena for good. The blocks live on, empty, until their handles let go of them.
    void releaseall();

    u32 capacity() const { return arenasize; }

protected:
    // The owner's chance to free blocks before the arena grows: once for each allocation.
    virtual void lowmemory() {}

    // After blocks have moved or been emptied.
    virtual void blocksmoved() {}

    void freearena();

private:
    // Offsets count from the arena's start, which is as aligned as any block.
    u32 place(u32 bytes, u32 alignment);
    u32 endofblocks();
    void compact();
    void grow(u64 needed);

    void* storage = nullptr;  // what the heap gave
    std::byte* arena = nullptr;
    u32 arenasize;
    list<memoryblock> blocks;
};

// May call back into Java, and may move every block of every pool.
template <class element>
memoryhandle<element> allochandle(memorymanager& manager, u64 count) {
    return memoryhandle<element>(manager.allocate(count, sizeof(element), alignof(element)));
}

template <class element>
memoryhandle<element> alloczeroed(memorymanager& manager, u64 count) {
    memoryhandle<element> handle = allochandle<element>(manager, count);
    std::fill_n(handledata(handle), count, element{});
    return handle;
}

// A copy in the pool of elements that lie outside it. A null Java array gives a handle without a block.
template <class element>
memoryhandle<element> copyarray(memorymanager& manager, std::span<const element> source) {
    if (!source.data()) return {};
    memoryhandle<element> handle = allochandle<element>(manager, source.size());
    std::copy(source.begin(), source.end(), handledata(handle));
    return handle;
}

}  // namespace limner
