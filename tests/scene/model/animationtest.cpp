/*
 * Tests how animation steps change a model's points, normals, faces and attachments. A draft is
 * built into a model, steps go in through animate, animatewhole or animateselected, and the arrays
 * are compared with values worked out by hand. Steps build on each other: an origin step stores a
 * centre in the model, and later turns and scales work about it. Lit colours are derived data:
 * computelitcolours makes them, a colour step can leave them out of date, and releasederived then
 * drops them.
 */
#include "geometry/tables.h"
#include "modeltest.h"
#include "scene/model/animation.h"
#include "scene/model/copy.h"
#include "scene/model/lighting.h"
#include "scene/model/normals.h"
#include "scene/model/recolour.h"

namespace limner {
namespace {

using modelanimation = modeltest;
using enum steptype;

// A full circle has 16384 units, so 4096 is a quarter turn; 32768 stands for 1 in the numbers of a
// frame.
constexpr i32 quarter = 4096, one = 32768;
constexpr i32 limb[] = {1}, anchor[] = {0};

// An anchor, a limb of a vertex and an extra point, and a vertex without a label.
const draft figure{.points = {{100, 100, 100}, {101, 102, 103}, {0, 0, 0}, {110, 120, 130}},
                   .extrapoints = 1,
                   .vertexlabels = {0, 1, -1, 1},
                   .vertexbits = {1, 2, 4, 8}};

TEST_F(modelanimation, a_step_changes_the_labelled_points_about_the_origin) {
    // In the order z, x, y the point (1, 2, 3) goes through (2, -1, 3) and (2, -3, -1) to (-1, -3,
    // -2), so the order shows in the result. A scale counts 128 as 1: 256, 64 and -128 are factors
    // of 2, 0.5 and -1.
    const struct {
        const char* what;
        animationstep step;
        turnorder order;
        point expected;  // from the anchor, for the point at (1, 2, 3)
    } cases[] = {
        {"move", {move, 5, -6, 7}, {}, {6, -4, 10}},
        {"about x", {steptype::turn, quarter, 0, 0}, {}, {1, -3, 2}},
        {"about y", {steptype::turn, 0, quarter, 0}, {}, {3, 2, -1}},
        {"about z", {steptype::turn, 0, 0, quarter}, {}, {2, -1, 3}},
        {"z, x, y", {steptype::turn, quarter, quarter, quarter}, turnorder::zxy, {-1, -3, -2}},
        {"x, z, y", {steptype::turn, quarter, quarter, quarter}, turnorder::xzy, {2, -1, 3}},
        {"scale", {scale, 256, 64, -128}, {}, {2, 1, -3}},
        {"no such step", {steptype{4}, 9, 9, 9}, {}, {1, 2, 3}},
    };
    for (const auto& [what, step, order, at] : cases) {
        model mesh = build(figure);
        animate(mesh, {origin}, anchor, {}, false);
        // The figure has groups for labels 0 and 1 only; -1 and 2 must be passed over without
        // reading outside the groups.
        animate(mesh, step, std::array{-1, 1, 2}, order, false);
        const auto times = [&, at = at](i32 n) { return point{100 + n * at[0], 100 + n * at[1], 100 + n * at[2]}; };
        EXPECT_THAT(shape(mesh), ElementsAre(times(0), times(1), point{}, testing::_)) << what;
        // The extra point is ten times as far from the anchor as the limb's vertex. Turns and
        // scales keep that ratio, while a move adds the same amount to both and breaks it.
        if (step.type != move) {
            EXPECT_EQ(shape(mesh)[3], times(10)) << what;
        }
    }
}

TEST_F(modelanimation, the_origin_is_the_mean_of_what_is_selected) {
    model mesh = build(figure);
    const auto placed = [&] { return lanes(tofloat4(mesh.animationorigin, mesh.originset)); };
    // The limb's mean is (105.5, 111, 116.5), and the step's own 1 is added to its x.
    animate(mesh, {origin, 1, 0, 0}, limb, {}, false);
    EXPECT_THAT(placed(), isnear({106.5, 111, 116.5, false}));
    // The unlabelled vertex at zero counts here as well: x is (100 + 101 + 0 + 110) / 4.
    animatewhole(mesh, {origin});
    EXPECT_THAT(placed(), isnear({77.75, 80.5, 83.25, false}));
    // A mask of 0 selects no point, so there is no mean and the step's own numbers become the
    // origin.
    animateselected(mesh, {origin, 1, 2, 3}, limb, false, 0, {});
    EXPECT_THAT(placed(), isnear({1, 2, 3, false}));
    // Bit 1 belongs to the anchor, which is not in the limb, so only the point with bit 8 is
    // averaged. A selection that found something also sets originset, the last lane.
    animateselected(mesh, {origin}, limb, false, 8 | 1, {});
    EXPECT_THAT(placed(), isnear({110, 120, 130, true}));
}

TEST_F(modelanimation, normals_turn_in_their_own_order_and_only_with_their_bit) {
    draft source{
        .points = {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {1, 1, 1}}, .extrapoints = 1, .vertexlabels = {0, 0, 1, 1}};
    model mesh = build(source);
    computenormals(mesh);
    // Points follow the order given, but normals go by z, x, y. (0, 0, -1) is unchanged about z
    // and becomes (0, 1, 0) about x; x before z would have ended at (1, 0, 0).
    animate(mesh, {steptype::turn, quarter, 0, quarter}, limb, turnorder::xzy, true);
    EXPECT_THAT(lanes(mesh.vertexnormals[1]), isnear({0, 0, -1, 1}));
    EXPECT_THAT(lanes(mesh.vertexnormals[2]), isnear({0, 1, 0, 1}));

    source.mask = FM_ANIMATE_VERTICES;
    model plain = build(source);
    // The error comes after the points have turned, so a caller that catches it holds a changed
    // model.
    EXPECT_EQ(
        raised([&] {
            animate(plain, {steptype::turn, 0, 0, quarter}, limb, {}, true);
        }),
        "IllegalStateException: Attempted to animate normals when function mask doesn't contain FM_ANIMATE_NORMALS: ");
    EXPECT_EQ(shape(plain)[2], (point{0, -10, 0}));
}

TEST_F(modelanimation, a_frame_has_rules_of_its_own) {
    const std::vector<i32> identity{one, 0, 0, 0, one, 0, 0, 0, one, 0, 0, 0, 0, 0};

    // Its x is the model's y, its y the model's z; it is moved by (1, 2, 3), and has its pivot at (4, 5).
    const std::vector<i32> cycled{0, 0, one, one, 0, 0, 0, one, 0, one, 2 * one, 3 * one, 4 * one, 5 * one};
    // A move by (10, 20, 30) along the cycled axes adds 30 to x, 10 to y and 20 to z. In the last
    // row the numbers add up as 101 + 1, 100 + 2 * 2 + 2 + 4 and 103 + 3 + 5.
    const struct {
        const char* what;
        animationstep step;
        std::vector<i32> frame;
        point expected;
    } cases[] = {
        {"z turns the other way", {steptype::turn, 0, 0, quarter}, identity, {98, 101, 103}},
        {"z, then x, then y", {steptype::turn, quarter, quarter, quarter}, identity, {101, 97, 102}},
        {"a scale is not in 128ths", {scale, 2, 3, 4}, identity, {102, 106, 112}},
        {"a move needs only the axes", {move, 10, 20, 30}, {cycled.begin(), cycled.begin() + 9}, {131, 112, 123}},
        {"a scale along its x", {scale, 2, 1, 1}, cycled, {102, 110, 111}},
    };
    for (const auto& [what, step, frame, expected] : cases) {
        model mesh = build(figure);
        animateselected(mesh, {origin}, anchor, false, ~0u, frame);
        // Mask 2 takes the limb's vertex and leaves out its extra point, whose bit is 8.
        animateselected(mesh, step, limb, false, 2, frame);
        EXPECT_THAT(shape(mesh), ElementsAre(figure.points[0], expected, point{}, figure.points[3])) << what;
        // A move leaves the flag of the origin step set; a turn or scale in a frame clears it.
        EXPECT_EQ(mesh.originset, step.type == move) << what;
    }
}

// Each attachment has seven numbers, the first being its face, and the labels follow after the
// last record. So label 1 is the attachment on face 0, and label 0 the one on face 2.
const draft painted{.faces = samefaces(3),
                    .transparencies = {100, 100, 100},
                    .colours = {60 << 10 | 6 << 7 | 3, 500, 600},
                    .facebits = {1, 2, 1},
                    .facelabels = {1, 1, 0},
                    .attachments = {0, 0, 0, 0, 0, 0, 0, /**/ 2, 0, 0, 0, 0, 0, 0, /**/ 1, 0}};

TEST_F(modelanimation, faces_fade_and_change_colour_with_their_attachments) {
    model mesh = build(painted);
    computelitcolours(mesh);
    // Steps count in eighths of the final scale: 100 + 8 * 40 stops at 255, 100 - 8 * 40 stops at
    // 0, and the whole-model step then adds 8.
    animateselected(mesh, {transparency, 40}, limb, false, 2, {});
    animate(mesh, {transparency, -40}, anchor, {}, false);
    animatewhole(mesh, {transparency, 1});
    EXPECT_THAT(all(mesh.facetransparency), ElementsAre(108, 255, 8));
    releasederived(mesh);
    EXPECT_TRUE(mesh.litcolours);

    // The hue wraps, 60 + 10 becoming 6 in its six bits, while saturation stops at 7 and lightness
    // at 0.
    animateselected(mesh, {colour, 10, 5, -9}, limb, false, 1, {});
    constexpr u16 shifted = 6 << 10 | 7 << 7;
    EXPECT_THAT(all(mesh.fhsl), ElementsAre(shifted, 500, 600));
    // A companion's alpha is 255 less its face's transparency, here 255 - 108, so both kinds of
    // step have to update it.
    EXPECT_EQ(mesh.companions[0].colour, 147u << 24 | hsltable[shifted]);
    EXPECT_EQ(mesh.companions[1].colour, 247u << 24 | hsltable[600]);
    EXPECT_TRUE(mesh.litcolours);
    releasederived(mesh);
    EXPECT_FALSE(mesh.litcolours);
}

TEST_F(modelanimation, attachments_move_turn_and_scale) {
    model mesh = build(painted);
    // A label that is listed twice is applied twice, hence offsets of 6 and -8.
    animate(mesh, {moveattachment, 3, -4}, std::array{1, 1}, {}, false);
    // The mask of 0 does not keep attachments out, and the angle wraps from -1 to 16383.
    animateselected(mesh, {turnattachment, -1}, limb, false, 0, {});
    animatewhole(mesh, {scaleattachment, 64, 384});
    const auto state = [](companion c) { return std::tuple(c.offsetx, c.offsety, c.angle, c.scalex, c.scaley); };
    EXPECT_EQ(state(mesh.companions[0]), std::tuple(6, -8, 16383, 0.5, 3));
    EXPECT_EQ(state(mesh.companions[1]), std::tuple(0, 0, 0, 0.5, 3));
}

TEST_F(modelanimation, a_model_that_cant_be_lit_again_keeps_its_colours) {
    model mesh = build({.mask = 0});
    animatewhole(mesh, {colour, 1});
    computelitcolours(mesh);
    // With a mask of 0, lighting lets go of the HSL colours. This step has nothing left to change,
    // and dropping the lit colours would leave the faces with no colour at all.
    animatewhole(mesh, {colour, 1});
    releasederived(mesh);
    EXPECT_TRUE(mesh.litcolours);
}

TEST_F(modelanimation, a_new_colour_or_tint_drops_the_lit_colours) {
    texture(1);
    texture(2, {.kind = 3});
    texture(3, {.boost = 1});
    model mesh = build({.faces = samefaces(2), .textures = {1, 3}});
    const auto keepslight = [&](auto edit, u16 from, u16 to) {
        computelitcolours(mesh);
        edit(mesh, from, to);
        return static_cast<bool>(mesh.litcolours);
    };
    // Textures 1 and 2 differ in kind, which has no part in the tint, so the light stays valid.
    // Texture 3 has a boost, so leaving it changes the tint.
    EXPECT_TRUE(keepslight(retexture, 1, 2));
    EXPECT_TRUE(keepslight(retexture, 2, 99));
    EXPECT_FALSE(keepslight(retexture, 3, 1));
    EXPECT_FALSE(keepslight(recolour, 1, 77));
    EXPECT_THAT(all(mesh.facetextures), ElementsAre(99, 1));
    EXPECT_THAT(all(mesh.fhsl), ElementsAre(0, 77));
}

}  // namespace
}  // namespace limner
