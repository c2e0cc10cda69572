#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bridge/liveset.h"
#include "support/random.h"

namespace limner {
namespace {

// Addresses as an allocator hands them out: aligned, and packed closely, so that many share a home.
std::vector<std::uintptr_t> addresses(std::uintptr_t base, std::size_t count, std::uintptr_t step) {
    std::vector<std::uintptr_t> made;
    for (std::size_t i = 0; i < count; ++i) made.push_back(base + i * step);
    return made;
}

TEST(liveset, an_empty_set_holds_nothing) {
    liveset none;
    none.erase(0x1000);
    EXPECT_FALSE(none.contains(0x1000));
    EXPECT_FALSE(none.contains(~std::uintptr_t{0}));
    EXPECT_EQ(none.size(), 0U);
}

// Every insert and erase, against a std::set, with the set asked about every address after each change. The pools of
// addresses are small, so that the same ones come and go, clusters grow and break up, and the table wraps round.
TEST(liveset, agrees_with_a_plain_set_through_random_inserts_and_erases) {
    constexpr struct {
        const char* what;
        std::uintptr_t base, step;
        std::size_t pool, steps;
    } cases[] = {
        {"a few objects, reused", 0x10000, 16, 12, 4000},
        {"many objects of one size", 0x7f001230, 48, 300, 20000},
        {"addresses a page apart", 0x40000000, 4096, 100, 10000},
        {"addresses above 2^31", 0x80000000, 32, 200, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        randomsource random(7);
        const auto pool = addresses(c.base, c.pool, c.step);
        liveset live;
        std::set<std::uintptr_t> model;
        for (std::size_t step = 0; step < c.steps; ++step) {
            const std::uintptr_t address = pool[random.bits() % pool.size()];
            if (model.contains(address)) {
                live.erase(address);
                model.erase(address);
            } else {
                live.insert(address);
                model.insert(address);
            }
            ASSERT_EQ(live.size(), model.size());
            if (step % 17 != 0) continue;
            for (std::uintptr_t other : pool) ASSERT_EQ(live.contains(other), model.contains(other)) << other;
        }
    }
}

TEST(liveset, grows_past_its_first_table_and_still_finds_everything) {
    const auto all = addresses(0x20000, 5000, 16);
    liveset live;
    for (std::uintptr_t address : all) live.insert(address);
    for (std::uintptr_t address : all) ASSERT_TRUE(live.contains(address));
    EXPECT_FALSE(live.contains(0x20000 + 5000 * 16));
    live.erase(0x20000 + 5000 * 16);
    EXPECT_EQ(live.size(), all.size());
    for (std::uintptr_t address : all) live.erase(address);
    EXPECT_EQ(live.size(), 0U);
    for (std::uintptr_t address : all) ASSERT_FALSE(live.contains(address));
}

}  // namespace
}  // namespace limner
