/*
 * Tests the manager through its handles: sharing and shrinking blocks, compaction, the low-memory
 * warning, growth, refusal and release. `allocatedbytes` belongs to no one manager, so the exact
 * sums expected here need every earlier handle to have let go of its block. The small tests work
 * out byte layouts by hand, and the last one checks the contents of many blocks over a long random
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "support/raised.h"
#include "support/random.h"
#include "util/memorymanager/memorymanager.h"

namespace limner {
namespace {

// The count goes up before the hook runs, so a warning is counted even if the hook itself
// allocates and brings on another.
struct watchedmanager : memorymanager {
    using memorymanager::memorymanager;

    void lowmemory() override {
        ++warnings;
        if (onlowmemory) onlowmemory();
    }

    int warnings = 0;
    std::function<void()> onlowmemory;
};

TEST(memoryhandles, a_block_lives_as_long_as_its_last_handle) {
    memorymanager manager(100);
    auto first = allochandle<u32>(manager, 5);
    auto second = first;
    // Assigning a handle to itself must not free the block or lose count of its handles.
    second = std::as_const(second);
    // The shrinking shows through the other handle too: 3 elements of 4 bytes leave the 12 bytes
    // expected below.
    shrinkhandle(first, 3);
    releasehandle(first);
    EXPECT_FALSE(first);
    EXPECT_EQ(handlecount(second), 3u);
    EXPECT_EQ(allocatedbytes, 12u);
    const std::string refused = raised([&] { shrinkhandle(second, 4); });
    EXPECT_TRUE(refused.starts_with("RuntimeException: newlength<=length (util/memorymanager/allocatedmemory.h:"))
        << refused;
    // `first` is empty by now, so this assignment drops the last handle and the block with it.
    second = first;
    EXPECT_EQ(allocatedbytes, 0u);
}

TEST(memorymanager, compacts_then_warns_once_then_grows) {
    watchedmanager manager(48);
    const auto first = allochandle<u8>(manager, 3);
    auto second = allochandle<u8>(manager, 29);
    auto third = allochandle<u32>(manager, 4);
    releasehandle(second);

    // The 48 bytes were full: 3 + 29 + 16. Without `second` the free bytes suffice only once
    // joined: `third` moves down to offset 4, the first multiple of 4 after 3 bytes, and ends at
    // 20, where 28 more bytes reach exactly 48.
    const auto fourth = allochandle<u32>(manager, 7);
    EXPECT_EQ(static_cast<void*>(handledata(third)), handledata(first) + 4);
    EXPECT_EQ(handledata(fourth), handledata(third) + 4);
    EXPECT_EQ(manager.warnings, 0);

    // Compaction alone can't help now. The hook gives up 16 bytes during the warning, just what
    // `fifth` needs, so the capacity stays.
    manager.onlowmemory = [&] { releasehandle(third); };
    const auto fifth = allochandle<u32>(manager, 4);
    EXPECT_EQ(manager.capacity(), 48u);

    // The hook has nothing left to release, as `third` is already empty. The blocks end at 48 and
    // 20 more bytes need 68, so 63 is still too small and 72 is enough.
    const auto sixth = allochandle<u8>(manager, 20);
    EXPECT_EQ(manager.capacity(), 72u);  // by way of 55 and 63
    EXPECT_EQ(manager.warnings, 2);
}

TEST(memorymanager, grows_by_a_little_less_than_15_percent_and_at_least_a_byte) {
    // The second request is one byte more than the first step gives, so it takes two steps. From
    // 0, 15 percent rounds down to nothing, and the capacity climbs a byte at a time to 5.
    constexpr struct {
        u32 size, request, grown;
    } cases[] = {{1'000'000, 1'000'001, 1'149'999}, {1'000'000, 1'150'000, 1'322'498}, {100, 101, 114}, {0, 5, 5}};
    for (const auto& c : cases) {
        memorymanager manager(c.size);
        allochandle<u8>(manager, c.request);
        EXPECT_EQ(manager.capacity(), c.grown);
    }
}

TEST(memorymanager, refuses_more_than_32_bits_and_stays_as_it_was) {
    memorymanager manager(16);
    const auto kept = alloczeroed<u32>(manager, 4);
    // 2^30 elements of 4 bytes are 2^32 bytes, one more than 32 bits can hold. The next request
    // fits by itself, but not on top of the 16 bytes in use.
    EXPECT_EQ(raised([&] { allochandle<u32>(manager, u64{1} << 30); }), "OutOfMemoryError: native(MPR)");
    EXPECT_EQ(raised([&] { allochandle<u8>(manager, 0xfffffff8); }), "OutOfMemoryError: native(MPR)");
    EXPECT_EQ(manager.capacity(), 16u);
    EXPECT_EQ(allocatedbytes, 16u);
}

TEST(memorymanager, handles_outlive_a_released_or_destroyed_manager) {
    memoryhandle<u32> ofdestroyed;
    {
        memorymanager destroyed(64);
        ofdestroyed = allochandle<u32>(destroyed, 4);
    }
    memorymanager released(64);
    const auto ofreleased = allochandle<u32>(released, 4);
    released.releaseall();

    EXPECT_EQ(allocatedbytes, 0u);
    for (const auto& handle : {ofdestroyed, ofreleased}) {
        EXPECT_EQ(handledata(handle), nullptr);
        EXPECT_EQ(handlecount(handle), 0u);
        EXPECT_TRUE(raised([&] { requirelive(handle); }).starts_with("IllegalStateException"));
    }
    // Even an allocation of no bytes is refused after `releaseall`.
    EXPECT_TRUE(raised([&] { allochandle<u8>(released, 0); }).starts_with("IllegalStateException"));
}

// Some blocks, each filled with a byte of its own.
template <class element>
struct markedblocks {
    // Allocating may run the low-memory hook, which changes these same blocks. The slot is
    // therefore picked and filled only afterwards, and its former block is held until then.
    void replaceone(memorymanager& manager, randomsource& random) {
        const u32 count = random.between(0, 40);
        const auto made = allochandle<element>(manager, count);
        const i32 i = random.between(0, 49);
        blocks[i] = {made, count, static_cast<std::byte>(random.bits())};
        std::ranges::fill(std::as_writable_bytes(made.elements()), blocks[i].mark);
    }

    void releaseone(randomsource& random) { blocks[random.between(0, 49)] = {}; }

    // A block that was moved wrongly or overlapped by another shows as a byte that differs from
    // its mark. Empty slots add nothing to the total, which the caller holds against
    // `allocatedbytes`.
    u32 check() const {
        u32 total = 0;
        for (const auto& [handle, count, mark] : blocks) {
            const auto bytes = std::as_bytes(handle.elements());
            EXPECT_EQ(std::ranges::count(bytes, mark), std::ptrdiff_t(count * sizeof(element)));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(element), 0u);
            total += count * sizeof(element);
        }
        return total;
    }

    struct {
        memoryhandle<element> handle;
        u32 count = 0;
        std::byte mark{};
    } blocks[50];
};

TEST(memorymanager, data_survives_a_long_random_run_with_a_meddling_callback) {
    struct alignas(16) quad {
        u32 lanes[4];
    };
    randomsource random(1);
    watchedmanager manager(0);
    markedblocks<u8> small;
    markedblocks<quad> large;
    // The hook releases and sometimes allocates while an allocation is under way. It draws from
    // the same random source, so the run's course also depends on when the manager warns.
    manager.onlowmemory = [&] {
        large.releaseone(random);
        if (random.onein(3)) small.replaceone(manager, random);
    };
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        small.replaceone(manager, random);
        large.replaceone(manager, random);
        if (random.onein(4)) small.releaseone(random);
        EXPECT_EQ(allocatedbytes, small.check() + large.check());
    }
    // Makes sure that the run was tight enough for the hook to have had its say.
    EXPECT_GT(manager.warnings, 10);
}

}  // namespace
}  // namespace limner
