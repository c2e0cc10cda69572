/*
 * Measures a model's points by folding them into running extremes or writing them out. The bounds
 * in the model's own space are kept in the model and marked valid, so that `currentbounds`
 * measures again only once the mark is cleared. World and screen results depend on the placement
 * passed in and are worked out on each call.
 */
#include "scene/model/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace limner {
namespace {

// The cast keeps the low 16 bits: 40000 becomes -25536.
i16 tobound(float value) { return static_cast<i16>(truncate(value)); }

// Rounds up, unless the root is within a hundredth of the whole number below.
i16 toradius(float square) { return tobound(static_cast<float>(std::floor(std::sqrt(double{square}) + 0.99))); }

// A value beyond the ints is kept as the int at that end, so that it still compares as beyond the rest.
struct range {
    // The ends start crossed so that the first value within the ints sets both, which is why
    // `include` makes two separate tests and has no else.
    i32 least = std::numeric_limits<i32>::max();
    i32 most = std::numeric_limits<i32>::min();

    void include(float value) {
        if (value < static_cast<float>(least)) least = truncatesaturated(value);
        if (value > static_cast<float>(most)) most = truncatesaturated(value);
    }
};

}  // namespace

void computebounds(model& mesh) {
    float4 least = float4{} + std::numeric_limits<i16>::max();
    float4 most = float4{} + std::numeric_limits<i16>::min();
    float squarexz = 0, square = 0;
    for (const float4 vertex : mesh.vertices()) {
        least = vertex < least ? vertex : least;
        most = vertex > most ? vertex : most;
        // Distances run from the model's origin, not from the middle of its box. Comparing squares
        // leaves a single root for each radius.
        const vec3 squares = xyz(vertex * vertex);
        squarexz = std::max(squarexz, squares.x + squares.z);
        square = std::max(square, squares.x + squares.y + squares.z);
    }
    mesh.bounds = {.radiusxz = toradius(squarexz),
                   .radius = toradius(square),
                   .miny = tobound(least[1]),
                   .maxy = tobound(most[1]),
                   .minx = tobound(least[0]),
                   .maxx = tobound(most[0]),
                   .minz = tobound(least[2]),
                   .maxz = tobound(most[2])};
    mesh.boundsvalid = true;
}

void writereferencetriangles(const model& mesh, const matrix& placement, std::span<i32> out) {
    requireargument(out.size() >= referencelength(mesh), "The array has no room for the reference triangles");
    auto next = out.begin();
    // Two triangles and one point make 7 indices, and so 21 ints.
    for (const i32 point : mesh.refindices.elements().first(referencelength(mesh) / 3)) {
        next = std::ranges::copy(truncate(placement.place(xyz(mesh.positions[point]))), next).out;
    }
}

std::array<i32, 6> screenextent(const model& mesh, const matrix& placement, i32 divisor) {
    const rendercontext& context = *mesh.context;
    const matrix& camera = context.requirecamera();
    range x, y, depth;
    for (const float4 vertex : mesh.vertices()) {
        const vec3 seen = camera.place(placement.place(xyz(vertex)));
        // If every vertex is skipped, the ranges stay crossed and each least value comes back
        // above its greatest.
        if (seen.z < context.near) continue;
        const auto project = [&](float scaled) {
            // A scaled value of 5120 gives 10 at depth 512 in perspective, but 20 at any depth
            // with a divisor of 256.
            return divisor < 1 ? scaled * (1 / seen.z) : scaled / static_cast<float>(divisor);
        };
        x.include(project(seen.x * context.scalex) - context.cliprelleft);
        y.include(project(seen.y * context.scaley) - context.clipreltop);
        depth.include(seen.z);
    }
    return {x.least, x.most, y.least, y.most, depth.least, depth.most};
}

}  // namespace limner
