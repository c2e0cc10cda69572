// Bending or tilting a model to the ground that it stands on.
#pragma once

#include "scene/ground/heightfield.h"
#include "scene/model/model.h"

namespace limner {

// Any other value moves nothing.
enum class fitmode : i32 {
    follow = 1,   // each point moves with the ground under it
    skirt = 2,    // the same at the foot, fading out over `shape` 65536ths of the height
    tilt = 3,     // the whole model leans with the slope; `shape` holds a footprint and limits
    hang = 4,     // it follows the upper grid, and hangs from it by its own height
    stretch = 5,  // its foot follows the ground, and its top the upper grid
};

struct groundfit {
    fitmode mode;
    i32 shape;
    const heightfield& ground;
    const heightfield* upper;  // may be null
    i32 x, y, z;               // where the model stands
};

// Does nothing unless the model's bounds keep a tile away from the far edges of each grid that the mode uses, and
// within the near ones.
void fittoground(model& mesh, const groundfit& fit);

}  // namespace limner
