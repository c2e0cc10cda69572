/*
 * Interpolates the ground's height at a point in whole numbers: along x on the tile's two edges,
 * then along z between those results.
 */
#include "scene/ground/heightfield.h"

namespace limner {

heightfield::heightfield(memorymanager& pool, gridsize size, i32 tilesize, std::span<const i32> vertexheights)
    : width(size.width),
      height(size.height),
      tileshift(floorlog2(tilesize)),
      tilesize(1 << tileshift),
      heights(copyarray(pool, vertexheights)) {}

i32 heightfield::heightat(i32 x, i32 z) const {
    const i32 tilex = x >> tileshift, tilez = z >> tileshift;
    return hastile(tilex, tilez) ? heightintile(tilex, tilez, x, z) : 0;
}

i32 heightfield::heightintile(i32 tilex, i32 tilez, i32 x, i32 z) const {
    const auto between = [&](i32 from, i32 to, i32 coordinate) {
        const i32 part = coordinate & (tilesize - 1);
        // The shift rounds down below zero too: in a tile of 128, a quarter of the way from 0 to
        // -10 gives -320 >> 7, which is -3.
        return wrapadd(wrapmul(from, tilesize - part), wrapmul(to, part)) >> tileshift;
    };
    const auto alongx = [&](i32 row) { return between(vertexheight(tilex, row), vertexheight(tilex + 1, row), x); };
    return between(alongx(tilez), alongx(tilez + 1), z);
}

}  // namespace limner
