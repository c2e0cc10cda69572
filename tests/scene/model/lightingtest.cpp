/*
 * Tests how a model gets its lit colours: base colours and texture tints, normals for vertices and
 * faces, the directional light, point lights, and normals shared between models that touch.
 * computelitcolours makes the normals it lacks, writes a colour for each corner, and lets go of
 * the HSL colours when the mask leaves no use for them. After that the model can't be lit again.
 * Shared normals have to be in place before lighting, or they have no effect on the colours.
 */
#include "context/settings.h"
#include "modeltest.h"
#include "scene/lighting.h"
#include "scene/model/copy.h"
#include "scene/model/lighting.h"
#include "scene/model/normals.h"

namespace limner {
namespace {

struct modellighting : modeltest {
    // It falls squarely on the default face, whose normal is -z.
    modellighting() { setdirectionallight(context, 0xff8040, 0.69921875f, 1.2f, {0, 0, -1}); }
};

TEST_F(modellighting, brightness_and_textures_give_the_base_colour) {
    // Brightness counts 128 as 1 and changes only the low seven bits: 64 * 192 / 128 is 96, or
    // 0x60. The result is kept from 2 to 126.
    EXPECT_EQ(shadedhsl(0x8040, 192), hsltable[0x8060]);
    EXPECT_EQ(shadedhsl(0x807f, 128), hsltable[0x807e]);
    EXPECT_EQ(shadedhsl(0x807f, 0), hsltable[0x8002]);

    EXPECT_EQ(texturetint(0x2040ff, 100, 0, 0), 0x2040ff);
    // The grey is twice the lightness, at most 255, and blends in 256ths: 32 * 3 / 4 + 128 / 4 is
    // 56, or 0x38. A boost of 128 then adds half again, which makes 84, or 0x54, and stops at 255.
    EXPECT_EQ(texturetint(0x2040ff, 0x40, 64, 0), 0x3850df);
    EXPECT_EQ(texturetint(0x2040ff, 200, 128, 0), 0x8f9fff);
    EXPECT_EQ(texturetint(0x2040ff, 0x40, 64, 128), 0x5478ff);
}

TEST_F(modellighting, smooth_and_flat_faces_take_their_shares_of_the_light) {
    // All but 1/256 of the grey 0x40 and a colour that is darker: each channel is 63, of which the light has 62,
    // 31, 15.
    texture(1, {.greyblend = 255});
    model mesh = build({.points = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}},
                        .faces = {{0, 1, 2}, {0, 1, 2}, {0, 2, 1}},
                        .types = {0, 1, 1},
                        .transparencies = {0, 0x7f, 0},
                        .textures = {1, 1, 1},
                        .brightness = 0x20,
                        .contrast = 256});
    computelitcolours(mesh);
    // The smooth face's factor is larger than the flat one's by 179, which is 0.69921875 * 256.
    EXPECT_THAT(mesh.litcolours[0], testing::Each(argb(255, 62 * 832 >> 8, 31 * 832 >> 8, 15 * 832 >> 8)));
    EXPECT_THAT(mesh.litcolours[1], testing::Each(argb(128, 62 * 653 >> 8, 31 * 653 >> 8, 15 * 653 >> 8)));
    // The reversed corners turn this face away from the light, and each channel stops at 4 instead
    // of 0.
    EXPECT_THAT(mesh.litcolours[2], testing::Each(0xff040404));
}

TEST_F(modellighting, a_vertex_normal_is_the_mean_of_its_smooth_faces) {
    model mesh = build({.points = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {0, 0, 70}, {9, 9, 0}},
                        .faces = {{0, 1, 2}, {0, 3, 1}, {2, 1, 4}},
                        .types = {0, 0, 1}});
    computenormals(mesh);
    // The two unit normals -z and -x are averaged without being made unit length again, and the
    // far larger second face weighs no more than the first.
    EXPECT_THAT(lanes(mesh.vertexnormals[0]), isnear({-0.5, 0, -0.5, 1}));
    EXPECT_THAT(lanes(mesh.vertexnormals[2]), isnear({0, 0, -1, 1}));
    // Flat faces give nothing to their vertices, so a vertex with no smooth face keeps a zero
    // normal and a count of 0. The flat face still has a normal of its own.
    EXPECT_THAT(lanes(mesh.vertexnormals[4]), isnear({0, 0, 0, 0}));
    EXPECT_THAT(lanes(mesh.facenormals[2]), isnear({0, 0, -1, 1}));
}

TEST_F(modellighting, the_hsl_colours_stay_only_while_something_can_need_them) {
    for (u32 bit = 1; bit <= FM_GETSHADOW; bit *= 2) {
        model mesh = build({.mask = bit});
        computelitcolours(mesh);
        EXPECT_EQ(static_cast<bool>(mesh.fhsl), (bit & 0x1f298) != 0) << bit;
    }
}

