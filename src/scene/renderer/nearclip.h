// Cuts a face at the near plane.
#pragma once

#include <array>

#include "geometry/projection.h"
#include "util/types.h"

namespace limner {

// All that varies across a face.
struct facecorner {
    const projectedpoint* point = nullptr;
    u32 colour = 0;
    float u = 0, v = 0;
    float worldheight = 0;  // only for height fog
};

using facecorners = std::array<facecorner, 3>;

// What lies in front of the plane, as a fan of triangles that are wound as the face was. They point into this object.
// The new corners are projected in perspective, whatever the draw's divisor, and not rounded to whole pixels.
class cutface {
public:
    cutface(const facecorners& face, const projection& view);
    cutface(const cutface&) = delete;
    cutface& operator=(const cutface&) = delete;

    i32 triangles() const { return cornercount - 2; }
    facecorners triangle(i32 index) const { return {corners[0], corners[index + 1], corners[index + 2]}; }

private:
    void addcrossing(const facecorner& behind, const facecorner& front, const projection& view);

    i32 cornercount = 0;
    std::array<facecorner, 4> corners;
    std::array<projectedpoint, 4> crossings;  // by corner, for the new ones
};

// All four channels, from `a` at 0 to `b` at 1, which it misses by one step at most.
u32 interpolatecolour(u32 a, u32 b, float t);

}  // namespace limner
