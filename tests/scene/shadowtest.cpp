/*
 * Rasters triangles into small shadow masks and checks which cells are set. Fixed triangles are
 * compared as pictures, with their corners passed in each possible order, and random ones are
 * thrown at a single mask to check that nothing is written beyond its bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/shadow.h"
#include "support/random.h"
#include "support/stage.h"

namespace limner {
namespace {

// The mask's rows, with a slash after each.
std::string picture(const shadow& cast) {
    std::string rows;
    for (i32 i = 0; i < cast.bounds.width * cast.bounds.height; ++i) {
        rows += cast.mask[i] ? '#' : '.';
        if ((i + 1) % cast.bounds.width == 0) rows += '/';
    }
    return rows;
}

TEST(shadow, covers_a_triangle_whatever_the_order_of_its_corners) {
    constexpr struct {
        const char* what;
        std::array<shadowcell, 3> corners;
        const char* expected;
    } cases[] = {
        {"a level top", {{{0, 0}, {4, 0}, {0, 4}}}, "####/###./##../#.../"},
        {"a level bottom", {{{4, 0}, {4, 4}, {0, 4}}}, "..../...#/..##/.###/"},
        {"a bend on the right", {{{1, 0}, {4, 2}, {0, 4}}}, "..../##../####/##../"},
        {"no rows", {{{0, 2}, {4, 2}, {1, 2}}}, "..../..../..../..../"},
        {"over every edge of the mask", {{{-4, -4}, {9, -4}, {-4, 9}}}, "####/####/###./##../"},
    };
    stage s(1, 1);
    for (const auto& [what, corners, expected] : cases) {
        // The permutations must start from the sorted order, or the loop would end before it has
        // seen all six.
        std::array order{0, 1, 2};
        do {
            // Rastering only adds cells, so each order needs a blank mask of its own.
            const shadowresult result = blankshadow(s.pool, nullptr, {.width = 4, .height = 4}, 16);
            rastershadowtriangle(*result.drawn, corners[order[0]], corners[order[1]], corners[order[2]]);
            EXPECT_EQ(picture(*result.drawn), expected) << what;
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST(shadow, stays_inside_its_bounds_for_any_corners) {
    stage s(1, 1);
    randomsource random(1);
    const shadowresult result = blankshadow(s.pool, nullptr, {.width = 5, .height = 7}, 100);
    // A third of the coordinates come from the whole 16-bit range, so the difference of two can be
    // too large for 16 bits. The others stay close enough to cross the mask's edges often.
    const auto coordinate = [&] { return static_cast<i16>(random.onein(3) ? random.bits() : random.between(-9, 20)); };
    const auto cell = [&] { return shadowcell{coordinate(), coordinate()}; };
    for (int i = 0; i < 5000; ++i) rastershadowtriangle(*result.drawn, cell(), cell(), cell());
    // After so many triangles each of the 35 cells is set, and no other element of the mask may
    // hold a 1.
    EXPECT_EQ(std::ranges::count(result.drawn->mask.elements(), 1), 5 * 7);
}

}  // namespace
}  // namespace limner
