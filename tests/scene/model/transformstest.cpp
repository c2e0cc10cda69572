/*
 * Turns, scales and mirrors small models, then checks the points together with what is derived
 * from them: normals, bounds, lit colours and texture coordinates. Derived data is computed before
 * a change where the test asks whether the change keeps or drops it. Angles count 0x4000 to a full
 * turn, and a scale of 128 leaves an axis as it is.
 */
#include "modeltest.h"
#include "scene/model/bounds.h"
#include "scene/model/lighting.h"
#include "scene/model/transforms.h"

namespace limner {
namespace {

using modeltransforms = modeltest;

TEST_F(modeltransforms, each_turn_drops_its_own_share_of_the_derived_data) {
    const struct {
        const char* what;
        void (*turn)(model&, i32);
        point extrapoint;
        std::vector<float> vertexnormal, facenormal;
        bool keepsbounds, keepslight;
    } cases[] = {
        {"x", rotatex, {1, -3, 2}, {0.6, 0.8, 0, 1}, {0.6, 0.8, 0, 1}, false, true},
        {"y", rotatey, {3, 2, -1}, {-0.8, 0, -0.6, 1}, {-0.8, 0, -0.6, 1}, false, true},
        {"z", rotatez, {2, -1, 3}, {0, -0.6, -0.8, 1}, {0, -0.6, -0.8, 1}, false, true},
        {"x with normals", rotatexnormals, {1, -3, 2}, {0.6, 0.8, 0, 1}, {0.6, 0, -0.8, 1}, true, true},
        {"y with normals", rotateynormals, {3, 2, -1}, {-0.8, 0, -0.6, 1}, {-0.8, 0, -0.6, 1}, false, false},
        {"z with normals", rotateznormals, {2, -1, 3}, {0, -0.6, -0.8, 1}, {0.6, 0, -0.8, 1}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model mesh = build({.points = {{0, 0, 0}, {0, 10, 0}, {8, 0, 6}, {1, 2, 3}},
                            .extrapoints = 1,
                            .faces = samefaces(2),
                            .types = {0, 1}});
        // Both must be there before the turn, or finding them gone afterwards would prove nothing.
        computebounds(mesh);
        computelitcolours(mesh);
        // 4096 is a quarter turn. About x it takes (x, y, z) to (x, -z, y), so the extra point (1,
        // 2, 3) ends at (1, -3, 2).
        c.turn(mesh, 4096);
        EXPECT_EQ(shape(mesh)[3], c.extrapoint);
        EXPECT_THAT(lanes(mesh.vertexnormals[0]), isnear(c.vertexnormal));
        EXPECT_THAT(lanes(mesh.facenormals[1]), isnear(c.facenormal));
        EXPECT_EQ(std::pair(mesh.boundsvalid, static_cast<bool>(mesh.litcolours)),
                  std::pair(c.keepsbounds, c.keepslight));
    }
}

TEST_F(modeltransforms, quarter_turns_about_y_are_exact_within_one_turn) {
    model mesh = build({.points = {{30000, 0, 0}}, .faces = {}});
    rotatey(mesh, 0x1000);
    // At 30000 from the axis even a tiny error in the sine or cosine would show, and ElementsAre
    // compares exactly.
    EXPECT_THAT(lanes(mesh.positions[0]), ElementsAre(0, 0, -30000, 1));
    rotatey(mesh, 0x2000);
    rotatey(mesh, 0x3000);
    EXPECT_THAT(lanes(mesh.positions[0]), ElementsAre(-30000, 0, 0, 1));
    // This is a quarter turn more than a full one. It is worked out without the exact values, so a
    // trace of x remains.
    rotatey(mesh, 0x5000);
    EXPECT_NE(mesh.positions[0][0], 0);
}

TEST_F(modeltransforms, scaling_rounds_down_and_bounds_round_toward_zero) {
    model mesh = build({.points = {{3, 0, 0}, {-3, 0, 0}}, .faces = {}});
    // A draft holds whole points only, so the fractions are written straight into the model.
    mesh.positions[0][1] = 10.7f;
    mesh.positions[1][1] = -0.5f;
    scale(mesh, 64, 128, 128);
    // 3 x 64 / 128 = 1.5 becomes 1, and -1.5 becomes -2. The scale of 128 skips the rounding too,
    // so y stays 10.7.
    EXPECT_THAT(lanes(mesh.positions[0]), ElementsAre(1, 10.7f, 0, 1));
    const modelbounds box = currentbounds(mesh);
    // The heights -0.5 and 10.7 become 0 and 10. The radius goes up instead: the farthest point is
    // about 10.75 away, and 11 still covers it.
    EXPECT_EQ(std::tuple(box.minx, box.maxx, box.miny, box.maxy, box.radiusxz, box.radius),
              std::tuple(-2, 1, 0, 10, 2, 11));
}

TEST_F(modeltransforms, a_mirrored_face_keeps_its_front_and_its_texture) {
    texture(1);
    model mesh = build({.points = {{0, 0, 5}, {0, 10, 5}, {10, 0, 5}}, .textures = {1}});
    computelitcolours(mesh);
    mirrorz(mesh);
    EXPECT_EQ(shape(mesh)[1], (point{0, 10, -5}));
    // Mirroring one axis alone would turn the face's back to the front, so its last two corners
    // change places. The texture coordinates have to follow them.
    EXPECT_THAT(mesh.corners(0), ElementsAre(0, 2, 1));
    EXPECT_THAT(lanes(mesh.vertexnormals[0]), isnear({0, 0, 1, 1}));
    EXPECT_THAT(lanes(mesh.texcoords[0].u), ElementsAre(65536, 0, 0, 0));
    EXPECT_THAT(lanes(mesh.texcoords[0].v), ElementsAre(65536, 0, 65536, 65536));
    EXPECT_FALSE(mesh.litcolours);
}

}  // namespace
}  // namespace limner
