// Cuts a face at the near plane.
#pragma once

#include <array>

#include "geometry/projection.h"
#include "util/types.h"

namespace limner {

// All that varies across a face.
struct facecorner {
    projectedpoint point;
    u32 colour;
    float u, v;
    float worldheight;  // only for height fog
};

using facecorners = std::array<facecorner, 3>;

// What lies in front of the plane of a face that crosses it: three corners or four, wound as the face was.
struct cutface {
    std::array<facecorner, 4> corners;
    u32 count;
};

// The new corners are projected in perspective, and not rounded to whole pixels.
cutface cutatnearplane(const facecorners& face, const projection& view);

// All four channels, from `a` at 0 to `b` at 1, which it misses by one step at most.
u32 interpolatecolour(u32 a, u32 b, float t);

}  // namespace limner
