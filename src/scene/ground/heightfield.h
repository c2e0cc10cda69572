// The shape of the ground: a height at each vertex of a grid of square tiles. x and z span the ground, and y points
// down. Tile (x, z) lies between the vertices (x, z) and (x + 1, z + 1).
#pragma once

#include <span>

#include "util/arithmetic.h"
#include "util/memorymanager/memorymanager.h"
#include "util/simd/float4.h"

namespace limner {

// Keeps every count of vertices, and of shadow cells along a side, within an int.
constexpr u32 maxgridvertices = 1 << 24;

struct gridsize {
    i32 width, height;  // tiles along x and along z
};

// A point of the ground plane.
struct groundpoint {
    float x, z;

    // Where a position lies from here.
    groundpoint to(float4 position) const { return {position[0] - x, position[2] - z}; }
};

// Whole units from a tile's first corner.
struct tileplace {
    i32 x, z;

    bool operator==(const tileplace&) const = default;
};

// A value at each corner of a tile; `at10` is one tile along x from the first.
template <class value>
struct cornervalues {
    value at00, at01, at10, at11;

    bool operator==(const cornervalues&) const = default;

    // For integers: interpolates along x, then along z, and rounds down each time. A place far beyond the tile wraps.
    value at(tileplace place, i32 tileshift) const {
        const auto between = [&](value from, value to, i32 part) {
            return static_cast<value>(wrapadd(from, wrapmul(wrapsub(to, from), part) >> tileshift));
        };
        return between(between(at00, at10, place.x), between(at01, at11, place.x), place.z);
    }
};

// What `ofvertex(x, z)` gives at the corners of tile (x, z).
auto atcorners(i32 x, i32 z, auto ofvertex) {
    using value = decltype(ofvertex(x, z));
    return cornervalues<value>{ofvertex(x, z), ofvertex(x, z + 1), ofvertex(x + 1, z), ofvertex(x + 1, z + 1)};
}

struct heightfield {
    // `vertexheights` has one for each vertex, by `vertexindex`. The tile size is rounded down to a power of two.
    heightfield(memorymanager& pool, gridsize size, i32 tilesize, std::span<const i32> vertexheights);

    bool hastile(i32 x, i32 z) const { return x >= 0 && z >= 0 && x < width && z < height; }
    bool hasvertex(i32 x, i32 z) const { return x >= 0 && z >= 0 && x <= width && z <= height; }

    void requiretile(i32 x, i32 z) const { requireargument(hastile(x, z), "The tile lies outside the grid"); }
    void requirevertex(i32 x, i32 z) const { requireargument(hasvertex(x, z), "The vertex lies outside the grid"); }

    // These three take a tile or vertex that the grid has.
    u32 tileindex(i32 x, i32 z) const { return x * height + z; }
    u32 vertexindex(i32 x, i32 z) const { return x * (height + 1) + z; }
    i32 vertexheight(i32 x, i32 z) const { return heights[vertexindex(x, z)]; }

    groundpoint tileorigin(i32 x, i32 z) const {
        return {static_cast<float>(x << tileshift), static_cast<float>(z << tileshift)};
    }

    tileplace placeintile(float4 position, i32 x, i32 z) const {
        return {wrapsub(truncate(position[0]), x << tileshift), wrapsub(truncate(position[2]), z << tileshift)};
    }

    // The height at a point of the world; 0 outside the grid, whose far edges count as outside.
    i32 heightat(i32 x, i32 z) const;

    // The height in one of the grid's tiles, at the place that the point (x, z) has within its own.
    i32 heightintile(i32 tilex, i32 tilez, i32 x, i32 z) const;

    const i32 width, height;
    const i32 tileshift, tilesize;
    const memoryhandle<i32> heights;
};

}  // namespace limner
