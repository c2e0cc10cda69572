/*
 * Tests the walkers in two ways. First they are set against the model on random triangles, and
 * against hostile input with only the border watched; then small cases with results worked out by
 * hand pin the fill rule, colours, texels and blend weights. The fixture holds one seeded
 * generator, the materials, a picture of noise and the stage that the walkers draw on. A test
 * fills in a trianglestate, calls a walker and reads the stage, which keeps its pixels and clip
 * until something sets them again.
 */
#include <cmath>
#include <iomanip>
#include <limits>
#include <numeric>
#include <sstream>

#include "raster/fills.h"
#include "raster/walkers.h"
#include "support/instructionsets.h"
#include "support/stage.h"

namespace limner {
namespace {

class walkers : public oneachinstructionset {
protected:
    static constexpr i32 width = 100;
    static constexpr i32 height = 40;

    // Mostly small and near the target; some on halves, where the roundings differ, and some from far outside.
    std::array<screenpos, 3> anypositions() {
        // Even the widest reach keeps corners within 32100 of zero, inside a signed word, so range
        // alone never drops a triangle here. 70 is listed twice to make it twice as likely.
        const float reach = std::array{3.0f, 12.0f, 70.0f, 70.0f, 600.0f, 32000.0f}[random.between(0, 5)];
        const screenpos centre{random.real(0, height), random.real(0, width)};
        const bool onhalves = random.onein(3);
        const auto around = [&](float middle) {
            const float value = middle + random.real(-reach, reach);
            // Rounds to a multiple of a half, where ties to even and halves up give different
            // rows.
            return onhalves ? std::round(2 * value) / 2 : value;
        };
        std::array<screenpos, 3> positions{};
        for (screenpos& corner : positions) corner = {around(centre.y), around(centre.x)};
        // Makes rows tie more often, to exercise the order of the corners. Both picks may hit the
        // same corner, which changes nothing.
        if (random.onein(4)) positions[random.between(0, 2)].y = positions[random.between(0, 2)].y;
        return positions;
    }

    // Draws with the library and with the model, over the same noise and under the same random clip.
    testing::AssertionResult drawsasmodelled(const model::namedfill& member, const trianglestate& state) {
        // Up to 9 pixels are cut from each side, so rows start and end at varying columns.
        const i32 left = random.between(0, 9), top = random.between(0, 9);
        const i32 right = width - random.between(0, 9), bottom = height - random.between(0, 9);
        setclip(on.context, left, top, right, bottom);
        std::vector<u32> expected = noise;
        std::ranges::copy(noise, on.pixels.begin());
        member.fill(state);
        // The model gets the clip's own top-left pixel and size, since positions count from there,
        // but keeps the stride of the full picture.
        model::draw(member.how, state, {&expected[top * width + left], right - left, bottom - top, width});

        // Compares the whole picture, so a pixel drawn outside the clip counts as a mismatch too.
        const auto [drawn, wanted] = std::ranges::mismatch(on.pixels, expected);
        if (drawn == on.pixels.end()) return testing::AssertionSuccess();
        const auto place = drawn - on.pixels.begin();
        // The result takes each value on its own, so a manipulator would not last to the next.
        std::ostringstream what;
        what << member.name << " drew " << std::hex << *drawn << " for " << *wanted << std::dec << " in column "
             << place % width << " of row " << place / width << std::setprecision(9) << ", with its corners at";
        for (const screenpos& corner : {state.pos0, state.pos1, state.pos2})
            what << " " << corner.y << ", " << corner.x;
        what << " under the clip " << left << ", " << top << ", " << right << ", " << bottom;
        return testing::AssertionFailure() << what.str();
    }

    std::vector<u32> anypixels() {
        std::vector<u32> pixels(width * height);
        std::ranges::generate(pixels, [&] { return random.bits(); });
        return pixels;
    }

