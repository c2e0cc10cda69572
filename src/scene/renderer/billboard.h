// Attachments that are drawn as a texture facing the camera.
#pragma once

#include "scene/renderer/modeldraw.h"

namespace limner {

// Draws the texture of one of the model's attachments, upright, round the middle of its face. Nothing shows for one
// that is not beyond the near plane, or whose texture can't be had; a bad mode raises IllegalArgumentException.
void drawbillboard(const modeldraw& draw, u32 index);

}  // namespace limner
