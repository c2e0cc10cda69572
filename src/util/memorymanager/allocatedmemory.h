// Handles to pool memory. Copies of a handle share its block, which is freed with the last of them.
//
// Blocks move whenever anything allocates, and any callback into Java may allocate. The manager then rewrites every
// handle, so indexing a handle is always right, but a pointer, span or reference taken from it before is not.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "bridge/exceptions.h"
#include "util/list.h"
#include "util/types.h"

namespace limner {

class memorymanager;
class blockhandle;

// The sizes of all live blocks of all managers, modulo 2^32.
extern u32 allocatedbytes;

struct memoryblock : listlink<memoryblock> {
    memorymanager* manager = nullptr;  // null once the arena has been released; the block is then empty
    std::byte* data = nullptr;
    u32 size = 0;
    u32 alignment = 1;
    list<blockhandle> handles;

    void moveto(std::byte* address);
    void shrink(u32 newsize);
};

// A handle without its element type.
class blockhandle : public listlink<blockhandle> {
public:
    blockhandle() = default;
    explicit blockhandle(memoryblock& held) { shareblock(&held); }
    blockhandle(const blockhandle& other) noexcept : blockhandle() { shareblock(other.block); }
    ~blockhandle() { shareblock(nullptr); }

    blockhandle& operator=(const blockhandle& other) noexcept {  // NOLINT(*-self-assignment): shareblock sees to it
        shareblock(other.block);
        return *this;
    }

    // Whether it has a block, even one of no elements.
    explicit operator bool() const { return block != nullptr; }

    bool sharesblockwith(const blockhandle& other) const { return block && block == other.block; }

    friend void releasehandle(blockhandle& handle) { handle.shareblock(nullptr); }

    // Raises IllegalStateException if the block's pool has been released or destroyed; else holds the pool, so that
    // no callback can do that before the current native returns. A handle without a block passes.
    void requirelive() const;

protected:
    std::byte* data = nullptr;
    memoryblock* block = nullptr;

private:
    friend memoryblock;

    void shareblock(memoryblock* other) {
        if (other != block) changeblock(other);
    }
    void changeblock(memoryblock* other);
};

template <class element>
class memoryhandle : public blockhandle {
    static_assert(std::is_trivially_copyable_v<element> && alignof(element) <= 16);

public:
    using blockhandle::blockhandle;

    friend element* handledata(const memoryhandle& handle) { return reinterpret_cast<element*>(handle.data); }
    friend u32 handlecount(const memoryhandle& handle) {
        return handle.block ? handle.block->size / sizeof(element) : 0;
    }

    std::span<element> elements() const { return {handledata(*this), handlecount(*this)}; }
    element& operator[](std::size_t index) const { return elements()[index]; }

    // Gives the block's tail back, for every handle of the block.
    friend void shrinkhandle(memoryhandle& handle, u32 newlength) {
        ensure(handle.block && newlength <= handlecount(handle), "newlength<=length");
        handle.block->shrink(newlength * sizeof(element));
    }
};

template <class element>
using handlearray = std::vector<memoryhandle<element>>;

// Every native checks, once, the memory of the objects that it is about to use.
void requirelive(const std::derived_from<blockhandle> auto&... handles) { (handles.requirelive(), ...); }

}  // namespace limner
