/*
 * Works out texture coordinates for the three corners of a face from where they lie in the model.
 * The constructor goes over the faces once to find the box round each mapping's faces, then builds
 * a space for every mapping that is not planar: a scaled rotation about the middle of that box.
 * coordinates then picks the projection by the mapping's type. Planar mappings work straight from
 * model points, while the others take corners through their space, and finish by orienting the
 * result and, where it goes round, mending the seam.
 */
#include "scene/model/texturemapping.h"

#include <algorithm>
#include <cmath>

#include "geometry/tables.h"

namespace limner {
namespace {

constexpr corneruvs defaultcoordinates{{{0, 1}, {1, 1}, {0, 0}}};

// A cylinder's or sphere's scale of 1, and the side of a cube of scale 1.
constexpr float unitscale = 1024, unitcube = 64;

constexpr float turnsperradian = 0.15915494f, halfturnsperradian = 0.31830987f;

// Starts inside out, so that the first point sets both ends. A box that no face reaches still has
// its middle at 0, since the two extremes cancel.
struct box {
    vec3 least{2e9f, 2e9f, 2e9f}, most{-2e9f, -2e9f, -2e9f};

    void include(vec3 p) {
        least = {std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z)};
        most = {std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z)};
    }
};

vec3 mappingscales(const mappingdescription& mappings, u32 index) {
    const vec3 given = tovec3(mappings.scales[0][index], mappings.scales[1][index], mappings.scales[2][index]);
    // The result is a factor per model unit, so a larger given scale stretches the texture: 6400
    // gives 0.01, and the texture spans 100 units.
    if (mappings.types[index] == mappingtype::cube) return {unitcube / given.x, unitcube / given.y, unitcube / given.z};
    if (mappings.types[index] == mappingtype::spherical) return given * (1 / unitscale);

    // A cylinder's first scale makes it oval: along x when it is negative, along z when it is positive.
    const float oval = given.x / unitscale;
    // A first scale of -2048 makes oval -2, so x is doubled and z kept; 2048 doubles z and keeps
    // x; 0 leaves the cylinder round.
    return {oval < 0 ? -oval : 1, unitcube / given.y, oval > 0 ? oval : 1};
}

// Tilts the mapping's axis onto y, about the horizontal that is square to it, then turns about y, then scales.
std::array<vec3, 3> mappingmatrix(const mappingdescription& mappings, u32 index, vec3 scales) {
    const vec3 axis = tovec3(mappings.p[index], mappings.m[index], mappings.n[index]);
    const float c = axis.y * 3.0518509e-5f;  // 1 / 32767
    // The axis is stored in whole numbers, so c can come out slightly beyond 1. Without the max,
    // the root would then be NaN and spoil the whole matrix.
    const float s = -std::sqrt(std::max(1 - c * c, 0.0f));
    const float length = std::sqrt(axis.x * axis.x + axis.z * axis.z);
    // An upright axis has no horizontal part to be square to, so x stands in and the division by
    // zero is avoided.
    const float ux = length != 0 ? -axis.z / length : 1;
    const float uz = length != 0 ? axis.x / length : 0;

    const float t = 1 - c;
    const vec3 x{c + t * (ux * ux), s * uz, t * ux * uz};
    const vec3 y{-s * uz, c, s * ux};
    const vec3 z{t * ux * uz, -s * ux, c + t * (uz * uz)};
    const turn about(mappings.turns[index] * (fullturn / 256));
    return {(x * about.cos + z * about.sin) * scales.x, y * scales.y, (z * about.cos - x * about.sin) * scales.z};
}

// The arcs are taken in double precision, so that they round to the same float with every library.
float longitude(vec3 p) { return static_cast<float>(std::atan2(double{p.x}, double{p.z})) * turnsperradian + 0.5f; }
float latitude(vec3 p) {
    return static_cast<float>(std::asin(double{p.y / std::sqrt(dot(p, p))})) * halfturnsperradian;
}

enum class cubeside : u8 { plusy, minusy, plusz, minusz, plusx, minusx };

// The side that a normal leans to most; x has the ties.
cubeside sidefacing(vec3 normal) {
    const vec3 size{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    if (size.y > size.x && size.y > size.z) return normal.y > 0 ? cubeside::plusy : cubeside::minusy;
    if (size.z > size.x && size.z > size.y) return normal.z > 0 ? cubeside::plusz : cubeside::minusz;
    return normal.x > 0 ? cubeside::plusx : cubeside::minusx;
}

// From the middle of the texture.
uv cubecoords(vec3 p, cubeside side, vec3 offsets) {
    const vec3 forward = offsets + p, backward = offsets - p;
    switch (side) {
    case cubeside::plusy: return {forward.x, backward.z};
    case cubeside::minusy: return {forward.x, forward.z};
    case cubeside::plusz: return {backward.x, backward.y};
    case cubeside::minusz: return {forward.x, backward.y};
    case cubeside::plusx: return {forward.z, backward.y};
    default: return {backward.z, backward.y};
    }
}

corneruvs eachcorner(const std::array<vec3, 3>& corners, auto coordinates) {
    return {coordinates(corners[0]), coordinates(corners[1]), coordinates(corners[2])};
}

corneruvs oriented(corneruvs corners, u8 quarterturns) {
    // Turns about (0, 0), so (0.25, 0.5) becomes (-0.5, 0.25) after one quarter. The tests look at
    // the count and not at the pair, so at most one applies; other counts change nothing.
    for (uv& at : corners) {
        if (quarterturns == 1) at = {-at.v, at.u};
        if (quarterturns == 2) at = {-at.u, -at.v};
        if (quarterturns == 3) at = {at.v, -at.u};
    }
    return corners;
}

// Orients coordinates whose u goes round, and makes a face that straddles the seam take the short way.
corneruvs orientedacrossseam(corneruvs corners, u8 quarterturns, float period) {
    corners = oriented(corners, quarterturns);
    // An odd number of quarter turns has moved the coordinate that goes round from u into v, so
    // the seam must be sought there.
    float uv::*round = quarterturns & 1 ? &uv::v : &uv::u;
    const float first = corners[0].*round;
    for (float* other : {&(corners[1].*round), &(corners[2].*round)}) {
        // The first corner is the reference. With a period of 1 and a first corner at 0.95,
        // another at 0.05 becomes 1.05; left alone, the face would squeeze nearly the whole
        // texture in backwards.
        if (*other - first > period * 0.5f) {
            *other -= period;
        } else if (first - *other > period * 0.5f) {
            *other += period;
        }
    }
    return corners;
}

}  // namespace

