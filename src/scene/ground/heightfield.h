// The shape of the ground: a height at each vertex of a grid of square tiles. x and z span the ground, and y points
// down. Tile (x, z) lies between the vertices (x, z) and (x + 1, z + 1).
#pragma once

#include <span>

#include "util/memorymanager/memorymanager.h"

namespace limner {

// The normals of a larger grid would fit no pool.
constexpr u32 maxgridvertices = 1 << 28;

struct gridsize {
    i32 width, height;  // tiles along x and along z
};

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

    // The height at a point of the world; 0 outside the grid, whose far edges count as outside.
    i32 heightat(i32 x, i32 z) const;

    // The height in one of the grid's tiles, at the place that the point (x, z) has within its own.
    i32 heightintile(i32 tilex, i32 tilez, i32 x, i32 z) const;

    const i32 width, height;
    const i32 tileshift, tilesize;
    const memoryhandle<i32> heights;
};

}  // namespace limner
