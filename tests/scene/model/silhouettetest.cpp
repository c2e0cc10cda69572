/*
 * Casts the shadow of a flat square roof with getshadow and compares the mask, drawn as text, with
 * the expected rows. The same roof serves for a whole shadow, for halves with one face left out,
 * and for the choice between reusing a shadow and making a new one.
 */
#include "modeltest.h"
#include "scene/model/silhouette.h"

namespace limner {
namespace {

using modelshadow = modeltest;

std::vector<std::string> picture(const shadow& cast) {
    std::vector<std::string> rows(cast.bounds.height);
    for (i32 cell = 0; cell < cast.bounds.width * cast.bounds.height; ++cell) {
        rows[cell / cast.bounds.width] += cast.mask[cell] ? '#' : '.';
    }
    return rows;
}

// A level square of 32, 16 above the ground, in two halves that face up.
const draft roof{.points = {{-8, -16, 0}, {24, -16, 0}, {-8, -16, 32}, {24, -16, 32}}, .faces = {{0, 1, 2}, {1, 3, 2}}};

TEST_F(modelshadow, the_visible_faces_that_look_up_are_cast_along_the_light) {
    model whole = build(roof);
    EXPECT_THAT(picture(*getshadow(whole, nullptr).drawn), ElementsAre("####", "####", "####", "####"));

    draft faded = roof, turned = roof;
    faded.transparencies = {0, 255};
    turned.faces[1] = {1, 2, 3};
    context.shadowstep = {256, -512};
    for (const draft& source : {faded, turned}) {
        model half = build(source);
        const shadowresult result = getshadow(half, nullptr);
        EXPECT_THAT(picture(*result.drawn), ElementsAre("####", "###.", "##..", "#..."));
        // The roof's 32 units span 4 cells, so a cell is 8 wide. At 16 above the ground, a step of
        // 256 moves the shadow by 16 units and one of -512 by -32: x goes from -8 to 8, which is
        // cell 1, and z from 0 to -32, which is cell -4.
        EXPECT_EQ(std::pair(result.drawn->bounds.firstx, result.drawn->bounds.firstz), std::pair(1, -4));
    }
}

TEST_F(modelshadow, a_shadow_is_reused_if_it_has_a_row_and_a_column_to_spare) {
    model mesh = build(roof);
    // The mask needs 4 x 4 cells, and with the spare row and column 5 x 5 = 25, so 24 is one too
    // few.
    shadow small(pool, 24), large(pool, 25);
    EXPECT_NE(getshadow(mesh, &small).drawn, &small);
    EXPECT_EQ(getshadow(mesh, &large).drawn, &large);
}

}  // namespace
}  // namespace limner
