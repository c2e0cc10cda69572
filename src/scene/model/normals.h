// A model's normals, and their sharing along the seam between two models.
#pragma once

#include "scene/model/model.h"

namespace limner {

// Into new arrays, so that models which shared the old ones keep them. A model without vertices is left as it is.
void computenormals(model& mesh);

// Wherever a vertex of `a` meets one of `b`, each gains the other's normal; `b` stands at `offset` from `a`.
// It shows when their lit colours are next built.
void sharelight(model& a, model& b, vec3 offset);

}  // namespace limner
