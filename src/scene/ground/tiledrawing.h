// Tiles in perspective. They are neither sorted nor cut: one that reaches the near plane is left out whole.
#pragma once

#include "scene/ground/ground.h"
#include "scene/renderer/scenerenderer.h"

namespace limner {

// Draws nothing where the grid has no tile, or one that only the map shows.
void drawtile(scenerenderer& renderer, groundgrid& grid, i32 x, i32 z);

}  // namespace limner
