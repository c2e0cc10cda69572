/*
 * Checks the values that the settings calls derive and store in the context: the light's direction
 * and shadow step, the strengths of point lights, and the fog colours. Each test starts from a new
 * stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "context/settings.h"
#include "support/stage.h"

namespace limner {
namespace {

TEST(settings, the_light_is_normalised_and_gives_the_shadow_step) {
    stage s(1, 1);
    setdirectionallight(s.context, 0, 1, 1, {0, 3, 4});
    const auto [x, y, z] = s.context.lightdir;
    // The vector 0, 3, 4 has length 5. For the shadow, 4 / 3 * 256 is 341 once its fraction is
    // dropped.
    EXPECT_EQ(std::tuple(x, y, z), std::tuple(0, 0.6f, 0.8f));
    EXPECT_EQ(std::tuple(s.context.shadowstep.x, s.context.shadowstep.z), std::tuple(0, 341));
}

TEST(settings, a_point_lights_strength_is_one_at_most) {
    stage s(1, 1);
    constexpr i32 lights[] = {1, 2, 3, 10, 0, 0, 0, 0, 10, 0, 0, 0, 0, 10, 0};
    setpointlights(s.context, lights, std::array{0.5f, 2.5f, NAN});
    const auto& set = s.context.pointlights;
    // A strength of 0.5 gives half of the full 25600, while 2.5 and NAN both end at the full
    // value.
    EXPECT_EQ(std::tuple(set[0].scale, set[1].scale, set[2].scale), std::tuple(12800, 25600, 25600));
}

TEST(settings, height_fog_remembers_one_colour) {
    stage s(1, 1);
    setdistancefog(s.context, 0, false);
    EXPECT_EQ(std::tuple(s.context.fogcolour, s.context.fogscale), std::tuple(0x00040404u, 0));
    beginheightfog(s.context, 0, 0xffffffff);
    beginheightfog(s.context, 0, 0x10203040);
    changeheightfog(s.context, 0, 0xffffffff);
    EXPECT_EQ(s.context.fogcolour, 0xffffffff);
    endheightfog(s.context);
    // The colour from before the first begin, 0x00040404, does not come back, so begins do not
    // nest. What does is 0xffffffff with the low two bits of each byte cleared.
    EXPECT_EQ(std::tuple(s.context.fogcolour, s.context.fogon), std::tuple(0xfcfcfcfc, false));
}

}  // namespace
}  // namespace limner
