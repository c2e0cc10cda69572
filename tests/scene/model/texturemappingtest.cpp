/*
 * Runs a table of mappings through texturemapper and compares the u and v it gives to the three
 * corners of one face. Each case becomes a draft, and the draft's description is then given a
 * single mapping, made of spans of one element that point into the case. Planes are laid out by
 * three points of the model, while the other types measure from the middle of the mapping's box.
 */
#include "geometry/tables.h"
#include "modeltest.h"
#include "scene/model/texturemapping.h"

namespace limner {
namespace {

using enum mappingtype;

// A plane reads axis as three point numbers: the origin, the end of u and the end of v. The other
// types read it as a direction, for which {5, 0, 0} does as well as a long one. The orientation
// turns the result by quarters: 1 gives (-v, u), 2 gives (-u, -v) and 3 gives (v, -u).
struct mappingcase {
    const char* what;
    mappingtype type;
    std::array<i16, 3> axis = {0, 32767, 0};
    std::array<i32, 3> scales{}, offsets{};
    u8 turn = 0, orientation = 0;
    std::vector<point> corners;
    std::vector<float> expected;  // u and v of each corner
};

// Seen along y, these lie at +z, at +x and halfway between, so once round gives u = 0.5, 0.75 and
// 0.625. A scale of 64 * 64 makes v = 0.5 + y / 64, so y = 16 gives 0.75.
const std::vector<point> onring{{0, 0, 64}, {64, 16, 0}, {64, -32, 64}};
// The first two lie on either side of -z, where u starts again. The second would get 0.125, and is
// moved a whole turn on to 1.125 to stay next to the first one's 0.875; otherwise the face would
// stretch back over most of the texture.
const std::vector<point> acrossseam{{64, 0, -64}, {-64, 0, -64}, {64, 0, 0}};
// Its normal leans twice as far along z as along x, which decides the cube's side. With the
// offsets 64 and 128, the first corner gets 0.5 + 64 / 256 = 0.75 and 0.5 + 128 / 256 = 1.
const std::vector<point> slanting{{0, 0, 0}, {32, 0, 16}, {0, 16, 0}};

// clang-format off
const mappingcase cases[] = {
    {.what = "a plane through the corners", .type = planar, .axis = {0, 1, 2},
     .corners = slanting, .expected = {0, 0, 1, 0, 0, 1}},
    {.what = "a plane from a point off the face's", .type = planar, .axis = {3, 0, 1},
     .corners = {{0, -100, -100}, {-100, 0, -100}, {100, -50, 70}}, .expected = {1, 0, 0, 1, 2, 0.5}},

    {.what = "a cylinder", .type = cylindrical, .scales = {0, 64 * 64, 1024},
     .corners = onring, .expected = {0.5, 0.5, 0.75, 0.75, 0.625, 0}},
    {.what = "twice round, and slid along", .type = cylindrical, .scales = {0, 64 * 64, 2048}, .offsets = {64},
     .corners = onring, .expected = {1, 0.75, 1.5, 1, 1.25, 0.25}},
    {.what = "an oval, whose z counts root 3 times", .type = cylindrical, .scales = {1774, 64 * 64, 1024},
     .corners = onring, .expected = {0.5, 0.5, 0.75, 0.75, 0.58332, 0}},
    {.what = "a cylinder turned by an eighth", .type = cylindrical, .scales = {0, 64 * 64, 1024}, .turn = 32,
     .corners = onring, .expected = {0.625, 0.5, 0.875, 0.75, 0.75, 0}},
    {.what = "a cylinder along x", .type = cylindrical, .axis = {5, 0, 0}, .scales = {0, 64 * 64, 1024},
     .corners = {{0, 0, 64}, {16, -64, 0}, {-32, 64, 64}}, .expected = {0.5, 0.5, 0.75, 0.75, 0.375, 0}},
    {.what = "the seam", .type = cylindrical, .scales = {0, 64 * 64, 1024},
     .corners = acrossseam, .expected = {0.875, 0.5, 1.125, 0.5, 0.75, 0.5}},
    {.what = "the seam, moved to v", .type = cylindrical, .scales = {0, 64 * 64, 1024}, .orientation = 3,
     .corners = acrossseam, .expected = {0.5, -0.875, 0.5, -1.125, 0.5, -0.75}},

    {.what = "a sphere", .type = spherical, .scales = {1024, 2048, 1024}, .offsets = {128}, .orientation = 2,
     .corners = {{0, 0, 64}, {64, 32, 0}, {-64, -32, 0}}, .expected = {-0.5, -1, -0.75, -1.25, -0.25, -0.75}},

    {.what = "a cube's +z", .type = cube, .scales = {4096, 4096, 4096}, .offsets = {64, 128, 256},
     .corners = slanting, .expected = {0.75, 1, 0.25, 1, 0.75, 0.75}},
    {.what = "its -z, which the scales don't change", .type = cube, .scales = {1024, 4096, 8192},
     .corners = {{0, 0, 0}, {0, 16, 0}, {32, 0, 16}}, .expected = {0.5, 0.5, 0.5, 0.25, 2.5, 0.5}},
    {.what = "its +y", .type = cube, .scales = {4096, 4096, 4096}, .offsets = {0, 0, 256},
     .corners = {{0, 0, 0}, {0, 0, 16}, {32, 0, 0}}, .expected = {0.5, 1.5, 0.5, 1.25, 1, 1.5}},
    {.what = "its -y", .type = cube, .scales = {4096, 4096, 4096}, .orientation = 1,
     .corners = {{0, 0, 0}, {32, 0, 0}, {0, 0, 16}}, .expected = {-0.5, 0.5, -0.5, 1, -0.75, 0.5}},
    {.what = "its +x", .type = cube, .scales = {4096, 4096, 4096},
     .corners = {{0, 0, 0}, {0, 16, 0}, {0, 0, 32}}, .expected = {0.5, 0.5, 0.5, 0.25, 1, 0.5}},
    {.what = "its -x, which wins the tie with z", .type = cube, .scales = {4096, 4096, 4096},
     .corners = {{0, 0, 0}, {32, 0, 32}, {0, 16, 0}}, .expected = {0.5, 0.5, 0, 0.5, 0.5, 0.25}},
};
// clang-format on

TEST(texturemapping, gives_each_corner_its_coordinates) {
    buildsintables();  // a context builds them; this test makes none
    for (const mappingcase& c : cases) {
        // A second face, though hidden, makes the mapping's box reach as far each way; then all is moved off the
        // origin.
        draft source{.points = c.corners, .faces = {{0, 1, 2}, {3, 4, 4}}, .types = {0, 2}, .facemappings = {0, 0}};
        // These become points 3 and 4, which the hidden face names, so a case must have exactly
        // three corners.
        source.points.insert(source.points.end(), {{-100, -100, -100}, {100, 100, 100}});
        for (point& p : source.points) p = {p[0] + 7, p[1] - 300, p[2] + 50};

        // The span only points at its argument, so that must outlive the description. The entries
        // of the table do.
        const auto one = [](const auto& value) { return std::span(&value, 1); };
        const auto each = [&](const auto& values) {
            return std::array{one(values[0]), one(values[1]), one(values[2])};
        };
        modeldescription description = source.describe();
        description.mappings = {
            1,           one(c.type),        one(c.axis[0]), one(c.axis[1]), one(c.axis[2]), each(c.scales),
            one(c.turn), one(c.orientation), each(c.offsets)};

        const auto [a, b, e] = texturemapper(description).coordinates(0);
        EXPECT_THAT((std::vector{a.u, a.v, b.u, b.v, e.u, e.v}), isnear(c.expected)) << c.what;
    }
}

}  // namespace
}  // namespace limner
