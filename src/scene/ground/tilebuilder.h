// From the client's description of a tile to the tile: its vertices, its groups, and its baked light and fog.
#pragma once

#include <span>

#include "scene/ground/ground.h"

namespace limner {

constexpr u32 maxtilecorners = 256;

// For a colour or a texture id.
constexpr i32 absent = -1;

// The arrays have an entry for each corner, three to a triangle. One whose data is null was not given; that is allowed
// for `yoffset`, `weight`, `mapcolour` and `texturescale`.
struct tiledescription {
    std::span<const i32> lx, yoffset, lz;  // from the ground at the tile's first corner
    std::span<const i32> weight;           // how deep the corner lies in the height fog
    std::span<const i32> colour, mapcolour;
    std::span<const i32> textureid;
    std::span<const i32> texturescale;  // world units from one repeat to the next; 0 for the tile's size
    u32 fogcolour = 0;
    i32 fogdepth = 0;  // the weight at which the fog is full; 0 for no fog
    bool castsshadow = false;
};

// Replaces the tile at (x, z), unless the description has no corners. After a failure the grid is as it was.
void buildcomplexground(groundgrid& grid, i32 x, i32 z, const tiledescription& description);

}  // namespace limner
