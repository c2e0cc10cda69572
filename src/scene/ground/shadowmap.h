// How many shadows cover each cell of a grid, and the light maps that the tiles get from that. Stamping only marks the
// tiles it touches; their light maps are rebuilt when they are next drawn.
#pragma once

#include "context/texture.h"
#include "scene/ground/heightfield.h"
#include "scene/ground/tile.h"
#include "scene/shadow.h"

namespace limner {

class shadowmap {
public:
    // A light map has from one cell for the whole tile to one for each texel.
    static bool ispossible(const heightfield& field, i32 pow2shift);

    // The cells keep this size, whatever the context's becomes.
    shadowmap(memorymanager& pool, const heightfield& field, i32 pow2shift);

    // Both take the cell that the shadow's bounds count from. A count wraps at 256.
    void stampshadow(const shadow& cast, i32 cellx, i32 cellz) { stamp(cast, cellx, cellz, 1); }
    void unstampshadow(const shadow& cast, i32 cellx, i32 cellz) { stamp(cast, cellx, cellz, -1); }

    void marktile(i32 x, i32 z) { lightmapdirty[field.tileindex(x, z)] = true; }
    bool ismarked(i32 x, i32 z) const { return lightmapdirty[field.tileindex(x, z)]; }

    // For the tile at (x, z), which loses its mark. A tile has no light map before the first time, and keeps it after.
    void buildtilelightmap(memorymanager& pool, genericground& tile, i32 x, i32 z);

    // From a texel of a tile to the cell of its light map.
    u8 lightshift() const { return floorlog2(texturesize) - tilecellshift; }

private:
    void stamp(const shadow& cast, i32 cellx, i32 cellz, i32 sign);
    void alloclightmap(memorymanager& pool, genericground& tile);

    // Rows of z, with a border of one cell all round that stays 0: each cell of the ground has four neighbours.
    u32 pitch() const { return (field.width << tilecellshift) + 2; }
    u8* cellat(i32 x, i32 z) const { return &cells[(z + 1) * pitch() + x + 1]; }

    const heightfield& field;
    const i32 tilecellshift, cellspertile;
    memoryhandle<u8> cells;
    memoryhandle<bool> lightmapdirty;  // by `tileindex`

    memoryhandle<u8> lightmappage;  // where the next light map is cut from
    u32 lightmapcolumn = 0;
};

}  // namespace limner
