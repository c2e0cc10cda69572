/*
 * Checks what buildcomplexground makes of a tile's arrays: shared vertices set on the ground,
 * triangles sorted into groups by how they are textured, and colours with shade, tint, light and
 * fog worked in. Each test sets up the grid's heights, lights and textures before it builds,
 * because the results are baked into the tile at that moment. The last test turns to input that is
 * refused, where the old tile has to stay in place.
 */
#include "groundstage.h"
#include "support/raised.h"

namespace limner {
namespace {

TEST(tilebuilder, shares_vertices_and_sets_them_on_the_ground) {
    groundstage s({.height = [](i32 x, i32 z) { return 100 * x + 10 * z; }});
    // The ground at the tile's first corner is 200 + 40 = 240. Corner (128, 0) is named twice,
    // with offsets 1 and 3, and ends at 340 + 3; the inner vertex keeps its first offset, 292 + 2.
    const complexground& tile = s.build(2, 4,
                                        {.lx = {0, 128, 64, 128, 128, 64},
                                         .lz = {0, 0, 32, 0, 128, 32},
                                         .yoffset = {0, 1, 2, 3, 4, 5},
                                         .weight = {10, 11, 12, 13, 14, 15},
                                         .fogdepth = 1});
    EXPECT_THAT(contents(tile.triangles), ElementsAre(corners{0, 1, 4}, corners{1, 2, 4}));
    // A corner of the tile is as it was named last, another vertex as it was named first.
    EXPECT_THAT(contents(tile.positions), ElementsAre(isat(256, 240, 512), isat(384, 343, 512), isat(384, 354, 640),
                                                      isat(256, 0, 640), isat(320, 294, 544)));
    // Corner (0, 128) is not named at all, yet it keeps its place as vertex 3, with a height and
    // weight of 0.
    EXPECT_THAT(contents(tile.sinkweights), ElementsAre(10, 13, 14, 0, 12));
}

TEST(tilebuilder, chooses_the_group_and_flags) {
    constexpr i32 water = 20, leaves = 21;
    // The textures at the three corners and their scales choose the group, and one missing texture
    // makes the whole triangle untextured. Translucency goes by the first corner alone. A triangle
    // with no colour at any corner is for the map only, even if it has textures.
    const struct {
        const char* what;
        u32 gridflags;
        tileinput input;
        tilemode mode;
        u8 flags;
    } cases[] = {
        {"one texture", 0, {.textureid = {7, 7, 7}, .texturescale = {128, 128, 128}}, tilemode::oneclamped, 0},
        {"two textures", 0, {.textureid = {7, 7, 9}}, tilemode::threeclamped, 0},
        {"a scale of 0 is a scale", 0, {.textureid = {7, 7, 7}, .texturescale = {0, 0, 0}}, tilemode::onescaled, 0},
        {"two scales", 0, {.textureid = {7, 7, 7}, .texturescale = {96, 96, 128}}, tilemode::threescaled, 0},
        {"a texture short", 0, {.textureid = {7, -1, 7}, .castsshadow = true}, tilemode::untextured, TF_CASTSHADOW},
        {"one colour is enough", 0, {.colour = {-1, 5, -1}}, tilemode::untextured, 0},
        {"no colours", 0, {.colour = {-1, -1, -1}, .textureid = {7, 7, 7}}, tilemode::maponly, TF_MAPONLY},
        {"leaves", 0, {.textureid = {7, 7, leaves}}, tilemode::threeclamped, 0},
        {"leaves in low detail", GF_LOWDETAIL, {.textureid = {7, 7, leaves}}, tilemode::untextured, 0},
        {"water", GF_TRANSLUCENCY, {.textureid = {water, 7, 7}}, tilemode::threeclamped, TF_TRANSLUCENT},
        {"water at a later corner", GF_TRANSLUCENCY, {.textureid = {7, water, 7}}, tilemode::threeclamped, 0},
        {"opaque water", 0, {.textureid = {water, water, water}}, tilemode::oneclamped, 0},
    };
    // Each case is copied, since its input is shortened below.
    for (auto [what, gridflags, input, mode, flags] : cases) {
        groundstage s({.flags = gridflags});
        s.supply({{water, {.kind = 8}}, {leaves, {.texelalpha = true}}});
        // This leaves one triangle. The number of corners is taken from lx, so lz may stay longer;
        // an array shorter than lx would be refused.
        input.lx.resize(3);
        const complexground& tile = s.build(0, 0, input);
        EXPECT_EQ(tile.groupcounts[static_cast<u8>(mode)], 1) << what;
        EXPECT_EQ(tile.flags, flags) << what;
    }
}

TEST(tilebuilder, sorts_the_triangles_and_their_textures_by_group) {
    groundstage s;
    const complexground& tile =
        s.build(3, 5,
                {.lx = {1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 64, 128, 5, 0, 0},
                 .lz = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 128, 0, 0, 0},
                 .textureid = {-1, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8},
                 .texturescale = {0, 0, 0, 128, 128, 128, 96, 96, 96, 0, 64, 512, 128, 128, 128}});
    // The triangles come out in the order fourth, fifth, third, second, first. Their vertices keep
    // the numbers given in the order of the input, so (1, 0) is still 4.
    EXPECT_THAT(contents(tile.triangles),
                ElementsAre(corners{7, 8, 2}, corners{9, 0, 0}, corners{6, 0, 0}, corners{5, 0, 0}, corners{4, 0, 0}));
    // A triangle with three textures stores three ids, one with a single texture stores one, and
    // the untextured one none.
    EXPECT_THAT(contents(tile.textureids), ElementsAre(3, 4, 5, 6, 7, 8, 2, 1));
    using testing::FieldsAre;
    // Only the scaled groups store scales. For 96, 16384 / 96 is cut to 170, which gives 4 * 170 =
    // 680; the offsets for tile (3, 5) are 3 * 170 and 5 * 170 modulo 256, so 254 and 82. A scale
    // of 0 gives the same figures as 128 would.
    EXPECT_THAT(contents(tile.texturescales), ElementsAre(FieldsAre(512, 128, 128), FieldsAre(1024, 0, 0),
                                                          FieldsAre(128, 96, 160), FieldsAre(680, 254, 82)));
    using floats = std::array<float, 8>;
    // Four values along x and then four along z, for the corners from last to first, at 127 to a
    // unit: 128, 64 and 4 become 16256, 8128 and 508. The fourth value repeats the third.
    EXPECT_EQ(std::bit_cast<floats>(tile.texcoords[0]), (floats{16256, 8128, 508, 508, 16256, 4064, 0, 0}));
}

TEST(tilebuilder, bakes_shade_tint_light_and_fog) {
    constexpr i32 orange = 9 << 10 | 5 << 7 | 100;
    constexpr i32 tinted = 1, water = 2, grey = 3, unknown = 4;
    // In the packed colours the top byte is 0x7f for the map, with or without fog. For the ground
    // it tells how clear of fog the corner is, from 0x7f at the least fog to 0x48 halfway, and is
    // 7 when there is no fog. A textured corner has this byte too, but its colour is not mixed
    // with the fog's blue.
    constexpr struct {
        const char* what;
        i32 lz, shade, texture, weight, fogdepth;
        u32 colour, mapcolour;
    } cases[] = {
        {"an edge vertex faces up; no fog leaves alpha 7", 0, 0, absent, 0, 0, 0x079b8824, 0x7f9c8925},
        {"a slope that faces the light", 128, 0, absent, 0, 0, 0x07d8be33, 0x7fd9bf34},
        {"normal and shade are interpolated", 32, 41, absent, 0, 0, 0x0775671b, 0x7f76681c},
        {"a shade above 74 is black", 0, 200, absent, 0, 0, 0x070d0b03, 0x7f0e0c04},
        {"half in the fog", 0, 0, absent, 40, 80, 0x484e4490, 0x7f9c8925},
        {"the least fog", 0, 0, absent, 0, 80, 0x7f917f31, 0x7f9c8925},
        {"a weight counts to 255", 0, 0, absent, 600, 510, 0x484e4490, 0x7f9c8925},
        {"a texture tints, and is not fogged", 0, 10, tinted, 40, 80, 0x4898893c, 0x7f8e7d21},
        {"kind 4 is only boosted", 0, 10, water, 0, 0, 0x07af9a29, 0x7f8e7d21},
        {"the grey of a deep shade is black", 0, 200, grey, 0, 0, 0x07040404, 0x7f0e0c04},
        {"a texture without a record", 0, 0, unknown, 0, 0, 0x079c8925, 0x7f9c8925},
    };
    for (const auto& [what, lz, shade, texture, weight, fogdepth, colour, mapcolour] : cases) {
        // The corner lies between vertex (1, 0) on the grid's edge and (1, 1), whose normal is (0.6, -0.8, 0).
        groundstage s({.height = [](i32 x, i32) { return 96 * x; }});
        // A normal that points straight up gets nothing from this light, which leaves lightparam3
        // alone. The slope's 0.6 adds 0.5 * 0.6, and the rise from 0.75 to 1.05 fits the step from
        // 0x9c to 0xd9 in red.
        s.context.lightdir = {1, 0, 0};
        s.context.lightcolour = 0xfff0c8;
        s.context.lightparam1 = 0.5f;
        s.context.lightparam3 = 0.75f;
        // Texture 4 is left out here, so the client answers false for it and the corner gets no
        // tint. The map's colour is the same with a texture or without.
        s.supply({{tinted, {.greyblend = 100, .boost = 60}},
                  {water, {.greyblend = 100, .boost = 60, .kind = 4}},
                  {grey, {.greyblend = 255}}});
        // Only this vertex is shaded. At lz = 32 the corner is a quarter of the way to the
        // unshaded vertex (1, 1), so about 30 of the 41 remain.
        s.grid.shadevertex(1, 0, shade);
        s.grid.shadevertex(1, 0, shade - 1);
        const complexground& tile = s.build(1, 0,
                                            {.lx = {0, 0, 0},
                                             .lz = {lz, 0, 0},
                                             .weight = {weight, 0, 0},
                                             .colour = {orange, 0, 0},
                                             .mapcolour = {orange, 0, 0},
                                             .textureid = {texture, texture, texture},
                                             .fogcolour = 0x0000ff,
                                             .fogdepth = fogdepth});
        EXPECT_EQ(tile.colours[0][0], colour) << what;
        EXPECT_EQ(tile.mapcolours[0][0], mapcolour) << what;
    }
}

TEST(tilebuilder, asks_for_the_tint_of_each_textured_corner_even_where_only_the_map_shows_it) {
    groundstage s;
    std::vector<u16> asked;
    s.client.onproperties = [&](u16 id) {
        asked.push_back(id);
        return false;
    };
    s.build(0, 0, {.colour = {-1, -1, -1, -1, -1, -1}, .textureid = {7, 8, 9, 7, -1, 9}});
    // Each id is asked for once, in the order of the corners, although 7 and 9 occur twice and the
    // client answers false. The missing texture, -1, is not asked for.
    EXPECT_THAT(asked, ElementsAre(7, 8, 9));
}

TEST(tilebuilder, takes_the_shade_of_a_corner_beyond_the_tile_in_whole_numbers) {
    groundstage s;
    // A tile beyond the first corner, the shade is 280 at z = 0 and 0 at z = 128; 7/8 of the way it is 35. Kept to a
    // byte on the way, it would come out at 3.
    s.grid.shadevertex(1, 0, 140);
    // The shade falls from 140 at vertex (1, 0) to 0 at vertex (2, 0); carried on one tile the
    // other way, that line reaches 280.
    const u32 beyond = s.build(1, 0, {.lx = {-128, 0, 0}, .lz = {112, 0, 0}}).colours[0][0];
    // Vertex (3, 0) is given the expected 35 outright, on a tile that the first shade does not
    // reach.
    s.grid.shadevertex(3, 0, 35);
    EXPECT_EQ(beyond, s.build(3, 0, {.lx = {0, 0, 0}, .lz = {0, 0, 0}}).colours[0][0]);
}

TEST(tilebuilder, wraps_the_shade_of_a_corner_far_beyond_the_tile) {
    // One unit to a tile: at x = -2^31 the odd shade of the next corner wraps to -2^31, whose low byte is no shade.
    groundstage s({.tilesize = 1});
    s.grid.shadevertex(1, 0, 1);
    // The colour is copied out here, because the next build replaces this tile.
    const u32 far = s.build(0, 0, {.lx = {INT32_MIN, 1, 1}, .lz = {0, 0, 1}}).colours[0][0];
    EXPECT_EQ(far, s.build(0, 0, {.lx = {0, 1, 1}, .lz = {0, 0, 1}}).colours[0][0]);
}

TEST(tilebuilder, refuses_what_does_not_fit_and_keeps_the_old_tile) {
    // Makes corners that all differ and avoid the tile's own four, so each needs a vertex to
    // itself.
    const auto distinct = [](i32 count) {
        tileinput input{.lx = {}, .lz = {}};
        for (i32 i = 0; i < count; ++i) {
            input.lx.push_back(1 + i % 100);
            input.lz.push_back(1 + i / 100);
        }
        return input;
    };
    groundstage s;
    // With the four corners of the tile, 252 makes 256 vertices, as many as a byte can number. The
    // next whole number of triangles, 255 corners, is too many.
    const complexground* old = &s.build(0, 0, distinct(252));
    const u32 bytes = allocatedbytes;
    for (const tileinput& input :
         {distinct(255), distinct(258), tileinput{.lz = {0, 0, 0}}, tileinput{.weight = {0}}}) {
        EXPECT_THAT(raised([&] { s.build(0, 0, input); }), testing::StartsWith("IllegalArgumentException"));
    }
    // An input without corners builds nothing and leaves the old tile. The unchanged count below
    // shows that the refused builds gave back what they had taken.
    EXPECT_EQ(&s.build(0, 0, distinct(0)), old);
    EXPECT_EQ(allocatedbytes, bytes);
}

}  // namespace
}  // namespace limner
