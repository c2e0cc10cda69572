#include "scene/renderer/nearclip.h"

#include "util/arithmetic.h"

namespace limner {
namespace {

facecorner crossing(const facecorner& behind, const facecorner& front, const projection& view) {
    const float t = (view.near - behind.point.z) / (front.point.z - behind.point.z);
    const auto between = [t](float from, float to) { return from + (to - from) * t; };
    const float x = between(behind.point.x, front.point.x), y = between(behind.point.y, front.point.y);
    return {
        .point = {.x = x,
                  .y = y,
                  .z = view.near,
                  .screeny = y * view.scaley / view.near + view.centrey,
                  .screenx = x * view.scalex / view.near + view.centrex,
                  .w = 1 / view.near},
        .colour = interpolatecolour(behind.colour, front.colour, t),
        .u = between(behind.u, front.u),
        .v = between(behind.v, front.v),
        .worldheight = between(behind.worldheight, front.worldheight),
    };
}

}  // namespace

cutface cutatnearplane(const facecorners& face, const projection& view) {
    cutface cut{};
    for (u32 i = 0; i < 3; ++i) {
        if (!isbehind(face[i].point.z, view.near)) {
            cut.corners[cut.count++] = face[i];
            continue;
        }
        const facecorner &before = face[(i + 2) % 3], &after = face[(i + 1) % 3];
        if (!isbehind(before.point.z, view.near)) cut.corners[cut.count++] = crossing(face[i], before, view);
        if (!isbehind(after.point.z, view.near)) cut.corners[cut.count++] = crossing(face[i], after, view);
    }
    return cut;
}

// The weight is below 1, so each channel stays between its two ends.
u32 interpolatecolour(u32 a, u32 b, float t) {
    const i32 weight = static_cast<u16>(truncate(t * 65535));
    u32 mixed = 0;
    for (u32 shift = 0; shift < 32; shift += 8) {
        const i32 from = a >> shift & 0xff, to = b >> shift & 0xff;
        mixed |= static_cast<u32>(from + ((to - from) * weight >> 16)) << shift;
    }
    return mixed;
}

}  // namespace limner
