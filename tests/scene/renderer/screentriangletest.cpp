/*
 * Checks how visible a point is at a given depth: the distance left to the far plane, held within
 * 16 to 255. With the plane at 1000, a depth of 900 gives 100, and 999.5 gives the lower limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "context/settings.h"
#include "scene/renderer/screentriangle.h"
#include "support/stage.h"

namespace limner {
namespace {

TEST(screentriangle, fog_thickens_over_the_last_units_before_the_far_plane) {
    constexpr i32 faraway = std::numeric_limits<i32>::max();
    constexpr struct {
        i32 far;
        float depth;
        i32 visibility;
    } cases[] = {
        {1000, 900, 100},         {1000, 999.5f, 16}, {1000, 1200, 16},
        {1000, 0, 255},           {faraway, 16, 255},  // 2^31 from the far plane, once it is a float
        {faraway, -0x1p31f, 255}, {1000, NAN, 16},
    };
    stage target(1, 1);
    for (const auto [far, depth, visibility] : cases) {
        // The result depends on the context's depth range, so it is set anew for each case.
        setdepthrange(target.context, 0, far);
        EXPECT_EQ(distancevisibility(target.context, depth), visibility) << far << " " << depth;
    }
}

}  // namespace
}  // namespace limner