TEST_F(modellighting, a_model_without_faces_gets_its_normals_where_it_has_a_pool) {
    // An empty model, and a copy of one, have no pool: they are left as they are.
    model empty(context), copy(context), spare(context);
    copywithmask(empty, copy, spare, 0, {});
    for (model* mesh : {&empty, &copy}) {
        EXPECT_EQ(raised([&] { computelitcolours(*mesh); }), "nothing");
        EXPECT_FALSE(mesh->litcolours || mesh->vertexnormals);
    }

    // Points alone get normals of no face, and lit colours for none.
    model points = build({.faces = {}});
    const u32 before = allocatedbytes;
    computelitcolours(points);
    // Only the three vertex normals take memory. The arrays for no faces take none, yet their
    // handles must be set, as they mark the model as lit.
    EXPECT_EQ(allocatedbytes - before, 3 * sizeof(float4));
    EXPECT_THAT(all(points.vertexnormals), testing::Each(testing::ResultOf(lanes, testing::Each(0.0f))));
    EXPECT_TRUE(points.litcolours && points.facenormals);

    // One with faces that has let go of its colours can't light them again.
    model closed = build({.mask = 0});
    computelitcolours(closed);
    releasehandle(closed.litcolours);
    EXPECT_EQ(raised([&] { computelitcolours(closed); }),
              "RuntimeException: !fhsl.isnull() (scene/model/lighting.cpp:28)");

    // Nor can points alone get normals from a pool that was released.
    model stranded = build({.faces = {}});
    // The pool belongs to the whole test, so releasing it has to come last.
    pool.releaseall();
    EXPECT_EQ(raised([&] { computelitcolours(stranded); }), "IllegalStateException: The memory pool has been released");
}

// The light above is 16 away: 256 * 128 / 16² is 128, or half. The slanting one is 20 away with a
// cosine of 12 / 20: 107 * 0.6 is about 64, or a quarter. Each share is taken of the base channel,
// 63 for red and 127 for blue. A light below the surface adds nothing, but any light at all brings
// the limits of 4 and 252.
TEST_F(modellighting, point_lights_add_by_distance_and_angle) {
    const pointlight above{{0, -16, 0}, 256 * 128, 0xff8000}, slanting{{0, -12, 16}, 400 * 107, 0x0000ff};
    const pointlight below{{0, 16, 0}, 1e6, 0xffffff}, glaring{{0, -1, 0}, 1e6, 0xffffff};
    const auto lit = [](std::vector<pointlight> lights) { return pointlitcolour(lights, {0, -1, 0}, 0x80400280, {}); };
    EXPECT_EQ(lit({}), 0x80400280);
    EXPECT_EQ(lit({below}), 0x80400480);
    EXPECT_EQ(lit({above, slanting}), argb(0x80, 0x40 + 63 / 2, 4, 0x80 + 127 / 4));
    EXPECT_EQ(lit({glaring}), 0x80fcfcfc);
}

TEST_F(modellighting, models_share_their_normals_where_they_meet) {
    model front = build({.colours = {64}});
    model side = build({.points = {{0, 0, 5}, {0, 0, 15}, {0, 10, 5}}, .colours = {64}});
    sharelight(front, side, {0, 0, -5});
    // Normals are summed and the last lane counts the faces. Vertex 2 meets no vertex of the other
    // model and stays at zero, so it is lit by its own normal.
    EXPECT_THAT(lanes(front.sharednormals[1]), isnear({-1, 0, -1, 2}));
    EXPECT_THAT(lanes(front.sharednormals[2]), isnear({0, 0, 0, 0}));

    computelitcolours(front);
    computelitcolours(side);
    EXPECT_EQ(front.litcolours[0][1], side.litcolours[0][2]);
    EXPECT_GT(front.litcolours[0][2], front.litcolours[0][1]);

    sharelight(front, side, {0, 0, -5});
    // Sharing again adds the neighbour's own normal once more, not the sum it holds: -1 in z
    // becomes -2 and the count goes from 2 to 3.
    EXPECT_THAT(lanes(side.sharednormals[0]), isnear({-1, 0, -2, 3}));

    model closed = build({.mask = 0}), empty = build({.points = {}, .faces = {}});
    EXPECT_EQ(raised([&] { sharelight(front, closed, {}); }),
              "IllegalStateException: Can't sharelight if functionmask does not contain FM_SHARELIGHT");
    EXPECT_EQ(raised([&] { sharelight(front, empty, {}); }), "RuntimeException: sharelight 2");
}

}  // namespace
}  // namespace limner
