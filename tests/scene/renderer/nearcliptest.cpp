#include <gmock/gmock.h>

#include "scene/renderer/nearclip.h"

namespace limner {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

auto isat(float x, float y, float z, float screenx, float u) {
    return ElementsAre(FloatEq(x), FloatEq(y), FloatEq(z), FloatEq(screenx), FloatEq(u));
}

TEST(nearclip, colours_mix_by_a_16_bit_weight_that_rounds_down) {
    constexpr struct {
        u32 a, b;
        float t;
        u32 expected;
    } cases[] = {
        {0x00000000, 0xffffffff, 0.75f, 0xbfbfbfbf},  // 255 x 49151 / 65536 is 191.2
        {0x00000000, 0xffffffff, 1, 0xfefefefe},      // the weight stops short of 1
        {0x12345678, 0x9abcdef0, 0, 0x12345678},
        {0xff804020, 0x00000000, 0.5f, 0x7f402010},  // the shift rounds a loss of 127.5 up to 128
    };
    for (const auto [a, b, t, expected] : cases) EXPECT_EQ(interpolatecolour(a, b, t), expected) << t;
}

struct cornerat {
    float x, y, z;
};

// Each corner's u is its number, and its screen x is 1000 more.
struct cut {
    explicit cut(std::array<cornerat, 3> at) {
        for (u32 k = 0; k < 3; ++k) {
            points[k].x = at[k].x;
            points[k].y = at[k].y;
            points[k].z = at[k].z;
            points[k].screenx = 1000 + k;
            corners[k] = {.point = &points[k], .u = static_cast<float>(k)};
        }
    }

    // x, y and z in the camera's space, then screen x and u, of each corner of each triangle.
    std::vector<std::array<float, 5>> triangles() const {
        const cutface face(corners, {.near = 100, .centrex = 5, .centrey = 7, .scalex = 200, .scaley = 300});
        std::vector<std::array<float, 5>> drawn;
        for (i32 i = 0; i < face.triangles(); ++i) {
            for (const facecorner& c : face.triangle(i)) {
                drawn.push_back({c.point->x, c.point->y, c.point->z, c.point->screenx, c.u});
            }
        }
        return drawn;
    }

    std::array<projectedpoint, 3> points{};
    facecorners corners;
};

TEST(nearclip, what_is_behind_the_plane_is_cut_away_in_the_order_of_the_corners) {
    // The first corner behind: from it toward the third, toward the second, then the second and the third.
    EXPECT_THAT(cut({{{40, 60, 20}, {0, 0, 180}, {80, 0, 180}}}).triangles(),
                ElementsAre(isat(60, 30, 100, 125, 1), isat(20, 30, 100, 45, 0.5f), isat(0, 0, 180, 1001, 1),
                            isat(60, 30, 100, 125, 1), isat(0, 0, 180, 1001, 1), isat(80, 0, 180, 1002, 2)));

    // The first two behind: from each of them toward the third, then the third.
    EXPECT_THAT(cut({{{0, 0, 20}, {80, 0, 20}, {0, 100, 180}}}).triangles(),
                ElementsAre(isat(0, 50, 100, 5, 1), isat(40, 50, 100, 85, 1.5f), isat(0, 100, 180, 1002, 2)));

    // A corner on the plane stays, so there is no cut.
    EXPECT_EQ(cut({{{0, 0, 100}, {80, 0, 180}, {0, 100, 180}}}).triangles().size(), 3u);
}

}  // namespace
}  // namespace limner
