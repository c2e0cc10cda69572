// The painting of one model's faces, once `drawmodel` has placed it.
#pragma once

#include "scene/renderer/modeldraw.h"

namespace limner {

// Projects a lit model, culls its faces, sorts the rest together with the sprites, and paints them in that order.
// Raises RuntimeException "numf invalid" or "nump invalid" for a model that is too large for the renderer.
void drawmodelfaces(const modeldraw& draw);

}  // namespace limner
