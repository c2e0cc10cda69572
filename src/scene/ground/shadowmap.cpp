/*
 * Counts the shadows over each cell of the ground and turns the counts into light maps. Stamping
 * changes the counts and marks tiles; building a tile's light map clears the mark and reads the
 * counts again. Light maps are cut from shared pages, one strip of columns per tile, and a tile
 * keeps its strip for later rebuilds.
 */
#include "scene/ground/shadowmap.h"

#include "raster/trianglestate.h"
#include "util/rect.h"

namespace limner {

namespace {

// The light maps of a page lie side by side. None starts at column 0, since the fills point one byte before it.
constexpr u32 firstpagecolumn = 4;

// Each shadowed cell among a cell and its four neighbours takes this much light away, in 256ths.
constexpr u8 shadeofcell = 9;

u64 cellsalong(i32 tiles, i32 tilecellshift) { return (static_cast<u64>(tiles) << tilecellshift) + 2; }

}  // namespace

bool shadowmap::ispossible(const heightfield& field, i32 pow2shift) {
    const i32 cellspertile = field.tilesize >> pow2shift;
    return cellspertile >= 1 && cellspertile <= texturesize;
}

shadowmap::shadowmap(memorymanager& pool, const heightfield& field, i32 pow2shift)
    : field(field),
      tilecellshift(field.tileshift - pow2shift),
      cellspertile(1 << tilecellshift),
      cells(alloczeroed<u8>(pool, cellsalong(field.width, tilecellshift) * cellsalong(field.height, tilecellshift))),
      lightmapdirty(alloczeroed<bool>(pool, field.width * field.height)) {}

void shadowmap::stamp(const shadow& cast, i32 cellx, i32 cellz, i32 sign) {
    // In 64 bits, so that a cell position near the end of an int's range cannot overflow before it
    // is clipped.
    const i64 left = i64{cellx} + cast.bounds.firstx, top = i64{cellz} + cast.bounds.firstz;
    const rect ground{0, 0, field.width << tilecellshift, field.height << tilecellshift};
    const rect touched = ground.cut(left, top, cast.bounds.width, cast.bounds.height);
    if (touched.empty()) return;

    for (i32 z = touched.top; z < touched.bottom; ++z) {
        // Skips the part of the mask that was clipped away: with left at -2, the row starts at its
        // column 2.
        const u8* covered = &cast.mask[(z - top) * cast.bounds.width + (touched.left - left)];
        u8* counts = cellat(touched.left, z);
        // Arithmetic modulo 256 lets the same mask at the same cell undo a stamp exactly, even
        // after a count has wrapped.
        for (i32 x = 0; x < touched.width(); ++x) counts[x] += sign * covered[x];
    }
    // The right and bottom edges are exclusive. With 8 cells to a tile, cells 0 to 15 mark tiles 0
    // and 1, where 16 >> 3 would add tile 2.
    for (i32 x = touched.left >> tilecellshift; x <= (touched.right - 1) >> tilecellshift; ++x) {
        for (i32 z = touched.top >> tilecellshift; z <= (touched.bottom - 1) >> tilecellshift; ++z) marktile(x, z);
    }
}

void shadowmap::buildtilelightmap(memorymanager& pool, genericground& tile, i32 x, i32 z) {
    if (!tile.lightmap) alloclightmap(pool, tile);
    lightmapdirty[field.tileindex(x, z)] = false;

    const i32 side = cellspertile;
    for (i32 row = 0; row < side; ++row) {
        const u8* here = cellat(x * side, z * side + row);
        const u8 *above = here - pitch(), *below = here + pitch();
        u8* light = &tile.lightmap[row * lightmappitch + tile.lightmapoffset];
        for (i32 i = 0; i < side; ++i) {
            // Asks whether a cell is shadowed, not how often, so the light stays between 255 and
            // 255 - 5 * 9 = 210.
            const i32 shadowed = !!here[i - 1] + !!here[i] + !!here[i + 1] + !!above[i] + !!below[i];
            light[i] = 255 - shadeofcell * shadowed;
        }
    }
}

void shadowmap::alloclightmap(memorymanager& pool, genericground& tile) {
    if (!lightmappage) {
        lightmappage = alloczeroed<u8>(pool, cellspertile * lightmappitch + 1);
        lightmapcolumn = firstpagecolumn;
    }
    tile.lightmap = lightmappage;
    tile.lightmapoffset = lightmapcolumn;
    lightmapcolumn += cellspertile;
    // Lets go of a page that has no room for another strip, so that the next call starts a new
    // one. The tiles hold handles of their own.
    if (lightmapcolumn + cellspertile > lightmappitch) releasehandle(lightmappage);
}

}  // namespace limner
