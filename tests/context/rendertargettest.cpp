/*
 * Checks that the shared `rendertarget`, which the fills draw through, stays in step with the
 * context that set it last. It is followed through clip changes, a sprite that moves in its pool,
 * and the loss of the pixels, the pool or the whole context.
 */
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "context/rendertarget.h"
#include "support/stage.h"

namespace limner {
namespace {

auto fillssee() {
    return std::tuple(rendertarget.firstpixel, rendertarget.clipwidth, rendertarget.clipheight, rendertarget.pitch);
}

constexpr std::tuple<u32*, i32, i32, i32> nothing;

TEST(rendertarget, follows_the_clip) {
    stage s(640, 480);
    setclip(s.context, 10, 20, 110, 70);
    EXPECT_EQ(fillssee(), std::tuple(&s.at(10, 20), 100, 50, 640));
    // The centre of the 640 by 480 target is at 320, 240, so the left edge is 10 - 320 = -310 and
    // the bottom 70 - 240 = -170 from it; seen from the clip's corner, the centre is at 310, 220.
    EXPECT_EQ(std::tuple(s.context.cliprelleft, s.context.cliprelbottom, s.context.viewcentrex, s.context.viewcentrey),
              std::tuple(-310, -170, 310, 220));

    // Left lies beyond right, and their difference would not fit an int.
    setclip(s.context, INT_MAX, 0, INT_MIN, 480);
    EXPECT_EQ(rendertarget.clipheight, 0);
    resetclip(s.context);
    cleartarget(s.context);
    resetclip(s.context);
    EXPECT_EQ(fillssee(), nothing);
    EXPECT_TRUE(s.context.surface().clip.empty());
}

TEST(rendertarget, follows_a_sprite_that_moves_in_another_contexts_pool) {
    stage owner(1, 1), drawer(1, 1);
    auto gap = allochandle<u32>(owner.pool, 100);
    const auto sprite = allochandle<u32>(owner.pool, 12);
    settarget_sprite(drawer.context, sprite, 4, 3);
    setclip(drawer.context, 1, 1, 4, 3);

    releasehandle(gap);
    const auto large = allochandle<u32>(owner.pool, 1'000'000);
    EXPECT_EQ(drawer.context.pixels, handledata(sprite));
    // The clip starts at column 1 of row 1, entry 1 * 4 + 1 = 5, and leaves 3 by 2 of the sprite's
    // 4 by 3.
    EXPECT_EQ(fillssee(), std::tuple(&sprite[5], 3, 2, 4));

    // Makes the owner's own pixels the shared target, so that releasing the pool must clear the
    // drawer's pixels without touching `rendertarget`.
    resetclip(owner.context);
    owner.pool.releaseall();
    EXPECT_EQ(drawer.context.pixels, nullptr);
    EXPECT_EQ(rendertarget.firstpixel, owner.pixels.data());
}

TEST(rendertarget, is_lost_with_its_pixels_or_its_context) {
    stage s(4, 4);
    forgettarget(s.pixels.data());
    EXPECT_EQ(fillssee(), nothing);

    // Declared outside the block, so that the handle outlives its pool.
    memoryhandle<u32> sprite;
    {
        memorypool pool(s.context, 0);
        sprite = allochandle<u32>(pool, 4);
        settarget_sprite(s.context, sprite, 2, 2);
    }
    EXPECT_EQ(fillssee(), nothing);

    { const stage brief(4, 4); }
    EXPECT_EQ(fillssee(), nothing);
}

}  // namespace
}  // namespace limner
