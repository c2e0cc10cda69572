// The ground from above, flat and without textures: x runs to the right and z up the screen.
#pragma once

#include <span>

#include "scene/ground/ground.h"
#include "scene/renderer/scenerenderer.h"

namespace limner {

struct mapview {
    i32 screenx, screeny;  // the map's top left, in pixels from the clip's corner
    i32 pixelsize;         // of a tile, in 24.8 fixed point; the fraction only moves the map down
    rect tiles;            // x from left to right, z from top to bottom; not empty
};

// The side of a tile's square on the screen, in whole pixels.
inline float mapsquaresize(const mapview& view) { return static_cast<float>(view.pixelsize >> 8); }

// The tiles at one x of a view that lies in the grid, whose squares start at `left` on the screen. `visible` has an
// entry for each z of the view.
void drawmapcolumn(scenerenderer& renderer, const groundgrid& grid, const mapview& view, i32 x, float left,
                   std::span<const bool> visible);

}  // namespace limner
