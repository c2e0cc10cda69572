// The shadow that a model casts on the ground.
#pragma once

#include "scene/model/model.h"
#include "scene/shadow.h"

namespace limner {

// The cells that the model's visible faces cover when they are cast along the light onto the plane y = 0.
// A model without faces has no shadow, nor has one whose bounds have wrapped.
shadowresult getshadow(model& mesh, shadow* reuse);

}  // namespace limner
