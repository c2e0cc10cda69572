/*
 * Builds the sine and colour tables and compares chosen entries exactly, without a tolerance, so
 * that a change in how they are computed shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/tables.h"

namespace limner {
namespace {

TEST(tables, quarter_turns_are_as_inexact_as_clients_know_them) {
    buildsintables();
    EXPECT_EQ(turn(0).sin, 0);
    EXPECT_EQ(turn(0).cos, 1);
    EXPECT_EQ(turn(4096).sin, 1);
    // A full turn is 16384 units. The cosine is not zero because pi / 2 as a float is slightly too
    // large.
    EXPECT_EQ(turn(4096).cos, -4.371139e-08f);
    EXPECT_EQ(turn(8192).sin, -8.742278e-08f);
    EXPECT_EQ(turn(-8192).cos, -1);
}

TEST(tables, hsl_colours) {
    buildhsltable();
    constexpr struct {
        u32 hue, saturation, lightness, rgb;
    } cases[] = {{9, 5, 0, 0x000000},    {0, 7, 64, 0xfa2916},   {21, 7, 40, 0x10b415},
                 {43, 3, 100, 0xc7c4e9}, {55, 0, 127, 0xfefefe}, {63, 6, 20, 0x69151b}};
    // Hue sits above three bits of saturation and seven of lightness: 9, 5, 0 is entry 9216 + 640
    // = 9856.
    for (const auto& c : cases) EXPECT_EQ(hsltable[c.hue << 10 | c.saturation << 7 | c.lightness], c.rgb) << c.hue;
    EXPECT_LE(std::ranges::max(hsltable), 0xffffffu);
}

}  // namespace
}  // namespace limner
