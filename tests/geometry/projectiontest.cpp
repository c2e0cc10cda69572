/*
 * Checks the transforms from model space to the screen against values worked out by hand. The
 * one-pass call and the split into transform and projection must agree, and points nearer than the
 * near plane must keep their old screen fields. Further tests cover results too large for an int,
 * the place of each matrix element, and fixed-point input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "geometry/projection.h"

namespace limner {
namespace {

constexpr projection view{.near = 50, .centrex = 320, .centrey = 240, .scalex = 256, .scaley = 512};
// The -7 marks fields that a call must not write.
constexpr projectedpoint untouched{.x = 0, .y = 0, .z = 0, .screeny = -7, .screenx = -7, .w = -7};

auto onscreen(const projectedpoint& p) { return std::tuple(p.screenx, p.screeny, p.w); }

TEST(projection, rounds_points_in_front_and_leaves_the_screen_position_of_those_behind) {
    const float4 points[] = {{10, 20, 100}, {0, 0, 50}, {1, -1.5f, 512}, {1, 2, 49}};
    projectedpoint inone[] = {untouched, untouched, untouched, untouched};
    projectedpoint intwo[] = {untouched, untouched, untouched, untouched};
    // The result tells whether any point lies before the near plane: the first three do not, as a
    // depth of exactly 50 passes, but the fourth at 49 does.
    EXPECT_FALSE(transformproject(matrix(), std::span(points).first(3), inone, view));
    EXPECT_TRUE(transformproject(matrix(), points, inone, view));
    EXPECT_TRUE(transformpoints(matrix(), points, intwo, view.near));
    projectpoints(intwo, view);

    for (const projectedpoint* out : {inone, intwo}) {
        // 320 + 10 * 256 / 100 = 345.6 and 240 + 20 * 512 / 100 = 342.4, each rounded to the
        // nearest; halves, as in the third point, go to the even number.
        EXPECT_EQ(onscreen(out[0]), std::tuple(346, 342, 0.01f));
        EXPECT_EQ(onscreen(out[1]), std::tuple(320, 240, 0.02f));
        EXPECT_EQ(onscreen(out[2]), std::tuple(320, 238, 1.0f / 512));  // 320.5 and 238.5
        EXPECT_EQ(onscreen(out[3]), onscreen(untouched));
        EXPECT_EQ(out[3].z, 49);
    }
}

TEST(projection, a_point_beyond_the_ints_stays_on_its_side_of_the_screen) {
    constexpr struct {
        float x;
        float screenx;
    } cases[] = {{1000, 4320}, {1e9f, 0x1p31f}, {-1e9f, -0x1p31f}, {NAN, -0x1p31f}};
    for (const auto [x, screenx] : cases) {
        const float4 point[] = {{x, 0, 64}};
        projectedpoint out = untouched;
        transformproject(matrix(), point, &out, view);
        EXPECT_EQ(out.screenx, screenx) << x;
    }
}

TEST(projection, uses_every_element_of_the_matrix) {
    constexpr matrix m{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The coordinates lie so far apart that each element keeps its own digits: x is 1 * 1 + 2 *
    // 100 + 3 * 10000 + 4 = 30205.
    const float4 point[] = {{1, 100, 10000}};
    projectedpoint out = untouched;
    transformprojectfixed(m, point, &out, view, 256);
    EXPECT_EQ(std::tuple(out.x, out.y, out.z), std::tuple(30205, 70613, 111021));
    // The fixed depth of 256 divides in place of z, giving factors of 1 and 2, but w is still 1 /
    // z.
    EXPECT_EQ(onscreen(out), std::tuple(30205 + 320, 2 * 70613 + 240, 1.0f / 111021));
}

TEST(projection, fixed_points_lose_their_fractions_downward_and_are_not_rounded) {
    // With 12 fraction bits these are -1, 1 and 1024, so x is 320 - 256 / 1024 = 319.75.
    constexpr i32 coordinates[] = {-1, 4096 + 4095, 1024 << 12};
    spriterecord record[1];
    transformfixedpoints(matrix(), coordinates, record, view);
    EXPECT_EQ(std::tuple(record->screenx, record->screeny, record->z), std::tuple(319.75f, 240.5f, 1024));
}

}  // namespace
}  // namespace limner
