/*
 * Checks how a built tile is cut along one of its diagonals, so that each piece lies wholly on one
 * side. A tile is built on a groundstage, given to splittile and fetched again from the grid,
 * because the split tile takes the place of the whole one and keeps it as its original. The tests
 * follow the corners, textures and interpolated values into the pieces, then the cases where no
 * cut is made.
 */
#include "groundstage.h"
#include "scene/ground/splitground.h"

namespace limner {
namespace {

TEST(splitground, cuts_each_triangle_as_it_meets_the_diagonal) {
    const struct {
        const char* what;
        diagonal cut;
        std::vector<i32> lx, lz;
        std::vector<corners> pieces;
        std::vector<u16> textures;
    } cases[] = {
        {"along an edge", diagonal::main, {0, 128, 128}, {0, 0, 128}, {{0, 1, 2}}, {1, 2, 3}},
        {"through corner 0", diagonal::main, {0, 128, 0}, {0, 0, 128}, {{0, 1, 4}, {4, 3, 0}}, {1, 2, 3, 2, 3, 1}},
        {"through corner 1", diagonal::anti, {0, 128, 128}, {0, 0, 128}, {{1, 2, 4}, {4, 0, 1}}, {2, 3, 1, 3, 1, 2}},
        {"corner 1 alone",
         diagonal::main,
         {0, 128, 96},
         {32, 0, 128},
         {{5, 4, 6}, {6, 1, 7}, {7, 5, 6}},
         {3, 1, 2, 1, 2, 3, 2, 3, 1}},
        {"corner 2 alone",
         diagonal::anti,
         {0, 64, 128},
         {0, 0, 128},
         {{0, 4, 5}, {5, 2, 6}, {6, 0, 5}},
         {1, 2, 3, 2, 3, 1, 3, 1, 2}},
    };
    for (const auto& [what, cut, lx, lz, pieces, textures] : cases) {
        groundstage s;
        const complexground& whole = s.build(1, 2, {.lx = lx, .lz = lz, .textureid = {1, 2, 3}});
        splittile(s.grid, 1, 2, cut);
        const complexground& split = *s.grid.tile(1, 2);
        EXPECT_EQ(contents(split.triangles), pieces) << what;
        EXPECT_EQ(contents(split.textureids), textures) << what;
        // The reference to the whole tile stays valid after the split, since the split tile keeps
        // it.
        EXPECT_EQ(&split.original(), &whole) << what;
    }
}

TEST(splitground, interpolates_a_new_corner_and_sets_it_on_the_bare_ground) {
    groundstage s({.height = [](i32 x, i32) { return 128 * x; }});
    complexground& whole = s.build(1, 2,
                                   {.lx = {0, 128, 96},
                                    .lz = {32, 0, 128},
                                    .yoffset = {-9, -9, -9},
                                    .weight = {100, 1, 50},
                                    .textureid = {1, 1, 1},
                                    .texturescale = {64, 64, 64},
                                    .fogdepth = 1});
    // Red falls by 99 and green rises by 99, so the rounding is seen in both directions.
    whole.colours[0] = {0x7f640a00, 0x7f016d00, 0};
    splittile(s.grid, 1, 2, diagonal::main);

    // The first new corner lies a fifth of the way from corner 0 to corner 1, and ends the first piece.
    const complexground& split = *s.grid.tile(1, 2);
    // On the bare ground the height is 128 + 25.6, cut to 153; the offset of -9 is not carried
    // over.
    EXPECT_THAT(split.positions[6], isat(153.6f, 153, 281.6f));
    EXPECT_THAT(split.positions[7], isat(230.4f, 230, 358.4f));
    // A fifth is 51 / 256 in whole numbers, and 99 * 51 / 256 is cut to 19, so 100 becomes 81. The
    // red and green below change by the same 19, and the new corner's alpha is 0.
    EXPECT_EQ(split.sinkweights[6], 81);
    EXPECT_THAT(split.colours[0], ElementsAre(0, 0x7f640a00, 0x00511d00));
    // The piece's corners are stored last to first, at 127 for each unit: the new corner at 25.6
    // gives 3251.2, and the one at 96 gives 12192.
    EXPECT_THAT(split.texcoords[0].texu, isat(3251.2f, 0, 12192));
    EXPECT_THAT(split.texcoords[0].texv, isat(3251.2f, 4064, 16256));
    EXPECT_THAT(contents(split.texturescales),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::FieldsAre(1024, 0, 0))));
}

TEST(splitground, shares_the_vertex_of_a_shared_edge_and_splits_only_once) {
    groundstage s;
    s.build(0, 0);
    splittile(s.grid, 0, 0, diagonal::anti);
    // The tile is already split, so this second cut must change nothing, whichever diagonal it
    // names.
    splittile(s.grid, 0, 0, diagonal::main);
    const complexground& split = *s.grid.tile(0, 0);
    EXPECT_EQ(handlecount(split.triangles), 4);
    // Both triangles are cut at (64, 64), the middle of their shared edge, so four corners and one
    // new vertex are enough.
    EXPECT_EQ(handlecount(split.positions), 5);
    EXPECT_EQ(handlecount(split.original().triangles), 2);
}

TEST(splitground, leaves_a_tile_whole_whose_pieces_would_not_fit) {
    tileinput slivers{.lx = {}, .lz = {}};
    // The 60 slivers use 180 vertices besides the tile's four corners. Each would gain two from
    // the cut, 304 in all, which is more than a byte can number.
    for (i32 i = 1; i <= 60; ++i) {
        slivers.lx.insert(slivers.lx.end(), {0, 128, 127});
        slivers.lz.insert(slivers.lz.end(), {i, i, i + 1});
    }
    groundstage s;
    const complexground& whole = s.build(0, 0, slivers);
    splittile(s.grid, 0, 0, diagonal::main);
    EXPECT_EQ(s.grid.tile(0, 0), &whole);
}

}  // namespace
}  // namespace limner
