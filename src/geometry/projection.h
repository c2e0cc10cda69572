// Arrays of points, from model or world space into camera space and onto the screen.
#pragma once

#include <bit>
#include <span>

#include "geometry/matrix.h"
#include "util/simd/float4.h"

namespace limner {

struct projection {
    float near;
    float centrex, centrey;
    float scalex, scaley;
};

// The second half is written only for a point that is not behind the near plane; else it keeps what it had.
struct alignas(16) projectedpoint {
    float x, y, z;  // camera space
    alignas(16) float screeny;
    float screenx;  // both whole numbers
    float w;        // 1 / z, the fills' perspective weight
};

// Here the screen position is not rounded.
struct spriterecord {
    float z, screeny, screenx;
};

// Compares bit patterns, so -0 is behind a near plane of 0, and the order is reversed for a negative one.
inline bool isbehind(float z, float near) { return std::bit_cast<i32>(z) < std::bit_cast<i32>(near); }

// Those with a result say whether some point lies behind the near plane. `out` has room for all of `points`.
bool transformpoints(const matrix& m, std::span<const float4> points, projectedpoint* out, float near);
void projectpoints(std::span<projectedpoint> points, const projection& view);
bool transformproject(const matrix& m, std::span<const float4> points, projectedpoint* out, const projection& view);

// A parallel projection: `divisor` stands in for every depth.
bool transformprojectfixed(const matrix& m, std::span<const float4> points, projectedpoint* out, const projection& view,
                           i32 divisor);

// `coordinates` holds x, y and z of each record in 20.12 fixed point; the fractions are dropped.
void transformfixedpoints(const matrix& m, std::span<const i32> coordinates, std::span<spriterecord> out,
                          const projection& view);

}  // namespace limner
