// Points of the scene that are drawn as a textured square or a disc, facing the camera.
#pragma once

#include "scene/renderer/scenerenderer.h"

namespace limner {

// Makes the records of the first `count` sprites from their coordinates.
void projectsprites(spritetable& sprites, u32 count, const rendercontext& context);

// One projected sprite, which the depth sort has placed among a model's faces.
void drawmodelsprite(scenerenderer& renderer, u32 index);

// The renderer's first `count` sprites in order, as seen by `context`: each whose centre is in view.
void drawpointsprites(scenerenderer& renderer, u32 count, const rendercontext& context);

}  // namespace limner
