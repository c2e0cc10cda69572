/*
 * Tests fittoground, which moves a model's points to suit the ground, or a ceiling, at the place
 * where the model stands. Small planes with a known slope are used, so that the expected heights
 * can be worked out by hand. Y grows downwards: a point above the ground has a negative height.
 * Models that reach off the grid, have no height or have no points must come through unharmed.
 */
#include "modeltest.h"
#include "scene/model/bounds.h"
#include "scene/model/groundfit.h"
#include "scene/model/transforms.h"

namespace limner {
namespace {

using enum fitmode;

struct modelfit : modeltest {
    // Five by four tiles of 128.
    heightfield plane(i32 base, i32 perx, i32 perz) {
        std::vector<i32> heights;
        for (i32 x = 0; x <= 5; ++x) {
            // Heights run along z first and then x, with one more in each direction than there are
            // tiles.
            for (i32 z = 0; z <= 4; ++z) heights.push_back(base + x * perx + z * perz);
        }
        return {pool, {5, 4}, 128, heights};
    }

    static std::vector<i32> heights(const model& mesh) {
        std::vector<i32> found;
        for (const point& p : shape(mesh)) found.push_back(p[1]);
        return found;
    }

    // The slope is x / 2 + z / 4, which is 160 at (256, 128).
    const heightfield slope = plane(0, 64, 32), ceiling = plane(-400, 0, 0);

    // A foot, a middle and a top; then extra points over the last column of tiles, and beyond the grid.
    const draft post{.points = {{-32, 0, 0}, {32, -50, 0}, {0, -200, 64}, {320, 0, 0}, {400, 0, 0}}, .extrapoints = 2};
};

// In follow, the first point stands at x 224, where the ground is 144; less the model's 160, it
// moves by -16. The skirt fades out over half of 200, so the point 50 up takes half of its 16.
// Hang brings the top to the ceiling: -400 - 160 + 200 shifts the vertices by -360. Stretch mixes
// both ends: a quarter of the way up, 16 + (-560 - 16) / 4 is -128.
TEST_F(modelfit, points_move_to_the_ground) {
    const std::vector<i32> unmoved{0, -50, -200, 0, 0};
    const struct {
        const char* what;
        groundfit fit;
        std::vector<i32> expected;
    } cases[] = {
        {"follow", {follow, 0, slope, nullptr, 256, 160, 128}, {-16, -34, -184, 160, 0}},
        {"a skirt of half the height", {skirt, 32768, slope, nullptr, 256, 160, 128}, {-16, -42, -200, 0, 0}},
        {"a skirt of no height", {skirt, 0, slope, nullptr, 256, 160, 128}, unmoved},
        {"hang", {hang, 0, slope, &ceiling, 256, 160, 128}, {-360, -410, -560, 0, 0}},
        {"stretch", {stretch, 0, slope, &ceiling, 256, 160, 128}, {-16, -128, -560, 0, 0}},
        {"nothing to hang from", {hang, 0, slope, nullptr, 256, 160, 128}, unmoved},
        {"over the near edge", {follow, 0, slope, nullptr, 31, 160, 128}, unmoved},
        {"within a tile of the far edge", {follow, 0, slope, nullptr, 256, 160, 320}, unmoved},
        {"at the end of the ints", {follow, 0, slope, nullptr, 0x7fffffff, 0, 0x7fffffff}, unmoved},
    };
    for (const auto& [what, fit, expected] : cases) {
        model mesh = build(post);
        // Vertices decide whether the whole model is on the grid, and extra points are judged one
        // by one. At x 31 the foot is at -1, so nothing moves; near the end of the ints the sums
        // must not wrap round into the grid.
        fittoground(mesh, fit);
        EXPECT_EQ(heights(mesh), expected) << what;
    }
}

TEST_F(modelfit, a_tilt_leans_with_the_slope_as_far_as_it_may) {
    const draft mast{.points = {{0, 0, 0}, {0, -1000, 0}}, .faces = {}};
    const auto tilted = [&](const heightfield& ground, i32 footprint) {
        model mesh = build(mast);
        fittoground(mesh, {tilt, footprint, ground, nullptr, 256, 0, 128});
        return shape(mesh);
    };
    // A slope of 3 in 4 has a sine of 0.6; a limit of 64 units has one of 0.0245.
    EXPECT_THAT(tilted(plane(0, 96, 0), 0x1010), ElementsAre(point{0, 192, 0}, point{600, -608, 0}));
    EXPECT_THAT(tilted(plane(0, 0, -96), 0x1010), ElementsAre(point{0, -96, 0}, point{0, -896, -600}));
    // The top byte is the limit in steps of 64 units; 0 there did not hold back the leans above.
    // 1000 * 0.0245 rounds to 25.
    EXPECT_THAT(tilted(plane(0, 96, 0), 0x01001010), ElementsAre(point{0, 192, 0}, point{25, -808, 0}));
    EXPECT_EQ(tilted(slope, 0xff10), mast.points);
}

TEST_F(modelfit, stale_bounds_and_flat_or_empty_models_do_no_harm) {
    model moved = build(post);
    computebounds(moved);
    // The bounds are now out of date and still say that the model is on the grid. The foot is
    // really at x -6, so each point has to be checked again: the foot stays at 0 while the others
    // move.
    translate(moved, -230, 0, 0);
    fittoground(moved, {follow, 0, slope, nullptr, 256, 160, 128});
    EXPECT_THAT(heights(moved), ElementsAre(0, -149, -299, 45, 85));

    // Both modes divide by the height of the model, which is zero for the flat one.
    for (const fitmode mode : {skirt, stretch}) {
        model flat = build({.points = {{0, 0, 0}, {9, 0, 9}}, .faces = {}}), empty = build({.points = {}, .faces = {}});
        fittoground(flat, {mode, 100, slope, &ceiling, 256, 0, 128});
        fittoground(empty, {mode, 100, slope, &ceiling, 256, 0, 128});
        EXPECT_THAT(heights(flat), ElementsAre(0, 0));
    }
}

}  // namespace
}  // namespace limner
