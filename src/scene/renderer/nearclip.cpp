/*
 * Splits a face at the near plane by walking its corners in order, keeping those in front and
 * replacing each one behind with crossings on its edges to corners in front. One weight per
 * crossing blends everything that varies.
 */
#include "scene/renderer/nearclip.h"

#include "util/arithmetic.h"

namespace limner {

cutface::cutface(const facecorners& face, const projection& view) {
    const auto infront = [&](const facecorner& corner) { return !isbehind(corner.point->z, view.near); };
    for (u32 k = 0; k < 3; ++k) {
        const facecorner &before = face[(k + 2) % 3], &corner = face[k], &after = face[(k + 1) % 3];
        if (infront(corner)) {
            corners[cornercount++] = corner;
        } else {
            // Taking the edge to the corner before first keeps the winding. With only corner 0
            // behind, the fan is crossing 0-2, crossing 0-1, 1, 2. With all three behind,
            // triangles() is -2.
            if (infront(before)) addcrossing(corner, before, view);
            if (infront(after)) addcrossing(corner, after, view);
        }
    }
}

void cutface::addcrossing(const facecorner& behind, const facecorner& front, const projection& view) {
    // Near 50 with depths 30 and 130 gives 20 / 100 = 0.2.
    const float t = (view.near - behind.point->z) / (front.point->z - behind.point->z);
    const auto between = [t](float from, float to) { return from + (to - from) * t; };

    projectedpoint& point = crossings[cornercount];
    point.x = between(behind.point->x, front.point->x);
    point.y = between(behind.point->y, front.point->y);
    point.z = view.near;
    point.screenx = point.x * view.scalex / view.near + view.centrex;
    point.screeny = point.y * view.scaley / view.near + view.centrey;
    point.w = 1 / view.near;
    corners[cornercount++] = {&point, interpolatecolour(behind.colour, front.colour, t), between(behind.u, front.u),
                              between(behind.v, front.v), between(behind.worldheight, front.worldheight)};
}

// The weight is below 1, so each channel stays between its two ends.
u32 interpolatecolour(u32 a, u32 b, float t) {
    // At t = 1 the weight is 65535, so 0 to 255 ends at 254, while 255 to 0 reaches 0 because the
    // shift rounds down.
    const i32 weight = static_cast<u16>(truncate(t * 65535));
    u32 mixed = 0;
    for (u32 shift = 0; shift < 32; shift += 8) {
        const i32 from = a >> shift & 0xff, to = b >> shift & 0xff;
        mixed |= static_cast<u32>(from + ((to - from) * weight >> 16)) << shift;
    }
    return mixed;
}

}  // namespace limner
