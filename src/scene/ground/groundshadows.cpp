/*
 * Draws the shadow of a built tile, and puts cast shadows on the grid's shadow map or takes them
 * off. `getshadow` starts from a blank square and casts the tile's triangles into it. `addshadow`
 * and `removeshadow` share `stamp`, which finds the cells, and differ only in the operation they
 * hand it.
 */
#include "scene/ground/groundshadows.h"

#include <functional>

namespace limner {

namespace {

void rendershadow(const complexground& tile, const heightfield& field, i32 x, i32 z, i32 pow2shift, shadow& target) {
    const auto cellof = [&](u8 vertex) {
        // A place within the tile is taken as a byte: tiles wider than 255 units cast no proper shadow.
        const auto [localx, localz] = field.placeintile(tile.positions[vertex], x, z);
        return shadowcell{static_cast<i16>((localx & 0xff) >> pow2shift),
                          static_cast<i16>((localz & 0xff) >> pow2shift)};
    };
    tile.foreachtriangle(tilemode::untextured, [&](const triangleplace& place) {
        const auto [a, b, c] = tile.triangles[place.index];
        castshadowtriangle(target, cellof(a), cellof(b), cellof(c));
    });
}

void stamp(groundgrid& grid, const shadow* cast, i32 x, i32 y, i32 z, auto operation) {
    // Without a shadow map or a shadow there is nothing to do, and no error.
    if (!grid.shadows || !cast) return;
    requirelive(cast->mask);
    const rendercontext& context = *grid.context;
    // The height enters both cells, so a shadow must be removed at the y it was added with.
    const i32 cellx = castcell(x, y, context.shadowstep.x, context.pow2shift);
    const i32 cellz = castcell(z, y, context.shadowstep.z, context.pow2shift);
    std::invoke(operation, *grid.shadows, *cast, cellx, cellz);
}

}  // namespace

shadowresult getshadow(const groundgrid& grid, i32 x, i32 z, shadow* reuse) {
    grid.requiretile(x, z);
    const complexground* tile = grid.tile(x, z);
    if (!tile || tile->flags == 0) return {};

    const i32 pow2shift = grid.context->pow2shift;
    const i32 side = grid.tilesize >> pow2shift;
    // A tile of 128 units and a shift of 3 give a side of 16 and 256 cells.
    shadowresult result = blankshadow(*grid.pool, reuse, {.width = side, .height = side}, i64{side} * side);
    rendershadow(*tile, grid, x, z, pow2shift, *result.drawn);
    return result;
}

void addshadow(groundgrid& grid, const shadow* cast, i32 x, i32 y, i32 z) {
    stamp(grid, cast, x, y, z, &shadowmap::stampshadow);
}

void removeshadow(groundgrid& grid, const shadow* cast, i32 x, i32 y, i32 z) {
    stamp(grid, cast, x, y, z, &shadowmap::unstampshadow);
}

}  // namespace limner
