/*
 * Takes world points through the context's camera to pixels from the projection's centre, then
 * tests them against the depth range and the clip, whose edges are measured from that same centre.
 * Points yield a position if no bound is broken; segments just compare the bounds their two ends
 * break.
 */
#include "context/visibility.h"

#include <algorithm>

#include "util/arithmetic.h"

namespace limner {
namespace {

// A `vec3` on the screen holds pixels from the projection's centre, and the depth.
vec3 perspective(const rendercontext& context, vec3 p) {
    const float w = 1 / p.z;
    return {p.x * context.scalex * w, p.y * context.scaley * w, p.z};
}

// A bit for each of the six bounds that the screen point lies beyond.
u32 outcode(const rendercontext& context, vec3 p) {
    return (p.z < context.near) << 0 | (p.z > context.far) << 1 | (p.x < context.cliprelleft) << 2 |
           (p.x > context.cliprelright) << 3 | (p.y < context.clipreltop) << 4 | (p.y > context.cliprelbottom) << 5;
}

std::optional<screenpoint> ifvisible(const rendercontext& context, vec3 p) {
    if (outcode(context, p)) return {};
    // With a left edge of -256, an x of 10.5 becomes 266.
    return screenpoint{truncate(p.x - context.cliprelleft), truncate(p.y - context.clipreltop), truncate(p.z)};
}

}  // namespace

std::optional<screenpoint> projectpoint(const rendercontext& context, vec3 point) {
    return ifvisible(context, perspective(context, context.requirecamera().transform(point)));
}

std::optional<screenpoint> projectpointdivisor(const rendercontext& context, vec3 point, i32 divisor) {
    const vec3 p = context.requirecamera().transform(point);
    if (divisor == 0) return {};
    const auto depth = static_cast<float>(divisor);
    return ifvisible(context, {p.x * context.scalex / depth, p.y * context.scaley / depth, p.z});
}

bool projectsegment(const rendercontext& context, vec3 from, vec3 to) {
    const auto beyond = [&](vec3 end) {
        vec3 p = context.requirecamera().transform(end);
        // Keeps the division from mirroring an end behind the eye. At a scale of 512, x = 100 and
        // z = -50 would land at -1024, on the wrong side; with z = 1 it stays on the right.
        p.z = std::max(p.z, 1.0f);
        return outcode(context, perspective(context, p));
    };
    // An end to the left has code 4 and one above has 16. They share no bit, so the segment is
    // kept.
    return (beyond(from) & beyond(to)) == 0;
}

}  // namespace limner
