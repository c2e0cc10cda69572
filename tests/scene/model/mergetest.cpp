/*
 * Merges pairs of small models and checks where the data of each part lands. The fixture builds
 * both parts and hands them to mergemodels, and the checks read the merged arrays beside the parts
 * themselves. Merging also lights the parts, so it takes them as mutable, and their litcolours can
 * be compared after the call.
 */
#include "modeltest.h"
#include "scene/model/merge.h"
#include "util/colour.h"

namespace limner {
namespace {

struct modelmerge : modeltest {
    model merge(model& a, model& b) { return mergemodels(context, pool, std::array{&a, &b}); }
};

TEST_F(modelmerge, textured_faces_and_vertices_come_first_and_indices_follow) {
    texture(1);
    texture(2);
    model a = build({.points = {{1, 0, 0}, {2, 5, 0}, {3, 0, 0}, {4, 0, 0}},
                     .extrapoints = 1,
                     .faces = {{0, 1, 2}, {2, 1, 0}},
                     .textures = {1, notexture},
                     .attachments = {1, 0, 0, 0, 0, 0, 0, 0}});
    model b = build({.faces = {{1, 2, 0}, {0, 2, 1}},
                     .transparencies = {5, 6},
                     .textures = {2, notexture},
                     .attachments = {0, 0, 0, 0, 0, 0, 0, 0}});
    const model both = merge(a, b);

    EXPECT_EQ(std::pair(both.vertexcount, both.pointcount), std::pair(6u, 7u));
    EXPECT_EQ(shape(both)[4], (point{0, 10, 0}));
    // The first part's extra point moves behind all six vertices, so the second part's vertices
    // start at 3.
    EXPECT_EQ(shape(both)[6], (point{4, 0, 0}));
    // Textured faces of both parts come first, then the untextured ones. The second part's corners
    // move up by the first's 3 vertices: corner 1 becomes 4, corner 0 becomes 3.
    EXPECT_THAT(all(both.facea), ElementsAre(0, 4, 2, 3));
    EXPECT_THAT(all(both.facetextures), ElementsAre(1, 2));
    EXPECT_THAT(all(both.facetransparency), ElementsAre(0, 5, 0, 6));
    EXPECT_THAT(all(both.litcolours), ElementsAre(a.litcolours[0], b.litcolours[0], a.litcolours[1], b.litcolours[1]));
    // Attachments follow their faces: the first part's face 1 is now 2, the second's face 0 is now
    // 1. That one's transparency of 5 leaves an alpha of 255 - 5 = 250.
    EXPECT_EQ(std::pair(both.attachments[0].face, both.attachments[1].face), (std::pair<u16, u16>(2, 1)));
    EXPECT_EQ(alphaof(both.companions[1].colour), 250);
}

TEST_F(modelmerge, faces_get_priorities_when_the_parts_disagree) {
    const struct {
        draft first, second;
        std::vector<u8> expected;
    } cases[] = {
        {{.priority = 3}, {.priority = 3}, {}},
        {{.priority = 3}, {.priority = 4}, {3, 4}},
        {{.priority = 3}, {}, {3, 10}},
        {{}, {.priority = 3}, {}},
        {{}, {.priorities = {7}, .priority = 3}, {10, 7}},
    };
    for (const auto& [first, second, expected] : cases) {
        model a = build(first), b = build(second);
        // The order of the parts matters: 3 and then none gives 3 and 10, but none and then 3
        // gives no array.
        EXPECT_EQ(all(merge(a, b).facepriority), expected);
    }
}

TEST_F(modelmerge, what_does_not_fit_is_refused) {
    model half = build({.points = std::vector<point>(32768)}), more = build({.points = std::vector<point>(32769)});
    // Corners are 16 bits wide, so 65536 vertices can just be numbered and 65537 cannot. Here
    // corner 2 becomes 32768 + 2.
    EXPECT_EQ(merge(half, half).facec[1], 32770);
    EXPECT_EQ(raised([&] { merge(half, more); }),
              "IllegalArgumentException: The models have too many vertices to be merged");

    // The priorities are checked before any part is lit.
    model unlit = build({.priority = 3}), odd = build({.priority = 12});
    EXPECT_EQ(raised([&] { merge(unlit, odd); }), "IllegalArgumentException: A model's priority is not within 0..11");
    EXPECT_FALSE(unlit.litcolours);
}

}  // namespace
}  // namespace limner