    // Comes before materials and noise, which draw from it as they are built. The seed is fixed,
    // so a failing round comes back on the next run.
    randomsource random{3};
    const model::materials materials{random};
    const std::vector<u32> noise = anypixels();
    stage on{width, height};
};

TEST_P(walkers, match_the_model) {
    for (const model::namedfill& member : model::allfills) {
        for (int round = 0; round < 60; round++) {
            // Dressed by source, because an axis fill needs limits that the others do not get.
            trianglestate state = materials.dress(member.how.from, random);
            setpositions(state, anypositions());
            ASSERT_TRUE(drawsasmodelled(member, state)) << "round " << round;
        }
    }
}

TEST_P(walkers, stay_inside_the_clip_and_their_pages_whatever_the_input) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // No number, infinities, sizes beyond an int, both ends of a signed word, a float too small to
    // be normal, and zero.
    constexpr std::array hostile{NAN, infinity, -infinity, 3e38f, -3e9f, 32767.0f, -32768.0f, 1e-42f, 0.0f};
    // Leaves a border of one pixel that no fill may touch; the checks below look for it still
    // being 0.
    setclip(on.context, 1, 1, width - 1, height - 1);
    for (const model::namedfill& member : model::allfills) {
        for (int round = 0; round < 100; round++) {
            trianglestate state = materials.dress(member.how.from, random);
            setpositions(state, anypositions());
            const auto spoiled = [&](float value) { return random.onein(5) ? hostile[random.between(0, 8)] : value; };
            for (screenpos* corner : {&state.pos0, &state.pos1, &state.pos2})
                *corner = {spoiled(corner->y), spoiled(corner->x)};
            // The sign is flipped even when the value is not spoiled, so w usually passes through
            // 0 inside the triangle and the coordinates grow without bound.
            state.persp1 = spoiled(-state.persp1);
            state.texu[0] = spoiled(state.texu[0]);
            // A random lower limit may well be above the upper one, which dress() does not
            // produce.
            state.texclampmin.u = static_cast<i16>(random.bits());
            state.texclampmax.v = static_cast<i16>(random.bits());
            member.fill(state);
        }
        // Looked at once after all 100 rounds, as nothing clears the stage in between and a stray
        // pixel would stay.
        for (i32 x = 0; x < width; x++) ASSERT_EQ(on.at(x, 0) | on.at(x, height - 1), 0u) << member.name;
        for (i32 y = 0; y < height; y++) ASSERT_EQ(on.at(0, y) | on.at(width - 1, y), 0u) << member.name;
    }
}

TEST_P(walkers, cover_the_pixels_of_the_fill_rule) {
    const struct {
        const char* what;
        std::array<screenpos, 3> corners;
        // Lengths are counted after the clip. The pointed triangle spans columns -1 to 1 in row 1,
        // of which only column 0 is left. The long edge moves 10000 columns a row, from 20000 to
        // 10000 to 0, hence two full rows and then none.
        std::array<i32, 5> rowlengths;  // from column 0
    } cases[] = {
        {"a pointed top has an empty row", {{{0, 0}, {4, 4}, {4, -4}}}, {0, 1, 2, 3, 0}},
        {"a flat top has a full one", {{{0, 0}, {0, 4}, {4, 0}}}, {4, 3, 2, 1, 0}},
        {"2.5 is row 2 and 3.5 row 4", {{{2.5, 0}, {2.5, 4}, {3.5, 0}}}, {0, 0, 4, 2, 0}},
        {"one row is nothing", {{{1.6f, 0}, {2, 9}, {2.4f, 4}}}, {}},
        {"rows above the clip are stepped over", {{{-100, 0}, {-100, 104}, {4, 0}}}, {4, 3, 2, 1, 0}},
        {"an edge may be longer than 32767", {{{0, -20000}, {0, 20000}, {4, -20000}}}, {width, width, 0, 0, 0}},
        {"a corner out of range", {{{0, 0}, {0, 32768}, {4, 0}}}, {}},
        {"a corner that is no number", {{{0, 0}, {0, 4}, {4, NAN}}}, {}},
    };
    for (const auto& [what, corners, rowlengths] : cases) {
        std::ranges::fill(on.pixels, 0);
        trianglestate state{.colour0 = 0x12345678};
        setpositions(state, corners);
        filltriangle_flat(state);
        for (i32 y = 0; y < 5; y++) {
            // Going through the full width also shows that nothing is drawn to the right of the
            // expected length.
            for (i32 x = 0; x < width; x++) ASSERT_EQ(on.at(x, y), x < rowlengths[y] ? 0x12345678u : 0) << what;
        }
    }
}

TEST_P(walkers, leave_no_gap_and_no_overlap_round_a_shared_corner) {
    // All four corners are outside the target and their outline encloses it, so the triangles from
    // any hub inside cover it together.
    const std::array<screenpos, 4> rim{{{-7, -3}, {-2, width + 9}, {height + 5, width + 2}, {height + 1, -11}}};
    for (int round = 0; round < 50; round++) {
        const screenpos hub{random.real(0, height), random.real(0, width)};
        std::vector<u32> timesdrawn(on.pixels.size());
        for (size_t side = 0; side < rim.size(); side++) {
            std::ranges::fill(on.pixels, 0);
            // The colour is 1, so adding the pictures counts how often each pixel was drawn.
            filltriangle_flat({.pos0 = hub, .pos1 = rim[side], .pos2 = rim[(side + 1) % rim.size()], .colour0 = 1});
            std::ranges::transform(timesdrawn, on.pixels, timesdrawn.begin(), std::plus{});
        }
        // A gap would leave a 0 and an overlap a 2, and either lowers the number of ones.
        ASSERT_EQ(std::ranges::count(timesdrawn, 1u), width * height);
    }
}

TEST_P(walkers, take_colours_from_one_column_to_the_right) {
    // Blue is 16 times the column, and row 1 has seven pixels.
    const trianglestate state{.pos0 = {0, 0}, .pos1 = {0, 8}, .pos2 = {8, 0}, .colour1 = 128};
    // Eight pixels, of which the last lies outside the triangle and has to stay 0.
    const auto secondrow = [&] { return std::vector(&on.at(0, 1), &on.at(8, 1)); };
    filltriangle_gouraud(state);
    // Groups of four share the colour of their first column, counted one further right: 16 * 1 for
    // the first group and 16 * 5 for the next. The last of three left over has its own, 16 * 7.
    EXPECT_EQ(secondrow(), (std::vector<u32>{16, 16, 16, 16, 80, 80, 112, 0}));
    filltriangle_gouraud_exact(state);
    EXPECT_EQ(secondrow(), (std::vector<u32>{16, 32, 48, 64, 80, 96, 112, 0}));
}

// One texel, one colour and one target value throughout, each the same in its four channels but for the colour's alpha.
TEST_P(walkers, give_the_values_worked_by_hand) {
    const struct {
        const char* what;
        walker fill;
        // The expected value is that of the pixel at column 0 of row 0, where the colour is still
        // exactly that of the corners.
        u8 texel, colour, alpha, target, expected;
    } cases[] = {
        {"translucent gouraud", filltriangle_gouraud_alpha, 0, 200, 0, 100, 121 + 39},
        {"white darkens by a step", filltriangle_wrap, 200, 255, 255, 0, 199},
        {"adding stops at 255", filltriangle_clamp_add, 200, 100, 0, 0, 255},
        {"subtracting stops at 0", filltriangle_axis_sub, 50, 80, 0, 9, 0},
        {"a clear pixel has some fog", filltriangle_clamp_fog, 201, 255, 127, 0, 192 + 3},
        {"no visibility leaves the fog less one", filltriangle_scaled_const_fog, 200, 200, 3, 50, 99},
        {"a hole is not fogged", filltriangle_wrap_key_fog, 0, 255, 8, 77, 77},
        {"a texel that the colour makes 0 is no hole", filltriangle_wrap_key, 1, 255, 255, 77, 0},
        {"opaque texels let a step through", filltriangle_wrap_texalpha, 255, 255, 255, 255, 253},
        {"clear texels darken the target", filltriangle_wrap_texalpha, 0, 255, 255, 90, 89},
        {"the ground's transparency", filltriangle_clamp_const, 201, 255, 255, 100, 160},
        {"a sum is weighed before it is limited", filltriangle_wrap_const_add, 200, 200, 0, 0, 242},
        {"full shadow", filltriangle_clamp_light, 255, 255, 255, 0, 208},
        {"the shadow falls on the blend", filltriangle_clamp_lightconst, 200, 128, 255, 255, 130},
        {"a corner shows its own texture", filltriangle_blend3clamped, 255, 252, 255, 0, 250},
        {"so does a scaled one", filltriangle_blend3scaled, 255, 255, 255, 0, 253},
    };
    for (const auto& c : cases) {
        // Multiplying by this copies one byte into all four channels.
        constexpr u32 everychannel = 0x01010101;
        const u32 texel = c.texel * everychannel;
        // The light map is read from byte 1, so the 0 before it would turn the pixel black if a
        // fill began a byte early. White under 210 gives 254 * 210 / 256 = 208.
        const std::array<u8, 2> shadow{0, 210};
        trianglestate state{.texels1 = &texel, .texels2 = &texel, .alphaweight = 155, .lightmap = shadow.data()};
        // All coordinates are 0, so a fill reads only the first texel, and a single value can
        // stand for a page.
        settexturedvertices(state, {{{0, 0}, {0, 8}, {8, 0}}}, {1, 1, 1}, float4{}, float4{}, &texel);
        state.colour0 = state.colour1 = state.colour2 = argb(c.alpha, c.colour, c.colour, c.colour);
        setfogcolour(state, 100 * everychannel);
        settransparency(state, 100);
        // Set for each case, since the pixel still holds the result of the one before.
        on.at(0, 0) = c.target * everychannel;
        c.fill(state);
        // Leaves the alpha out, because its corner value differs from the other channels and the
        // table has no result for it.
        EXPECT_EQ(on.at(0, 0) & rgbmask, c.expected * everychannel & rgbmask) << c.what;
    }
}

TEST_P(walkers, find_the_texels_worked_by_hand) {
    constexpr i16 wide = 0x7fff;
    const struct {
        const char* what;
        walker fill;
        float u;
        u32 column;
        i16 lowest = 0, highest = lasttexel;
        // A scale of 512 makes a texel of 128 units, as in the clamped fills. The last case has a
        // scale of 0, so u drops out and the offset of 130 alone wraps to column 2.
        u16 scale = 512, offset = 0;
    } cases[] = {
        {"a wrapped page spans the word", filltriangle_wrap, 65535, 127},
        {"and starts again after it", filltriangle_wrap, 65536 + 512, 1},
        {"a clamp stops at the left", filltriangle_clamp, -1, 0},
        {"and at the right", filltriangle_clamp, 32767, 127},
        {"but sees only a signed word", filltriangle_clamp, 32768, 0},
        {"a wide axis wraps after 128 texels", filltriangle_axis, 16384 + 128, 1, -wide, wide},
        {"and before the first", filltriangle_axis, -1, 127, -wide, wide},
        {"a scale takes the word as unsigned", filltriangle_scaled, -128, 127},
        {"an offset wraps", filltriangle_scaled, 16256, 2, 0, lasttexel, 0, 130},
    };
    std::array<u32, texturesize> firstrow{};
    // Texel n holds n + 1, and white makes that n, so the pixel's value is the column itself.
    std::iota(firstrow.begin(), firstrow.end(), 1);  // white takes the 1 off again
    for (const auto& c : cases) {
        trianglestate state{.texclampmin = {c.lowest, 0}, .texclampmax = {c.highest, 0}};
        state.texscale0.u = c.scale;
        state.texoffset0.u = c.offset;
        state.colour0 = state.colour1 = state.colour2 = 0xffffffff;
        // The same u goes into every lane, so the coordinate does not change across the triangle.
        settexturedvertices(state, {{{0, 0}, {0, 8}, {8, 0}}}, {1, 1, 1}, float4{} + c.u, float4{}, firstrow.data());
        // A value that is not expected anywhere, so that a fill that draws nothing cannot pass for
        // column 0.
        on.at(0, 0) = 0xff;
        c.fill(state);
        EXPECT_EQ(on.at(0, 0), c.column) << c.what;
    }
}

TEST_P(walkers, keep_a_dark_blend_dark_where_a_weight_dips_below_zero) {
    // Only the texture of corner 1 is lit, so the sum falls below 0 with its weight, along the edge across from it.
    const u32 black = 0, white = 0xffffffff;
    // The third page, that of corner 0, is passed to settexturedvertices in each round.
    trianglestate state{
        .colour0 = 0x40404040, .colour1 = 0x40404040, .colour2 = 0x40404040, .texels1 = &white, .texels2 = &black};
    for (int round = 0; round < 50; round++) {
        settexturedvertices(state, anypositions(), {1, 1, 1}, float4{}, float4{}, &black);
        filltriangle_blend3clamped(state);
        // The colour of 0x40 caps every proper result: even 254 gives 63. A negative sum taken for
        // a large one would be brighter. The channels are alike, so blue speaks for all.
        ASSERT_LE(blueof(std::ranges::max(on.pixels, {}, blueof)), 0x40u);
    }
}

TEST_P(walkers, show_each_texture_of_three_at_its_own_corner) {
    // Three textures of one colour each, on a triangle with a flat top. A tie between rows puts corner 1 on top, so the
    // left edge starts at the top corner in one order and at the middle one in the other: both look the same.
    const u32 red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff;
    // Rows come first: the flat top is row 2, and bottom is row 39, itself not drawn.
    const screenpos left{2, 2}, right{2, 60}, bottom{39, 2};
    const auto drawn = [&](walker fill, const std::array<screenpos, 3>& corners,
                           const std::array<const u32*, 3>& pages) {
        std::ranges::fill(on.pixels, 0);
        trianglestate state{.colour0 = 0xffffffff, .colour1 = 0xffffffff, .colour2 = 0xffffffff};
        settexturedvertices(state, corners, {1, 1, 1}, float4{}, float4{}, pages[0]);
        // Only the page of corner 0 went in with the vertices, so the other two are set here.
        state.texels1 = pages[1];
        state.texels2 = pages[2];
        clamptopage(state);
        fill(state);
        return on.pixels;
    };
    for (const walker fill : {filltriangle_blend3clamped, filltriangle_blend3scaled}) {
        // The corners and pages change places together, so the same triangle is described twice.
        // Corner 1, the top one in the tie, is at the left in the first call and at the right in
        // the second.
        EXPECT_EQ(drawn(fill, {right, left, bottom}, {&green, &red, &blue}),
                  drawn(fill, {left, right, bottom}, {&red, &green, &blue}));
        // 255 under the whole weight of 32767 is 127, doubled 254, and white takes one more off.
        EXPECT_EQ(on.at(2, 2), 0xfdfd0000);
        // Close to a corner but not on it, so its texture is strong without being whole. The stage
        // still holds the second picture.
        EXPECT_GT(greenof(on.at(58, 2)), 0xe0u);
        EXPECT_GT(blueof(on.at(2, 38)), 0xe0u);
    }
}

TEST_P(walkers, round_halves_up_for_the_weights_and_draw_nothing_that_has_no_area_under_it) {
    // The corners' rows are 0, 0 and 1 to the edge walk, which fills row 0, but 1, 1 and 1 to the weights.
    const u32 white = 0xffffffff;
    trianglestate state{.colour0 = white, .colour1 = white, .colour2 = white, .texels1 = &white, .texels2 = &white};
    clamptopage(state);
    // To the weights the rows 0.5, 0.5 and 1.4 are all 1, so the area is 0, while nearest() takes
    // them to 0, 0 and 1.
    settexturedvertices(state, {{{0.5, 0}, {0.5, 9}, {1.4f, 4}}}, {1, 1, 1}, float4{}, float4{}, &white);
    filltriangle_clamp(state);
    // First shows that a fill without weights does draw here, so the blends below are not idle for
    // want of rows.
    EXPECT_EQ(on.at(4, 0), 0xfefefefe);
    const std::vector<u32> before = on.pixels;
    filltriangle_blend3clamped(state);
    filltriangle_blend3scaled(state);
    // A blend that did draw would change the pixels, since white comes out of it as 0xfd and not
    // 0xfe.
    EXPECT_EQ(on.pixels, before);
}

TEST_P(walkers, limit_a_weight_far_beyond_a_word_to_its_nearer_end) {
    // A sliver one unit of area across, whose far corner is so far up that on row 0 the weight of corner 1 has grown
    // past the ints. Its texture is the one white one: limited to 32767 it shows, as the lowest word it would not.
    const u32 black = 0, white = 0xffffffff;
    trianglestate state{.colour0 = white, .colour1 = white, .colour2 = white, .texels1 = &white, .texels2 = &black};
    clamptopage(state);
    // The halves matter. The edge walk sees rows 8 and 6, both at column 16, while the weights see
    // row 8, column 16 and row 7, column 17, which leaves an area of 1. On row 0 the edges are
    // then at columns 22 and 24.
    settexturedvertices(state, {{{7.5, 15.5}, {6.5, 16.5}, {-32207, 32232}}}, {1, 1, 1}, float4{}, float4{}, &black);
    filltriangle_blend3clamped(state);
    // The two pixels between those edges. Full weight gives 254, and the white colour takes one
    // more off.
    EXPECT_EQ(std::vector(&on.at(22, 0), &on.at(24, 0)), (std::vector<u32>{0xfdfdfdfd, 0xfdfdfdfd}));
}

// The TEST_P bodies above run only through this, once for each instruction set that it supplies.
INSTANTIATE_ON_EACH_INSTRUCTION_SET(walkers);

}  // namespace
}  // namespace limner
