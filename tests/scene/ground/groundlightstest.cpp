/*
 * Checks how point lights weigh on a vertex, brighten a colour and are shared out among the tiles
 * of a grid. The first two tests call the arithmetic directly; the others change a groundstage's
 * lights with addlight and removelight and read the tiles' light records. The order of calls
 * matters there, as a tile built after a light was added does not take that light.
 */
#include "groundstage.h"
#include "scene/ground/groundlights.h"
#include "support/raised.h"

namespace limner {
namespace {

// Reaches 200 units: from tile (0, 0) to tile (3, 3).
void addlightabove(groundstage& s, i32 id, i32 y = -100, i32 kind = lightkind::whole) {
    // Parentheses make sixteen copies of the kind, one for each of the 4 by 4 tiles in range;
    // braces would make a vector of two numbers.
    addlight(s.grid, {id, 256, y, 256, 264, 0xffffff, std::vector<i32>(16, kind)});
}

std::vector<i32> lightids(const complexground& tile) {
    std::vector<i32> ids;
    // Without this test a tile that has no light records would be indexed through an empty handle.
    if (!tile.lightrecords) return ids;
    const tilelights& record = tile.lightrecords[tile.lightrecord];
    for (u32 i = 0; i < record.count; ++i) ids.push_back(record.entries[i].light->id);
    return ids;
}

TEST(groundlights, weigh_a_vertex_by_distance_and_angle) {
    // The figures fit 512 * (1 - d² / r²) * cosine, cut off at 256: aslant, d is 50 and the cosine
    // 30 / 50, so 512 * 0.75 * 0.6 gives 230. Far below, both factors are negative, so their
    // product alone would light the vertex.
    constexpr struct {
        const char* what;
        vec3 light;
        float radius;
        u16 expected;
    } cases[] = {
        {"straight above", {0, -50, 0}, 100, 256}, {"aslant", {40, -30, 0}, 100, 230},
        {"at the rim", {0, -90, 0}, 100, 97},      {"beyond it", {0, -101, 0}, 100, 0},
        {"from below", {0, 50, 0}, 100, 0},        {"from far below", {0, 150, 0}, 100, 0},
        {"on the vertex", {0, 0, 0}, 100, 0},      {"without a radius", {0, -50, 0}, 0, 0},
    };
    for (const auto& [what, light, radius, expected] : cases) {
        EXPECT_EQ(pointlightweight(light, {}, {0, -1, 0}, radius), expected) << what;
    }
}

TEST(groundlights, brighten_a_corner_by_place_side_and_intensity) {
    groundlight red, white;
    red.colour = 0xff0000, red.intensity = 256;
    white.colour = 0xffffff, white.intensity = 128;
    tilelights record{};
    record.add({&red, {.at00 = 0, .at01 = 64, .at10 = 256, .at11 = 0}, lightkind::whole});
    record.add({&white, {256, 256, 256, 256}, lightkind::xoverz});

    constexpr u32 colour = 0x7f40c802;
    // The red light is whole and counts for whatever kind is asked; the white one counts for
    // xoverz alone. Blue rises from 2 to 4 even where no light falls, and green, 200 and half
    // again, stops at 0xfc.
    EXPECT_EQ(record.lightcorner(colour, {0, 0}, 7, lightkind::zoverx), 0x40c804);
    EXPECT_EQ(record.lightcorner(colour, {128, 0}, 7, lightkind::whole), 0x7fc804);
    // A quarter along x and half along z, at10 gives 256 / 8 = 32 and at01 gives 64 * 3 / 8 = 24.
    EXPECT_EQ(record.lightcorner(colour, {32, 64}, 7, lightkind::zoverx), 0x4dc804);  // 56 / 256 of the red
    EXPECT_EQ(record.lightcorner(colour, {128, 0}, 7, lightkind::xoverz), 0x9efc04);
}

TEST(groundlights, take_a_kind_for_each_tile_of_the_range_across_the_edge) {
    groundstage s;
    for (i32 i = 0; i < 9; ++i) s.build(i / 3, i % 3);
    // From tile (-2, -1) to tile (1, 2).
    std::vector<i32> kinds(16);
    // Rows run along z from -1 and columns along x from -2, so these are tiles (1, 0) and (0, 1).
    // The kinds left at 0 give their tiles no light.
    kinds[1 * 4 + 3] = kinds[2 * 4 + 2] = lightkind::whole;
    addlight(s.grid, {7, 0, -50, 128, 264, 0xffffff, kinds});
    for (i32 i = 0; i < 9; ++i) EXPECT_EQ(lightids(*s.grid.tile(i / 3, i % 3)).size(), i == 3 || i == 1) << i;

    const complexground& tile = *s.grid.tile(1, 0);
    // Corner (128, 128) is 137 units from the light and weighs 98, corner (128, 0) is 188 away and
    // weighs 16, and the two at x = 256 are out of reach.
    EXPECT_THAT(tile.lightrecords[tile.lightrecord].entries[0].values, testing::FieldsAre(16, 98, 0, 0));
    kinds.pop_back();
    EXPECT_EQ(raised([&] {
                  addlight(s.grid, {8, 0, -50, 128, 264, 0, kinds});
              }),
              "IllegalArgumentException: The light needs a kind for each tile of its range");
}

TEST(groundlights, keep_their_order_on_a_tile_that_takes_four) {
    groundstage s;
    const complexground& tile = s.build(2, 2);
    const u32 unlit = allocatedbytes;
    for (i32 id = 1; id <= 5; ++id) addlightabove(s, id);
    // The second removal finds no such light and must change nothing. Light 5 found the tile full,
    // and does not move up into the freed place.
    removelight(s.grid, 2);
    removelight(s.grid, 2);
    EXPECT_THAT(lightids(tile), ElementsAre(1, 3, 4));

    // The values go to the grid's lights in order, here 1, 3, 4 and 5, and are held to 0 to 1
    // before they are scaled to 256.
    setlightintensities(s.grid, std::array{1.7f, 0.5f, 0.0f, 1.0f});
    const auto& entries = tile.lightrecords[tile.lightrecord].entries;
    EXPECT_EQ(entries[0].light->intensity, 256);
    EXPECT_EQ(entries[1].light->intensity, 128);
    for (i32 id : {1, 3, 4, 5}) removelight(s.grid, id);
    EXPECT_EQ(allocatedbytes, unlit);
}

TEST(groundlights, are_dropped_while_all_are_in_use_and_come_back_dark) {
    groundstage s;
    for (i32 id = 0; id < 255; ++id) addlightabove(s, id);
    setlightintensities(s.grid, std::vector<float>(255, 1));
    // Built only now, the tile holds none of the 255 lights, so its four places are free for light
    // 301.
    const complexground& tile = s.build(2, 2);
    addlightabove(s, 300);
    removelight(s.grid, 17);
    addlightabove(s, 301);
    ASSERT_THAT(lightids(tile), ElementsAre(301));
    EXPECT_EQ(s.grid.usedlights.back().intensity, 0);
}

TEST(groundlights, halve_a_tile_only_as_its_first_light) {
    groundstage s;
    s.build(2, 2);
    addlightabove(s, 1, 100, lightkind::lowsum);  // from below: reaches nothing
    addlightabove(s, 2);
    addlightabove(s, 3, -100, lightkind::lowsum);
    EXPECT_FALSE(s.grid.tile(2, 2)->sides);

    for (i32 id : {2, 3}) removelight(s.grid, id);
    addlightabove(s, 4, -100, lightkind::highsum);
    EXPECT_THAT(contents(s.grid.tile(2, 2)->sides), ElementsAre(5, 3, 3, 5));
    removelight(s.grid, 4);
    addlightabove(s, 5, -100, lightkind::xoverz);
    // Four values show that the tile is still in the pieces of the earlier cut; the two pieces of
    // each triangle now lie on the same side.
    EXPECT_THAT(contents(s.grid.tile(2, 2)->sides), ElementsAre(2, 2, 4, 4));
}

}  // namespace
}  // namespace limner
