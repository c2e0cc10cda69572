/*
 * Pins exact results of the helpers that mix colours and store fog in a triangle state.
 */
#include <gtest/gtest.h>

#include "raster/trianglestate.h"

namespace limner {
namespace {

TEST(trianglestate, colours_mix_a_little_dark_and_without_alpha) {
    EXPECT_EQ(lerpcolour(0xffffffff, 0xffffffff, 0), 0xfefefeu);
    EXPECT_EQ(lerpcolour(0xffffffff, 0xffffffff, 128), 0xfdfdfdu);
    // Weights 0 and 255 give the first and second colour less one, but a 0 stays 0.
    EXPECT_EQ(lerpcolour(0x00804000, 0x00102030, 0), 0x7f3f00u);
    EXPECT_EQ(lerpcolour(0x00804000, 0x00102030, 255), 0x0f1f2fu);
}

TEST(trianglestate, fog_travels_halved_in_the_alpha) {
    trianglestate state;
    setvertexfog(state, {0xff112233, 0xff445566, 0x00778899}, {255, 16, 17});
    // 255, 16 and 17 become 0x7f, 8 and 8, whatever alpha was there.
    EXPECT_EQ((std::array{state.colour0, state.colour1, state.colour2}),
              (std::array{0x7f112233u, 0x08445566u, 0x08778899u}));
    setfogcolour(state, 0x80c04020);
    EXPECT_EQ(state.fogcolour, (std::array<u16, 4>{0x20, 0x40, 0xc0, 0x80}));
}

}  // namespace
}  // namespace limner
