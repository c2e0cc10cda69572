// Picking: whether a pixel of the target shows a model.
#pragma once

#include "scene/model/model.h"
#include "scene/renderer/scenerenderer.h"

namespace limner {

// Whether the target pixel (x, y) falls on the model, judged by boxes on the screen: it must be inside that of the
// model's bounds and, unless `quick`, in or on that of a face, whichever way the face is turned.
bool hittest(model& mesh, const matrix& placement, scenerenderer& renderer, float x, float y, bool quick);

}  // namespace limner
