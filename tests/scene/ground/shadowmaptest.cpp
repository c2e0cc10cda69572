/*
 * Checks the shadows that objects and tiles cast on the ground, and the light maps made from them.
 * Shadows are added to and removed from the grid's shadow map, which marks tiles; lightat then
 * builds a marked tile's light map before it reads a cell, as a drawing would. The last test
 * leaves the grid's map aside and looks at the shadow a tile itself casts.
 */
#include "groundstage.h"
#include "raster/trianglestate.h"
#include "scene/ground/groundshadows.h"
#include "scene/ground/splitground.h"
#include "support/random.h"

namespace limner {
namespace {

// The caller owns the result. A width or height of 0 is allowed and gives an empty mask.
std::unique_ptr<shadow> solidshadow(memorymanager& pool, shadowbounds bounds) {
    auto made = blankshadow(pool, nullptr, bounds, bounds.width * bounds.height).created;
    std::ranges::fill(made->mask.elements(), 1);
    return made;
}

// What a drawing would find at a cell of the grid; 256 without a light map.
int lightat(groundstage& s, i32 side, i32 cellx, i32 cellz) {
    const i32 x = cellx / side, z = cellz / side;
    complexground& tile = *s.grid.tile(x, z);
    // This has to come before the read below, as the tile may have no light map, or an old one,
    // until it is built.
    if (s.grid.shadows->ismarked(x, z)) s.grid.shadows->buildtilelightmap(s.pool, tile, x, z);
    // The tile's light map is a block within a larger page, so it starts at an offset and its rows
    // lie lightmappitch apart, not side.
    return tile.lightmap ? tile.lightmap[tile.lightmapoffset + cellx % side + cellz % side * lightmappitch] : 256;
}

TEST(shadowmap, gives_light_maps_that_match_a_count_of_the_shadows) {
    // The shifts give 128, 32, 16 and 1 cells to the side of a tile.
    for (const i32 pow2shift : {0, 2, 3, 7}) {
        const i32 side = 128 >> pow2shift, width = 3 * side, height = 2 * side;
        groundstage s({.size = {3, 2}, .flags = GF_SHADOWS, .pow2shift = pow2shift});
        for (i32 i = 0; i < 6; ++i) s.build(i / 2, i % 2);
        // The step is in 256ths of a unit for each unit of height, so a shadow moves by -y along x
        // and 2 * y along z. The terms in y below undo this, and it lands on cell (left, top) at
        // whatever height it is cast.
        s.context.shadowstep = {256, -512};

        randomsource random(pow2shift);
        std::vector<rect> stamped;
        for (int i = 0; i < 12; ++i) {
            const shadowbounds bounds{random.between(-9, 9), random.between(-9, 9), random.between(0, side + 1),
                                      random.between(0, side + 1)};
            const i32 left = random.between(-side, width), top = random.between(-side, height),
                      y = random.between(-99, 99);
            const i32 x = ((left - bounds.firstx) << pow2shift) + y, z = ((top - bounds.firstz) << pow2shift) - 2 * y;
            const auto cast = solidshadow(s.pool, bounds);
            // An odd shadow is added twice and removed once, so one copy stays; an even one is
            // added once and leaves nothing. Thus only the odd ones are stamped. The shadow itself
            // is freed at the end of the round, while its mark on the grid remains.
            for (int times = 0; times <= i % 2; ++times) addshadow(s.grid, cast.get(), x, y, z);
            removeshadow(s.grid, cast.get(), x, y, z);
            if (i % 2) stamped.push_back(rect{0, 0, width, height}.cut(left, top, bounds.width, bounds.height));
        }
        const auto everywhere = solidshadow(s.pool, {-5, -5, width + 10, height + 10});
        // This covers the whole grid and more, and taking it off again must bring back the state
        // before it.
        addshadow(s.grid, everywhere.get(), 0, 0, 0);
        removeshadow(s.grid, everywhere.get(), 0, 0, 0);

        // The stamped rectangles were cut to the grid, so a neighbour outside it counts as
        // uncovered.
        const auto covered = [&](i32 x, i32 z) {
            return std::ranges::any_of(stamped, [&](rect r) { return !r.cut(x, z, 1, 1).empty(); });
        };
        // Twice over, to catch a light map that overruns its neighbour in the page.
        for (i32 i = 2 * width * height - 1; i >= 0; --i) {
            const i32 x = i % width, z = i / width % height;
            const int count =
                covered(x, z) + covered(x - 1, z) + covered(x + 1, z) + covered(x, z - 1) + covered(x, z + 1);
            // The cell and its four neighbours cost 9 each when covered, however many shadows
            // overlap there, so the darkest value is 255 - 45 = 210.
            ASSERT_EQ(lightat(s, side, x, z), 255 - 9 * count) << x << ", " << z << " at shift " << pow2shift;
        }
    }
}

TEST(shadowmap, touches_only_the_tiles_under_a_shadow_and_outlasts_them) {
    groundstage s({.flags = GF_SHADOWS});
    for (i32 z = 0; z < 3; ++z) s.build(1, z);
    // The shadow fills cells 16 to 31 both ways, which is tile (1, 1) exactly, and is freed at
    // once.
    addshadow(s.grid, solidshadow(s.pool, {.width = 16, .height = 16}).get(), 128, 0, 128);
    for (int round = 0; round < 3; ++round) {
        // Row 15 touches the shadow, but it belongs to tile (1, 0), which has no shadow on it and
        // so gets no light map.
        EXPECT_EQ(lightat(s, 16, 24, 15), 256);
        EXPECT_EQ(lightat(s, 16, 24, 24), 210);
        EXPECT_EQ(lightat(s, 16, 24, 32), 256);
        // The first round reads the tiles as built, the second after a split and the third after a
        // rebuild. The cast to void gives both branches the same type.
        for (i32 z = 0; z < 3; ++z) round == 0 ? splittile(s.grid, 1, z, diagonal::anti) : void(s.build(1, z));
    }
}

TEST(shadowmap, is_left_out_where_it_is_not_wanted_or_not_possible) {
    EXPECT_FALSE(groundstage({.flags = GF_SHADOWS | GF_LOWDETAIL}).grid.shadows);
    // With the shift of 3 a tile of 4 units has no whole cell. One of 1024 has 128 cells to a
    // side, which is accepted; one of 2048 would have 256.
    EXPECT_FALSE(groundstage({.tilesize = 4, .flags = GF_SHADOWS}).grid.shadows);
    EXPECT_FALSE(groundstage({.tilesize = 2048, .flags = GF_SHADOWS}).grid.shadows);
    EXPECT_TRUE(groundstage({.tilesize = 1024, .flags = GF_SHADOWS}).grid.shadows);
}

TEST(tileshadow, has_the_triangles_that_face_up_and_are_drawn) {
    groundstage s({.pow2shift = 5});
    // The first triangle is drawn and faces up, the second is wound the other way, and the third
    // has no colours. The mask shows the first alone.
    s.build(2, 3,
            {.lx = {0, 128, 0, 0, 128, 128, 0, 128, 128},
             .lz = {0, 0, 128, 0, 128, 0, 0, 0, 128},
             .colour = {1, 1, 1, 1, 1, 1, -1, -1, -1},
             .castsshadow = true});
    // Its 2 * 8 cells are as many as the 4 by 4 needed, so it is used again with new bounds, and
    // its old ones must be cleared. The 3 * 5 cells below are one too few, so a new shadow is
    // made.
    const auto used = solidshadow(s.pool, {7, 7, 2, 8});
    ASSERT_EQ(getshadow(s.grid, 2, 3, used.get()).drawn, used.get());
    EXPECT_THAT(used->bounds, testing::FieldsAre(0, 0, 4, 4));
    EXPECT_THAT(contents(used->mask), ElementsAre(1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0));
    EXPECT_TRUE(getshadow(s.grid, 2, 3, solidshadow(s.pool, {0, 0, 3, 5}).get()).created);
}

}  // namespace
}  // namespace limner
