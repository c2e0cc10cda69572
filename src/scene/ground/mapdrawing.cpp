/*
 * Draws one column of the map from the bottom up, as gouraud triangles. Positions pass through a
 * mapsquare, which ties a tile's first corner in the world to a point on the screen. A split tile
 * is drawn from its original.
 */
#include "scene/ground/mapdrawing.h"

#include "geometry/tables.h"
#include "scene/renderer/screentriangle.h"

namespace limner {

namespace {

// Where a tile goes on the screen.
struct mapsquare {
    groundpoint origin;
    float tilesize;
    screenpos corner;  // of the origin
    float size;

    // z is subtracted because the screen's y runs down. With tiles of 128 and squares of 4 pixels,
    // a point 64 along both axes lands 2 pixels right of the corner and 2 above it.
    screenpos placeof(float4 position) const {
        const auto [x, z] = origin.to(position);
        return {corner.y - z * size / tilesize, x * size / tilesize + corner.x};
    }
};

std::array<u32, 3> mapcoloursof(rendercontext& context, const complexground& tile, const triangleplace& place) {
    if (texturecount(place.mode) > 0) {
        const textureinfo* texture = context.textureproperties(tile.textureids[place.firsttexture]);
        if (texture && !texture->texelalpha) {
            const u32 colour = hsltable[texture->mapcolour];
            return {colour, colour, colour};
        }
    }
    return (tile.mapcolours ? tile.mapcolours : tile.colours)[place.index];
}

void drawmaptile(scenerenderer& renderer, const complexground& tile, const mapsquare& square) {
    if (!tile.colours && !tile.mapcolours) return;
    rendercontext& context = *renderer.context;
    const auto placeof = [&](u8 vertex) { return square.placeof(tile.positions[vertex]); };
    tile.foreachtriangle(tilemode::maponly, [&](const triangleplace& place) {
        const auto [a, b, c] = tile.triangles[place.index];
        setpositions(renderer.state, {placeof(a), placeof(b), placeof(c)});
        setcolours(renderer.state, mapcoloursof(context, tile, place));
        countandfill(filltriangle_gouraud_exact, renderer.state);
    });
}

}  // namespace

void drawmapcolumn(scenerenderer& renderer, const groundgrid& grid, const mapview& view, i32 x, float left,
                   std::span<const bool> visible) {
    const float size = mapsquaresize(view);
    // Keeps the fraction that the squares drop: 10 tiles at 1152 (4.5 pixels) make 45 here, while
    // their squares fill 40.
    const i32 mapheight = wrapmul(view.tiles.height(), view.pixelsize) / 256;
    screenpos corner{.y = static_cast<float>(view.screeny) + static_cast<float>(mapheight), .x = left};
    for (i32 z = view.tiles.top; z < view.tiles.bottom; ++z) {
        const complexground* tile = grid.tile(x, z);
        if (tile && visible[z - view.tiles.top]) {
            drawmaptile(renderer, tile->original(),
                        {grid.tileorigin(x, z), static_cast<float>(grid.tilesize), corner, size});
        }
        // Skipped tiles move the corner too, so a gap keeps its place.
        corner.y -= size;
    }
}

}  // namespace limner
