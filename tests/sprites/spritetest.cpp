// Numbers worked out by hand, and the rules in which the classes differ.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <span>

#include "context/texture.h"
#include "sprites/testsprite.h"
#include "support/instructionsets.h"
#include "support/raised.h"

namespace limner {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using enum blend;
using enum preblend;

// 1, 2, 3, ...
std::vector<u32> counting(i32 count) {
    // Starting at 1 tells every texel from the 0 of an untouched pixel.
    std::vector<u32> colours(count);
    std::iota(colours.begin(), colours.end(), 1);
    return colours;
}

class sprites : public oneachinstructionset {};

// A row of one texel over one pixel, drawn as `draw` has it.
struct workedpixel {
    const char* what;
    spritekind kind;
    spritemode mode;
    u32 source, target, expected;
};

void expectworked(std::span<const workedpixel> cases, const auto& draw) {
    for (const workedpixel& c : cases) {
        // As 11 is a multiple of neither 4 nor 8, a loop that takes pixels in such groups has some
        // left over, and those must come out the same.
        stage scene(11, 1);
        std::ranges::fill(scene.pixels, c.target);
        draw(*testsprite(scene, c.kind, 11, std::vector(11, c.source)), c.mode);
        EXPECT_THAT(scene.pixels, Each(c.expected)) << nameof(c.kind) << ": " << c.what;
    }
}

TEST_P(sprites, worked_pixels) {
    // Half over: the weight is 0x80 of 256, so red is (255 * 128 + 64 * 128) / 256 = 159, or 0x9f.
    // Mixing rounds twice: white at alpha 0x80 gives 255 * 128 / 256 = 127 and 255 * 127 / 256 =
    // 126, together 253, or 0xfd.
    constexpr workedpixel cases[] = {
        {"opaque white loses a step", simd32, {none, 0, alpha}, 0xffffffff, 0, 0xfefefefe},
        {"alpha 0 leaves the target", simd32, {none, 0, alpha}, 0x00ffffff, 0x20406080, 0x20406080},
        {"half over", simd32, {none, 0, alpha}, 0x80ff8000, 0x20406080, 0x509f7040},
        {"the multiplied alpha weighs", simd32, {multiply, 0x80ffffff, alpha}, 0x80ff8000, 0x20406080, 0x286f6760},
        {"the unmixed alpha weighs", simd32, {mix, 0x80ffffff, alpha}, 0x80ff8000, 0x20406080, 0x4f9e8f7f},
        {"the alpha byte saturates", simd32, {none, 0, additive}, 0x90202020, 0x80f0f0f0, 0xffffffff},
        {"there is no key", simd32, {mix, 0x80ffffff, additive}, 0, 0, 0x407f7f7f},
        {"mixing rounds twice", simd32, {mix, 0x80ffffff, opaque}, 0xffffffff, 0, 0xbefdfdfd},
        {"white darkens", simd24, {multiply, 0xffffffff, opaque}, 0x00ff0180, 0, 0x00fe007f},
        {"opaque mixes the key", simd24, {mix, 0x80ff0000, opaque}, 0, 0x20406080, 0x3f7e0000},
        {"additive skips the key", simd24, {mix, 0x80ff0000, additive}, 0, 0x20406080, 0x20406080},
        {"mix ignores the target", simd24, {mix, 0x80000000, alpha}, 0x00ffffff, 0x20406080, 0x3f7f7f7f},
        {"the colour's alpha weighs", simd24, {multiply, 0x80ffffff, alpha}, 0x00ff8000, 0x20406080, 0x109f6f40},
        {"additive mixes out of 256", simd24, {mix, 0x00ffffff, additive}, 0x00123456, 0, 0x00ffffff},
        {"two steps are lost", simd8, {multiply, 0xffffffff, alpha}, 0xff204060, 0, 0xfd1e3e5e},
        {"every byte saturates", simd8, {none, 0, additive}, 0x80f01010, 0x9020f010, 0xffffff20},
        {"mixing clears alpha", plain24, {mix, 0x80ff0000, opaque}, 0, 0x20406080, 0x007e0000},
        {"the alpha byte wraps", plain24, {none, 0, additive}, 0x02f01010, 0xff20f010, 0x01ffff20},
        {"alpha 0 clears the target's", plain32, {none, 0, alpha}, 0x00123456, 0xff808080, 0x00808080},
    };
    expectworked(cases, [](auto& sprite, spritemode mode) { sprite.draw(0, 0, mode); });
}

// Through a transform that maps each texel onto its own pixel, where the portable classes round otherwise.
TEST_P(sprites, worked_pixels_of_transforms) {
    // In the case where the colour's alpha weighs for 32 bits, green is multiplied to 255 * 128 /
    // 256 = 127 and then weighed to 127 * 128 / 256 = 63, or 0x3f. The texel's alpha is 0, so
    // drawn upright it would have no weight at all.
    constexpr workedpixel cases[] = {
        {"a texel of alpha alone is no key", simd24, {none, 0, additive}, 0xff000000, 0x00112233, 0xff112233},
        {"multiplied, then weighed", simd24, {multiply, 0xffffffff, alpha}, 0xffffffff, 0, 0xfdfdfdfd},
        {"the texel's own alpha weighs", simd32, {mix, 0x00ff8040, alpha}, 0xff123456, 0, 0x00fd7e3e},
        {"every byte saturates", simd8, {none, 0, additive}, 0x80808080, 0xff808080, 0xffffffff},
        {"it mixes out of 255", plain32, {mix, 0x80ff0000, opaque}, 0, 0x20406080, 0x007e0000},
        {"the texel's alpha is no weight", plain32, {mix, 0x80ffffff, alpha}, 0x80ff8000, 0, 0x00fdbe7e},
        {"the colour's alpha weighs", plain32, {multiply, 0x80ff8000, alpha}, 0x00ffffff, 0, 0x007f3f00},
        {"an opaque colour only multiplies", plain8, {multiply, 0xff808080, alpha}, 0xffffffff, 0, 0x007f7f7f},
    };
    expectworked(cases, [](auto& sprite, spritemode mode) { sprite.transformdraw({0, 0, 11, 0, 0, 1}, mode); });
}

TEST_P(sprites, worked_scales) {
    // The step is the full size times 65536 over the scaled size, rounded down. With trims of 2
    // around 4 texels scaled to 6 it is 87381: pixel 3 lies 131071 into the block and shows the
    // second texel, pixel 4 lies 218452 into it and shows the fourth, so the third is skipped. At
    // 200000 pixels the step for 2 texels is 0.
    const struct {
        const char* what;
        i32 before, stored, after, size;
        std::vector<u32> expected;
    } cases[] = {
        {"halved", 0, 10, 0, 5, {1, 3, 5, 7, 9, 0}},
        {"the step is rounded down", 0, 10, 0, 3, {1, 4, 7, 0}},
        {"trims scale too", 2, 4, 2, 16, {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 0}},
        {"trims end between texels", 2, 4, 2, 6, {0, 0, 1, 2, 4, 0}},
        {"a trimmed sprite overshoots", 2, 6, 0, 5, {0, 0, 2, 3, 5, 6, 0}},
        {"a step of 0 repeats the first texel", 0, 2, 0, 200000, {1, 1, 1}},
        {"but draws nothing beside a trim", 0, 2, 1, 200000, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Where the expected row ends in 0, the target reaches past the last drawn pixel, to show
        // that the draw stops there.
        const auto length = static_cast<i32>(c.expected.size());
        stage across(length, 1), down(1, length);
        // The same numbers are tried along a row with one class and down a column with another, so
        // both axes must step alike.
        const testsprite wide(across, simd24, c.stored, counting(c.stored)), tall(down, simd8, 1, counting(c.stored));
        wide->settrims(c.before, 0, c.after, 0);
        tall->settrims(0, c.before, 0, c.after);
        wide->drawscaled(0, 0, c.size, 1, copying);
        tall->drawscaled(0, 0, 1, c.size, copying);
        EXPECT_EQ(across.pixels, c.expected) << c.what;
        EXPECT_EQ(down.pixels, c.expected) << c.what;
    }
}

TEST_P(sprites, worked_transforms) {
    // The corners are the top left, top right and bottom left. In the quarter turn the top left
    // goes to (3, 0) and the top right to (3, 2), so texel 1 is at the right of the first row with
    // texel 2 below it. The diagonal has 2 * 2 - 4 * 1 = 0 for its area and draws nothing.
    const struct {
        const char* what;
        parallelogram corners;
        std::vector<u32> expected;
    } cases[] = {
        {"upright", {1, 0, 3, 0, 1, 2}, {0, 1, 2, 0, 0, 3, 4, 0}},
        {"mirrored", {3, 0, 1, 0, 3, 2}, {0, 2, 1, 0, 0, 4, 3, 0}},
        {"a quarter turn", {3, 0, 3, 2, 1, 0}, {0, 3, 1, 0, 0, 4, 2, 0}},
        {"sheared", {0, 0, 2, 0, 2, 2}, {1, 2, 0, 0, 0, 3, 4, 0}},
        {"a mirror loses its shear", {4, 0, 2, 0, 2, 2}, {0, 0, 2, 1, 0, 0, 4, 3}},
        {"a diagonal line", {0, 0, 2, 1, 4, 2}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        stage scene(4, 2);
        testsprite(scene, simd32, 2, counting(4))->transformdraw(c.corners, copying);
        EXPECT_EQ(scene.pixels, c.expected) << c.what;
    }
}

TEST_P(sprites, transforms_reach_the_last_pixels_of_a_large_target) {
    stage scene(4099, 4100);  // more pixels than a float can count
    testsprite(scene, simd32, 2, counting(4))->transformdraw({4096, 4098, 4098, 4098, 4096, 4100}, copying);
    // The four pixels start one before the box and end with the target's last column, so a draw
    // that is one off in either direction shows.
    EXPECT_THAT(std::span(&scene.at(4095, 4098), 4), ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(std::span(&scene.at(4095, 4099), 4), ElementsAre(0, 3, 4, 0));
}

TEST_P(sprites, a_view_reads_a_texture_page_and_allocates_nothing) {
    // The last row ends with its last texel and not with the pitch, so the page holds nothing
    // beyond what a view needs.
    const std::vector<u32> page = counting((texturesize - 1) * texturepitch + texturesize);
    stage scene(256, 256);
    const u32 before = allocatedbytes;
    // Taken before the view is made, so that making it counts as well as drawing it.
    const asm_sprite_32 view(scene.context, page.data());
    view.drawscaled(0, 0, 256, 256, copying);
    EXPECT_EQ(allocatedbytes, before);
    // Each texel covers 2 by 2 pixels: i / 512 halves the row and i % 256 / 2 the column. Pixel
    // 515 is row 2, column 3, and shows entry 256 + 1.
    for (i32 i = 0; i < 256 * 256; ++i) ASSERT_EQ(scene.pixels[i], page[i / 512 * 256 + i % 256 / 2]) << i;
}

TEST_P(sprites, drawn_into_itself_it_sees_each_pixel_as_soon_as_it_is_written) {
    constexpr i32 width = 29, height = 3;
    // The shifts are small, so that source and target overlap closely, and run in both directions.
    for (i32 y = -1; y <= 1; ++y) {
        for (i32 x = -12; x <= 12; ++x) {
            stage scene(1, 1);
            // Serves first as the sprite's texels and then as the model of the target, which hold
            // the same numbers at the start.
            std::vector<u32> expected = counting(width * height);
            const asm_sprite_32 drawn(scene.context, scene.pool, expected, 0, width, width, height);
            // From here on the sprite's own pixels are the target.
            drawn.settargetof(scene.context);
            drawn.draw(x, y, copying);
            for (i32 row = std::max(y, 0); row < std::min(y, 0) + height; ++row) {
                for (i32 column = std::max(x, 0); column < std::min(x, 0) + width; ++column) {
                    // Goes top to bottom and left to right, reading what it has already written.
                    // For a shift of (1, 0) each pixel copies its left neighbour, so the first
                    // texel of a row spreads along all of it.
                    expected[row * width + column] = expected[(row - y) * width + column - x];
                }
            }
            EXPECT_THAT(std::span(scene.context.pixels, expected.size()), ElementsAreArray(expected)) << x << ", " << y;
        }
    }
}

TEST_P(sprites, only_index_0_is_the_key_and_indices_beyond_the_palette_are_0) {
    stage scene(4, 1);
    std::ranges::fill(scene.pixels, 9);
    // Index 0 leaves the 9 although the palette has a colour for it, index 1 draws its colour of
    // 0, and index 255 lies beyond the three entries and draws 0.
    const asm_sprite_8 drawn(scene.context, scene.pool, std::array<u32, 3>{5, 0, 7}, std::array<u8, 4>{0, 1, 2, 255}, 0,
                             4, 4, 1);
    drawn.draw(0, 0, {none, 0, alpha});
    EXPECT_THAT(scene.pixels, ElementsAre(9, 0, 7, 0));
}

INSTANTIATE_ON_EACH_INSTRUCTION_SET(sprites);

TEST(spriterules, rows_that_overlap_reach_the_palette_through_the_array_alone) {
    // Rows (4, 1), (0, 4), (1, 0): the palette grows to entry 4, which is 0.
    stage scene(2, 3);
    std::ranges::fill(scene.pixels, 9);
    // The first row starts at byte 2 and each next one a byte earlier, so the inner bytes belong
    // to two rows. Both must read them as the same index.
    const asm_sprite_8 drawn(scene.context, scene.pool, std::array<u32, 2>{5, 6}, std::array<u8, 4>{1, 0, 4, 1}, 2, -1,
                             2, 3);
    drawn.draw(0, 0, {none, 0, alpha});
    EXPECT_THAT(scene.pixels, ElementsAre(0, 6, 9, 0, 6, 9));

    // A scan of 0 repeats one row: the sprite is far too large, and that is found before any row is read again.
    const auto start = std::chrono::steady_clock::now();
    // 256 columns by 2^24 rows are 2^32 pixels, which no 32-bit count can hold.
    EXPECT_EQ(raised([&] { asm_sprite_8(scene.context, scene.pool, {}, std::array<u8, 256>{}, 0, 0, 256, 1 << 24); }),
              "OutOfMemoryError: native(MPR)");
    // Going through the repeated row 2^24 times would take far longer than this.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(spriterules, which_draws_test_the_lock) {
    // Only masked and scaled draws differ between the classes; the other four draws below raise
    // for each of them.
    const struct {
        spritekind kind;
        bool masked, scaled;
    } cases[] = {{plain8, true, true}, {plain24, true, true},  {plain32, true, false},
                 {simd8, true, false}, {simd24, false, false}, {simd32, false, false}};
    const auto outcome = [](bool raises) { return raises ? "IllegalStateException: " : "nothing"; };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameof(c.kind));
        stage scene(4, 4);
        const testsprite drawn(scene, c.kind, 2, counting(4));
        const spanmask mask(scene.pool, {}, {});
        scene.context.locked = true;
        // Nothing of these draws would be visible, being off the target or empty, so where one
        // raises, the lock is tested before the visibility.
        EXPECT_EQ(raised([&] { drawn->draw(9, 9, copying); }), outcome(true));
        EXPECT_EQ(raised([&] { drawn->drawtiled(9, 9, 0, 0, copying); }), outcome(true));
        EXPECT_EQ(raised([&] { drawn->transformdraw({}, copying); }), outcome(true));
        EXPECT_EQ(raised([&] { drawn->transformmaskeddraw({}, mask, 0, 0); }), outcome(true));
        EXPECT_EQ(raised([&] { drawn->drawmasked(9, 9, mask, 0, 0); }), outcome(c.masked));
        EXPECT_EQ(raised([&] { drawn->drawscaled(9, 9, 0, 0, copying); }), outcome(c.scaled));
    }
}

TEST(spriterules, when_a_bad_mode_raises) {
    // With both halves bad, the message tells which is tested first: it is the blend mode.
    constexpr spritemode badboth = {preblend{9}, 0, blend{3}}, badpreblend = {preblend{-1}, 0, alpha};
    const std::string blendfault = "IllegalArgumentException: Invalid blend mode";
    const std::string preblendfault = "IllegalArgumentException: Invalid preblend mode";
    for (const spritekind kind : spritekinds) {
        SCOPED_TRACE(nameof(kind));
        stage scene(4, 4);
        const testsprite drawn(scene, kind, 2, counting(4));
        // The portable classes of 8 and 24 bits test the blend mode of a scaled draw even when it
        // lies off the target, though not when it has no width.
        const bool strict = !kind.simd && kind.bits != 32;
        // (3, 3) is the last pixel, so one texel is still visible; at (4, 3) none is, and the mode
        // goes untested.
        EXPECT_EQ(raised([&] { drawn->draw(3, 3, badboth); }), blendfault);
        EXPECT_EQ(raised([&] { drawn->draw(3, 3, badpreblend); }), preblendfault);
        EXPECT_EQ(raised([&] { drawn->draw(4, 3, badboth); }), "nothing");
        EXPECT_EQ(raised([&] { drawn->drawscaled(3, 3, 5, 5, badpreblend); }), preblendfault);
        EXPECT_EQ(raised([&] { drawn->drawscaled(4, 3, 5, 5, badboth); }), strict ? blendfault : "nothing");
        EXPECT_EQ(raised([&] { drawn->drawscaled(0, 0, 0, 5, badboth); }), "nothing");
        // A transform accepts the bad preblend mode without raising, and the check of the pixels
        // below shows that it draws nothing either.
        EXPECT_EQ(raised([&] { drawn->transformdraw({0, 0, 4, 0, 0, 4}, badpreblend); }), "nothing");
        EXPECT_EQ(raised([&] { drawn->drawtiled(0, 0, 3, 3, badboth); }), blendfault);
        // The tiled draw fails midway and must still give back the clip it found.
        EXPECT_EQ(scene.context.surface().clip, (rect{0, 0, 4, 4}));
        EXPECT_THAT(scene.pixels, Each(0));
    }
}

TEST(spriterules, only_the_portable_classes_draw_when_both_steps_are_0) {
    for (const spritekind kind : spritekinds) {
        stage scene(4, 4);
        // Two texels over 18000 pixels step by 2 * 4096 / 18000, which is cut to 0. Every pixel
        // then shows the texel at the middle, column 1 of row 1, which is 4.
        testsprite(scene, kind, 2, counting(4))->transformdraw({-9000, -9000, 9000, -9000, -9000, 9000}, copying);
        EXPECT_THAT(scene.pixels, Each(kind.simd ? 0 : 4)) << nameof(kind);
    }
}

TEST(spritetiles, cost_only_what_is_visible) {
    stage scene(4, 1);
    // Going through the tiles from the start would take hundreds of millions of steps before the
    // first visible one. 999999999 is a multiple of 3, so a tile starts at pixel 0.
    testsprite(scene, simd24, 3, counting(3))->drawtiled(-999999999, -999999999, INT32_MAX, INT32_MAX, copying);
    EXPECT_THAT(scene.pixels, ElementsAre(1, 2, 3, 1));
}

TEST(spritetiles, overlap_until_the_call_would_run_for_long) {
    const auto tile = [](stage& scene, i32 side) {
        const testsprite ones(scene, simd24, side, std::vector<u32>(side * side, 1));
        // The full size becomes side + 1 - side = 1, so the tiles advance by one pixel and each
        // pixel is covered by side * side of them.
        ones->settrims(0, 0, 1 - side, 1 - side);
        return raised([&] { ones->drawtiled(-side, -side, 9999, 9999, {none, 0, additive}); });
    };
    // The small target needs 4 * 40 * 40 = 6400 pixel writes, the large one 2000 * 1000 * 8 * 8 =
    // 128 million. What counts is the work and not the overlap alone, which is greater in the
    // small one.
    stage small(4, 1), large(2000, 1000);
    EXPECT_EQ(tile(small, 40), "nothing");
    // 1600 additions of 1 stop at 255.
    EXPECT_THAT(small.pixels, Each(255));
    EXPECT_EQ(tile(large, 8), "IllegalArgumentException: The trims make too many tiles overlap");
    // The call is refused before its first tile, so no part of the picture is left behind.
    EXPECT_THAT(large.pixels, Each(0));
}

}  // namespace
}  // namespace limner
