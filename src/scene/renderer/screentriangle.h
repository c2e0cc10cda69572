// What models and ground do alike with three projected points.
#pragma once

#include <algorithm>
#include <array>

#include "context/rendertarget.h"
#include "geometry/projection.h"
#include "raster/walkers.h"
#include "util/arithmetic.h"

namespace limner {

// Wholly left or wholly right of the clip. One above or below it is left to the fill, and so is counted.
inline bool besideclip(const projectedpoint& a, const projectedpoint& b, const projectedpoint& c) {
    return std::max({a.screenx, b.screenx, c.screenx}) < 0 ||
           std::min({a.screenx, b.screenx, c.screenx}) > static_cast<float>(rendertarget.clipwidth);
}

// The front of a triangle runs anticlockwise on the screen. One without area has no front.
inline bool facesaway(const projectedpoint& a, const projectedpoint& b, const projectedpoint& c) {
    return (c.screenx - b.screenx) * (a.screeny - b.screeny) >= (c.screeny - b.screeny) * (a.screenx - b.screenx);
}

inline screenpos screenposof(const projectedpoint& point) { return {point.screeny, point.screenx}; }

// Loads the corners' positions and perspective weights.
inline void setcorners(trianglestate& state, const projectedpoint& a, const projectedpoint& b,
                       const projectedpoint& c) {
    setpositions(state, {screenposof(a), screenposof(b), screenposof(c)});
    state.persp0 = a.w;
    state.persp1 = b.w;
    state.persp2 = c.w;
}

inline void setcolours(trianglestate& state, const std::array<u32, 3>& colours) {
    state.colour0 = colours[0];
    state.colour1 = colours[1];
    state.colour2 = colours[2];
}

// For a triangle that needs no selector.
inline void countandfill(walker fill, const trianglestate& state) {
    ++trianglecount;
    fill(state);
}

// How well a corner is seen through fog.
constexpr i32 leastvisibility = 16;
constexpr i32 fullvisibility = 255;

constexpr bool allare(const std::array<i32, 3>& visibilities, i32 visibility) {
    return visibilities == std::array{visibility, visibility, visibility};
}

constexpr i32 clampvisibility(i32 visibility) { return std::clamp(visibility, leastvisibility, fullvisibility); }

// Fog closes in over the last units before the far plane. What lies beyond the ints from it is clear of the fog.
inline i32 distancevisibility(const rendercontext& context, float depth) {
    return clampvisibility(truncatesaturated(context.far - depth));
}

}  // namespace limner
