/*
 * Takes batches of points into camera space and onto the screen. `transformeach` stores each
 * camera position and hands the points in front of the near plane to a callable, which does
 * nothing, projects by depth or projects by a fixed divisor. `transformpoints` and then
 * `projectpoints` do in two passes what `transformproject` does in one. Sprite records take a
 * scalar loop of their own, with unrounded results.
 */
#include "geometry/projection.h"

#include <cstring>

namespace limner {
namespace {

// A matrix by its diagonals: multiplied with a point and its two rotations, they give all three sums at once.
class packedmatrix {
public:
    explicit packedmatrix(const matrix& m)
        : byxyz{m.m00, m.m11, m.m22}, byzxy{m.m02, m.m10, m.m21}, byyzx{m.m01, m.m12, m.m20}, move{m.tx, m.ty, m.tz} {}

    // Lane 0 adds x * m00, z * m02 and y * m01, then tx; the other lanes rotate in the same way.
    // Regrouping the terms can change the last bits of the sums.
    float4 transform(float4 p) const {
        return p * byxyz + __builtin_shufflevector(p, p, 2, 0, 1, 3) * byzxy +
               __builtin_shufflevector(p, p, 1, 2, 0, 3) * byyzx + move;
    }

private:
    float4 byxyz, byzxy, byyzx, move;
};

constexpr auto bydepth = [](float w) { return w; };

// `shrink` makes the factor of the camera x and y from the perspective weight.
void project(projectedpoint& point, float4 camera, const projection& view, auto shrink) {
    const float w = 1 / camera[2];
    // The lanes run y, then x, as the screen fields do. For camera (10, 20, 128), scales of 512
    // and centres of 256, the factor is 4 and the point lands at x = 296, y = 336.
    const float4 scale = shrink(w) * float4{view.scaley, view.scalex};
    const float4 yx = __builtin_shufflevector(camera, camera, 1, 0, 1, 0);
    const float4 screen = wholenumbers(scale * yx + float4{view.centrey, view.centrex});
    point.screeny = screen[0];
    point.screenx = screen[1];
    // Still 1 / z when a fixed divisor has set the scale.
    point.w = w;
}

// Calls `infront(record, camera position)` for each point that is not behind the near plane.
bool transformeach(const matrix& m, std::span<const float4> points, projectedpoint* out, float near, auto infront) {
    const packedmatrix packed(m);
    bool somebehind = false;
    for (const float4 point : points) {
        const float4 camera = packed.transform(point);
        // Writes 16 bytes: x, y, z and the padding after them. The screen half starts at byte 16
        // and is left alone.
        std::memcpy(out, &camera, sizeof camera);
        if (isbehind(camera[2], near)) {
            somebehind = true;
        } else {
            infront(*out, camera);
        }
        ++out;
    }
    return somebehind;
}

}  // namespace

bool transformpoints(const matrix& m, std::span<const float4> points, projectedpoint* out, float near) {
    return transformeach(m, points, out, near, [](projectedpoint&, float4) {});
}

void projectpoints(std::span<projectedpoint> points, const projection& view) {
    for (projectedpoint& point : points) {
        // Pass the same near plane as to `transformpoints`, or the two will disagree on which
        // points are behind.
        if (!isbehind(point.z, view.near)) project(point, float4{point.x, point.y, point.z}, view, bydepth);
    }
}

bool transformproject(const matrix& m, std::span<const float4> points, projectedpoint* out, const projection& view) {
    return transformeach(m, points, out, view.near,
                         [view](projectedpoint& point, float4 camera) { project(point, camera, view, bydepth); });
}

bool transformprojectfixed(const matrix& m, std::span<const float4> points, projectedpoint* out, const projection& view,
                           i32 divisor) {
    const auto bydivisor = [factor = 1 / static_cast<float>(divisor)](float) { return factor; };
    return transformeach(m, points, out, view.near,
                         [=](projectedpoint& point, float4 camera) { project(point, camera, view, bydivisor); });
}

void transformfixedpoints(const matrix& m, std::span<const i32> coordinates, std::span<spriterecord> out,
                          const projection& view) {
    constexpr int fractionbits = 12;
    for (spriterecord& record : out) {
        // The shift rounds down, not toward zero: 4095 gives 0, but -1 gives -1.
        const auto [x, y, z] =
            tovec3(coordinates[0] >> fractionbits, coordinates[1] >> fractionbits, coordinates[2] >> fractionbits);
        // `coordinates` must hold three ints for each record of `out`, the skipped ones included.
        coordinates = coordinates.subspan(3);
        record.z = m.m20 * x + m.m22 * z + m.m21 * y + m.tz;
        // Written as a negation so that a NaN depth is skipped too. A skipped record has its new z
        // but its old screen position, so test z before using the rest.
        if (!(record.z >= view.near)) continue;
        const float w = 1 / record.z;
        record.screeny = (m.m10 * x + m.m12 * z + m.m11 * y + m.ty) * w * view.scaley + view.centrey;
        record.screenx = (m.m02 * z + m.m01 * y + m.m00 * x + m.tx) * w * view.scalex + view.centrex;
    }
}

}  // namespace limner