texturemapper::texturemapper(const modeldescription& source) : source(source), mappings(source.mappings) {
    if (!given(source.faces.mappings)) return;
    spaces.resize(std::min<i32>(mappings.count, nomapping));

    std::vector<box> boxes(spaces.size());
    for (i32 face = 0; face < source.faces.count; ++face) {
        if (source.faces.mapping(face) == nomapping) continue;
        for (const vec3 corner : source.triangle(face)) boxes[source.faces.mapping(face)].include(corner);
    }
    for (u32 index = 0; index < spaces.size(); ++index) {
        // A planar mapping keeps its empty entry, so that spaces can be indexed directly by
        // mapping number.
        if (mappings.types[index] == mappingtype::planar) continue;
        const vec3 scales = mappingscales(mappings, index);
        spaces[index] = {mappingmatrix(mappings, index, scales), scales,
                         (boxes[index].least + boxes[index].most) * 0.5f};
    }
}

corneruvs texturemapper::coordinates(u32 face) const {
    const u8 mapping = source.faces.mapping(face);
    if (mapping == nomapping) return defaultcoordinates;
    const std::array<vec3, 3> corners = source.triangle(face);
    switch (mappings.types[mapping]) {
    case mappingtype::planar: return planar(mapping, corners);
    case mappingtype::cylindrical: return cylindrical(mapping, corners);
    case mappingtype::cube: return cube(mapping, corners);
    default: return spherical(mapping, corners);
    }
}

corneruvs texturemapper::planar(u32 mapping, const std::array<vec3, 3>& corners) const {
    const auto point = [&](u16 index) { return source.points.at(index); };
    // Here p, m and n are indices of points, not the parts of an axis as in mappingmatrix. They
    // land at (0, 0), (1, 0) and (0, 1).
    const vec3 origin = point(mappings.p[mapping]);
    const vec3 alongu = point(mappings.m[mapping]) - origin, alongv = point(mappings.n[mapping]) - origin;
    const vec3 normal = cross(alongu, alongv);
    // acrossv is square to alongv, so a dot product with it drops any movement along v and leaves
    // only u; acrossu does the reverse. Both lie in the plane, so height above it has no effect.
    const vec3 acrossv = cross(alongv, normal), acrossu = cross(alongu, normal);
    return eachcorner(corners, [&](vec3 corner) {
        const vec3 d = corner - origin;
        return uv{dot(d, acrossv) / dot(alongu, acrossv), dot(d, acrossu) / dot(alongv, acrossu)};
    });
}

corneruvs texturemapper::cylindrical(u32 mapping, const std::array<vec3, 3>& corners) const {
    // The third scale says how often the texture goes round: 2048 gives a period of 2, so u runs
    // from 0 to 2 and the seam is 2 wide.
    const float period = static_cast<float>(mappings.scales[2][mapping]) / unitscale;
    const auto cylindricalcoords = [&](vec3 corner) {
        const vec3 p = spaces[mapping].point(corner);
        return uv{longitude(p) * period, p.y + offset(mapping, 0) + 0.5f};
    };
    return orientedacrossseam(eachcorner(corners, cylindricalcoords), mappings.orientations[mapping], period);
}

corneruvs texturemapper::cube(u32 mapping, const std::array<vec3, 3>& corners) const {
    const space& own = spaces[mapping];
    const vec3 normal = own.direction(cross(corners[1] - corners[0], corners[2] - corners[0]));
    // The rows already hold the scales. They are divided out again so that the side depends on the
    // face's direction alone, not on how far an axis is stretched.
    const cubeside side = sidefacing({normal.x / own.scales.x, normal.y / own.scales.y, normal.z / own.scales.z});
    const vec3 offsets{offset(mapping, 0), offset(mapping, 1), offset(mapping, 2)};
    const auto onside = [&](vec3 corner) {
        const uv at = cubecoords(own.point(corner), side, offsets);
        return uv{at.u + 0.5f, at.v + 0.5f};
    };
    return oriented(eachcorner(corners, onside), mappings.orientations[mapping]);
}

corneruvs texturemapper::spherical(u32 mapping, const std::array<vec3, 3>& corners) const {
    const auto sphericalcoords = [&](vec3 corner) {
        const vec3 p = spaces[mapping].point(corner);
        return uv{longitude(p), latitude(p) + offset(mapping, 0) + 0.5f};
    };
    return orientedacrossseam(eachcorner(corners, sphericalcoords), mappings.orientations[mapping], 1);
}

}  // namespace limner
