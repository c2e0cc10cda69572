/*
 * Exercises the texture cache through a fake client that loads or defines textures when the cache
 * asks for them, and records each request. The tests compare that record with the requests a
 * correct cache would make, which shows what was kept, evicted or replaced. Others check scrolling
 * by time and compare the filtered texels with a plain reference filter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "context/texturecache.h"
#include "support/random.h"
#include "support/stage.h"

namespace limner {
namespace {

// A cache whose client supplies every texture below 1000, marked with its id, and notes what it was asked for.
class texturecachetest : public testing::Test {
protected:
    texturecachetest() {
        // Returns true even for an id that it loads nothing for, whereas the properties callback
        // defines every id but returns false from 1000 up. The cache must reject both.
        s.client.onpixels = [&](u16 id) {
            asked.push_back(id);
            if (id < 1000) cache.loadtexture(id, {.speedu = 3, .speedv = -1, .mapcolour = id}, source);
            return true;
        };
        s.client.onproperties = [&](u16 id) {
            asked.push_back(-id);
            cache.definetexture(id, {.mapcolour = id});
            return id < 1000;
        };
    }

    stage s{1, 1, true};
    // Refers into the stage, so it has to be declared after it.
    texturecache& cache = *s.context.textures;
    std::vector<u32> source = std::vector<u32>(128 * 128);
    std::vector<int> asked;  // negative for properties alone
};

TEST_F(texturecachetest, asks_once_and_believes_only_a_true_answer_that_came_with_a_texture) {
    EXPECT_EQ(cache.lookup(notexture), nullptr);
    EXPECT_EQ(cache.lookupsecondary(notexture), nullptr);
    EXPECT_EQ(cache.lookup(1000), nullptr);
    EXPECT_EQ(cache.lookupsecondary(1000), nullptr);
    EXPECT_EQ(cache.lookupsecondary(7)->mapcolour, 7);
    EXPECT_EQ(cache.lookupsecondary(7)->speedu, 0);
    const textureslot* slot = cache.lookup(7);
    EXPECT_EQ(cache.lookupsecondary(7), &slot->info);
    // Neither call with `notexture` asks the client. The last secondary lookup of 7 adds no
    // request either, as the loaded slot's own info answers it.
    EXPECT_EQ(asked, (std::vector{1000, -1000, -7, 7}));
}

TEST_F(texturecachetest, evicts_the_least_recently_used_of_200) {
    // The offset of 500 keeps the two kinds of lookup on separate ids, so that each fills its own
    // 200 places.
    for (u16 id = 1; id <= 200; ++id) cache.lookup(id), cache.lookupsecondary(id + 500);
    asked.clear();
    // Looking up 1 first makes 2 the oldest, so 201 evicts 2. Then 1 and 3 are still there, and 2
    // has to be asked for again.
    for (const u16 id : {1, 201, 1, 3, 2}) {
        EXPECT_EQ(cache.lookup(id)->info.mapcolour, id);
        EXPECT_EQ(cache.lookupsecondary(id + 500)->mapcolour, id + 500);
    }
    EXPECT_EQ(asked, (std::vector{201, -701, 2, -502}));
}

TEST_F(texturecachetest, a_second_load_without_a_lookup_replaces_the_first) {
    cache.loadtexture(1, {}, source);
    cache.loadtexture(2, {}, source);
    // One load can wait at a time: 2 is found without asking, but 1 was overwritten and is
    // requested.
    cache.lookup(2), cache.lookup(1);
    EXPECT_EQ(asked, std::vector{1});
}

TEST_F(texturecachetest, scrolls_only_what_was_looked_up_since_the_last_step) {
    // A step is 20 units of time and wraps at 128, rounding toward zero: 39 gives 1, 2560 gives
    // 128 and so 0, and -20 gives -1.
    constexpr struct { i32 time, step; } cases[] = {{39, 1}, {2560, 0}, {-20, -1}, {2559, 127}};
    for (const auto& c : cases) {
        const textureslot* slot = cache.lookup(1);
        cache.animatetextures(c.time);
        // No lookup came since the last call, so this one must leave the offsets alone.
        cache.animatetextures(1000);
        EXPECT_EQ(slot->offsetu, static_cast<float>(3 * c.step) * 511.9921875f);
        EXPECT_EQ(slot->offsetv, static_cast<float>(-c.step) * 511.9921875f);
    }
}

// The reference: a 3 by 3 mean over the texels that are not zero, keeping the top byte of the
// texel itself. A zero texel is a hole, which stays zero unless the texture is solid. With two
// non-zero neighbours of red 10 and 21, a solid hole gets red 31 / 2 = 15. Neighbours past an edge
// count only if that axis wraps.
u32 filtered(const std::vector<u32>& source, const textureinfo& info, int x, int y) {
    const u32 own = source[y * 128 + x];
    if (own == 0 && !info.solid) return 0;
    u32 count = 0, red = 0, green = 0, blue = 0;
    for (int v = y - 1; v <= y + 1; ++v) {
        for (int u = x - 1; u <= x + 1; ++u) {
            if ((!info.wrapu && (u < 0 || u > 127)) || (!info.wrapv && (v < 0 || v > 127))) continue;
            const u32 texel = source[(v + 128) % 128 * 128 + (u + 128) % 128];
            count += texel != 0, red += texel >> 16 & 255, green += texel >> 8 & 255, blue += texel & 255;
        }
    }
    return count ? (own & 0xff000000) | red / count << 16 | green / count << 8 | blue / count : 0;
}

TEST_F(texturecachetest, filters_each_texture_into_its_own_page) {
    randomsource random(2);
    for (u32& texel : source) texel = random.onein(3) ? random.bits() : 0;
    for (u16 id = 0; id < 8; ++id) {
        // The three low bits of the id run through all eight combinations of the flags.
        cache.loadtexture(id, {.solid = (id & 1) != 0, .wrapu = (id & 2) != 0, .wrapv = (id & 4) != 0}, source);
        cache.lookup(id);
    }
    // Compared only after all eight are loaded, so that a texture written over another's page
    // would show. Rows of a page are 256 texels apart, though a texture is 128 wide.
    for (u16 id = 0; id < 8; ++id) {
        const textureslot& slot = *cache.lookup(id);
        for (int i = 0; i < 128 * 128; ++i) {
            ASSERT_EQ(slot.texels[i / 128 * 256 + i % 128], filtered(source, slot.info, i % 128, i / 128)) << id;
        }
    }
}

}  // namespace
}  // namespace limner
