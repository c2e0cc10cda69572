// Swapping one of a model's colours or textures for another.
#pragma once

#include "scene/model/model.h"

namespace limner {

void recolour(model& mesh, u16 from, u16 to);

// The lit colours stay if both textures tint alike.
void retexture(model& mesh, u16 from, u16 to);

}  // namespace limner
