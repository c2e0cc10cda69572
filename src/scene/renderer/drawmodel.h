// The way in for every draw of a model.
#pragma once

#include <array>
#include <optional>

#include "scene/renderer/modeldraw.h"

namespace limner {

// Where a model lands, in target pixels: x and y of both ends of its upright axis, its radius, and 1.
using outrecord = std::array<i32, 6>;

// Draws the model unless it is out of view, with the first `spritecount` of the renderer's projected sprites among its
// faces. `out` may be null; it is set before any face is drawn, if the model is in view and its axis can be projected.
void drawmodel(model& mesh, const matrix& placement, scenerenderer& renderer, std::optional<outrecord>* out,
               i32 divisor = inperspective, u32 spritecount = 0);

// Projects the sprites through the camera of `context` first.
void drawmodelsprites(model& mesh, const matrix& placement, scenerenderer& renderer, std::optional<outrecord>* out,
                      const rendercontext& context, u32 spritecount);

}  // namespace limner
