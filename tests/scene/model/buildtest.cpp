/*
 * Tests what buildmodel makes of a description: which faces it keeps and in what order, how labels
 * and attachments follow faces to their new places, how texture coordinates are scaled, and which
 * input it refuses. A draft numbers its faces through their default colours, so the colours of the
 * built model tell where each source face went. Refused input is tested by spoiling one thing at a
 * time in a small description and comparing the start of the error.
 */
#include "geometry/tables.h"
#include "modeltest.h"

namespace limner {
namespace {

using modelbuild = modeltest;

// Source face 2 goes because its texture is hidden and face 3 because its type is 2. Faces 1, 4
// and 6 keep their textures and come first; face 5 names a texture that was not registered and is
// kept as a plain face.
TEST_F(modelbuild, textured_faces_come_first_and_those_that_cant_be_drawn_go) {
    enum : u16 { plain = 1, hidden, translucent, unknown };
    texture(plain);
    texture(hidden, {.hidden = true});
    texture(translucent, {.texelalpha = true});
    draft source{.faces = samefaces(7),
                 .types = {0, 1, 0, 2, 0, 0, 0},
                 .textures = {notexture, plain, hidden, plain, translucent, unknown, plain},
                 .facelabels = {2, 0, 2, 2, -1, 0, 2}};

    const model full = build(source);
    EXPECT_THAT(all(full.fhsl), ElementsAre(1, 4, 6, 0, 5));
    EXPECT_THAT(all(full.facetype), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(all(full.facetextures), ElementsAre(plain, translucent, plain));
    ASSERT_EQ(full.facegroups->size(), 3);
    // Groups hold the new indices: source faces 1 and 5 have label 0 and are now 0 and 4. Face 4
    // has label -1 and is in no group.
    EXPECT_THAT(all((*full.facegroups)[0]), ElementsAre(0, 4));
    EXPECT_THAT(all((*full.facegroups)[2]), ElementsAre(2, 3));

    source.flags = MF_LOWDETAIL;
    source.mask = 0;
    const model low = build(source);
    // Under these settings the face with the translucent texture loses it and moves in among the
    // plain faces, in source order.
    EXPECT_THAT(all(low.fhsl), ElementsAre(1, 6, 0, 4, 5));
    EXPECT_EQ(low.texturedfacecount, 2);
    EXPECT_FALSE(low.facegroups);
}

TEST_F(modelbuild, an_attachment_keeps_its_face_and_finds_its_label_at_the_end) {
    // Faces 0 and 1 both have type 2, but only face 1 carries attachments, so only face 0 is
    // dropped. The 17 values hold two records of seven; the labels are the last two values, 1 and
    // 0, and the 999 before them is skipped.
    const model mesh = build({.faces = samefaces(3),
                              .types = {2, 2, 0},
                              .transparencies = {0, 55, 0},
                              .colours = {100, 5000, 300},
                              .attachments = {1, 20, 30, 40, 2, 1, 9, /**/ 1, 0, 0, 0, 0, 0, 0, /**/ 999, 1, 0}});
    EXPECT_THAT(all(mesh.fhsl), ElementsAre(300, 5000));
    ASSERT_EQ(mesh.attachmentcount(), 2);
    const attachment& first = mesh.attachments[0];
    EXPECT_EQ(std::tuple(first.face, first.width, first.height, first.texture), std::tuple(1, 20, 30, 40));
    EXPECT_EQ(std::tuple(first.preblend, first.blend, first.billboard), std::tuple(2, 1, true));
    // The face's transparency of 55 becomes an alpha of 255 - 55 = 200.
    EXPECT_EQ(mesh.companions[0].colour, 200u << 24 | hsltable[5000]);
    EXPECT_THAT(all((*mesh.attachmentgroups)[0]), ElementsAre(1));
}

TEST_F(modelbuild, texture_coordinates_are_scaled_for_the_fill_to_come) {
    // The smaller scale needs an opaque face and a texture without holes that does not wrap both
    // ways. A single unit of transparency is enough to bring the larger one.
    const struct {
        const char* what;
        textureinfo info;
        u8 transparency;
        float scale;
    } cases[] = {
        {"solid", {.solid = true}, 0, 16256},
        {"solid but transparent", {.solid = true}, 1, 65536},
        {"wrapping one way", {.solid = true, .wrapu = true}, 0, 16256},
        {"wrapping both ways", {.solid = true, .wrapu = true, .wrapv = true}, 0, 65536},
        {"keyed", {.kind = 6}, 0, 65536},
        {"a kind that has no holes", {.kind = 9}, 0, 16256},
    };
    for (const auto& [what, info, transparency, s] : cases) {
        texture(1, info);
        const model mesh = build({.transparencies = {transparency}, .textures = {1}});
        EXPECT_THAT(lanes(mesh.texcoords[0].u), ElementsAre(0, s, 0, 0)) << what;
        EXPECT_THAT(lanes(mesh.texcoords[0].v), ElementsAre(0, s, s, s)) << what;
    }
}

TEST_F(modelbuild, a_bad_description_is_refused) {
    static constexpr u16 three[] = {3};
    static constexpr u8 zero[] = {0}, twelve[] = {12};
    // A draft has three points by default, so 2 is the last one a mapping can name.
    static constexpr i16 there[] = {2}, beyond[] = {-1};
    static constexpr i32 labels[] = {0, 256, 0}, indices[] = {0, 1, 2, -1}, attachment[8] = {1};
    static constexpr mappingtype planar[] = {mappingtype::planar}, cube[] = {mappingtype::cube},
                                 odd[] = {mappingtype{4}};
    const struct {
        const char* message;
        void (*spoil)(modeldescription&);
    } cases[] = {
        {"The vertex count", [](auto& d) { d.points.vertexcount = 4; }},
        {"The vertex count", [](auto& d) { d.points.count = d.points.vertexcount = -1; }},
        {"An array by point", [](auto& d) { d.points.z = {}; }},
        {"An array by point", [](auto& d) { d.points.bits = three; }},
        {"The face count", [](auto& d) { d.faces.count = 16769; }},
        {"An array by face", [](auto& d) { d.faces.colours = {}; }},
        {"An array by face", [](auto& d) { d.faces.types = std::span(zero).first(0); }},
        {"A face's corner", [](auto& d) { d.points.vertexcount = 2; }},
        {"A face's priority", [](auto& d) { d.faces.priorities = twelve; }},
        {"A face's mapping", [](auto& d) { d.faces.mappings = twelve; }},
        {"An array by mapping", [](auto& d) { d.mappings.types = cube; }},
        {"A mapping's type", [](auto& d) { d.mappings.types = odd; }},
        {"A planar mapping's point", [](auto& d) { d.mappings.n = beyond; }},
        {"A label is above", [](auto& d) { d.points.labels = labels; }},
        {"An array of labels", [](auto& d) { d.points.labels = std::span(labels).first(1); }},
        {"An attachment's face", [](auto& d) { d.attachments.values = attachment; }},
        {"A reference point",
         [](auto& d) {
             d.references = {indices, 1, 1};
         }},
        {"The array of reference",
         [](auto& d) {
             // Three times 0x55555556 is 0x100000002, which is 2 in 32 bits. A size worked out in
             // 32 bits would seem to fit the four indices.
             d.references = {indices, 0x55555556, 0};
         }},
        {"A reference count",
         [](auto& d) {
             // A negative second count must be refused by itself, since added to the first it
             // would only make the array seem large enough.
             d.references = {indices, 1, -1};
         }},
    };
    for (const auto& [message, spoil] : cases) {
        draft source{.facemappings = {0}};
        modeldescription description = source.describe();
        // One planar mapping with its three points is enough for face 0, which names mapping 0. A
        // cube needs further arrays, so changing just the type makes the description incomplete.
        description.mappings = {1, planar, there, there, there};
        spoil(description);
        EXPECT_THAT(raised([&] { buildmodel(context, pool, description); }),
                    testing::StartsWith(std::string("IllegalArgumentException: ") + message));
    }
}

}  // namespace
}  // namespace limner
