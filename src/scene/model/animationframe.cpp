/*
 * Turns the client's fixed-point frame into matrices that work in the model's own space. The
 * constructor unpacks axes, shift and pivot once; `about` then wraps a change given in frame
 * coordinates so that it takes and gives model coordinates.
 */
#include "scene/model/animationframe.h"

#include "geometry/tables.h"

namespace limner {
namespace {

constexpr std::size_t axisvalues = 9;

vec3 fromfixed(i32 x, i32 y, i32 z) { return tovec3(x, y, z) * (1.0f / 32768); }

matrix fromrows(vec3 x, vec3 y, vec3 z) { return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0}; }

matrix transposed(const matrix& m) {
    return fromrows({m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21}, {m.m02, m.m12, m.m22});
}

void requirevalues(std::span<const i32> values, std::size_t count) {
    requireargument(values.size() >= count, "The frame is too short");
}

}  // namespace

matrix frameaxes(std::span<const i32> values) {
    requirevalues(values, axisvalues);
    const auto row = [&](std::size_t first) { return fromfixed(values[first], values[first + 1], values[first + 2]); };
    return fromrows(row(0), row(3), row(6));
}

animationframe::animationframe(std::span<const i32> values) : axes(frameaxes(values)) {
    // The axes are already read by now, under their own check for nine values; this one covers the
    // five that follow.
    requirevalues(values, valuecount);
    const std::span<const i32> rest = values.subspan(axisvalues);
    shift = fromfixed(rest[0], rest[1], rest[2]);
    pivot = fromfixed(rest[3], rest[4], 0);
}

matrix animationframe::about(vec3 origin, const matrix& change) const {
    // The transpose takes a point into the frame, which undoes the axes only while they are
    // orthonormal.
    matrix whole = matrixproduct(axes, matrixproduct(change, transposed(axes)));
    whole.translate(axes.place(origin + change.place(pivot - origin)) + shift);
    return whole;
}

matrix frameturn(i32 aboutx, i32 abouty, i32 aboutz) {
    // Three turns multiplied out: with only z, the first row is (cos z, -sin z, 0).
    const turn x(aboutx), y(abouty), z(aboutz);
    return fromrows({z.cos * y.cos + z.sin * x.sin * y.sin, z.cos * x.sin * y.sin - z.sin * y.cos, x.cos * y.sin},
                    {z.sin * x.cos, z.cos * x.cos, -x.sin},
                    {z.sin * x.sin * y.cos - z.cos * y.sin, z.sin * y.sin + z.cos * x.sin * y.cos, x.cos * y.cos});
}

}  // namespace limner
