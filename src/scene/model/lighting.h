// A model is lit once, by the directional light of that moment, and keeps those colours until an edit drops them.
// Point lights are added at each draw.
#pragma once

#include <span>

#include "scene/model/model.h"

namespace limner {

// Builds the normals too, if there are none; the model has them from then on. Calls back into Java for textures.
// One with faces needs its `fhsl`. An empty model, or a copy of one, has no pool, and is left as it is.
void computelitcolours(model& mesh);

// The next draw builds them again. A model that no longer could keeps them.
inline void releaselitcolours(model& mesh) {
    if (mesh.fhsl) releasehandle(mesh.litcolours);
}

// A lit colour with point lights added. They, the normal and the position are all in the model's space.
u32 pointlitcolour(std::span<const pointlight> lights, vec3 normal, u32 colour, vec3 position);

}  // namespace limner
