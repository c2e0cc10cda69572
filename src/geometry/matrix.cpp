/*
 * Builds affine transforms and turns them in place. An in-place turn mixes two whole rows,
 * translation included, which makes it act after what the matrix already does; the `rotationabout`
 * functions give the same turn on its own. Both ways to make a camera work out three axes and
 * leave the translation to `camera`.
 */
#include "geometry/matrix.h"

#include <cmath>

#include "geometry/tables.h"

namespace limner {
namespace {

// Turns one column of two rows, from `a` toward `b`.
void turnpair(float& a, float& b, turn by) {
    // `a` is overwritten first, and the sum for `b` still needs its old value.
    const float olda = a;
    a = by.cos * olda - by.sin * b;
    b = by.sin * olda + by.cos * b;
}

// Squares and adds in double for precision. A zero vector gives NaN, which is how `lookat` fails
// for an eye at its target.
vec3 normalised(vec3 v) {
    const double x = v.x, y = v.y, z = v.z;
    return v * static_cast<float>(1 / std::sqrt(x * x + y * y + z * z));
}

// The camera at `position` whose axes, in world space, are these three.
matrix camera(vec3 position, vec3 x, vec3 y, vec3 z) {
    // The translation moves `position` itself to 0. With the eye at z = 100 and an unturned
    // camera, tz is -100 and a point at z = 150 gets depth 50. The axes must be perpendicular and
    // of unit length.
    return {x.x, x.y, x.z, -dot(x, position),  //
            y.x, y.y, y.z, -dot(y, position),  //
            z.x, z.y, z.z, -dot(z, position)};
}

}  // namespace

void matrix::turnaboutx(i32 angle) {
    const turn by(angle);
    turnpair(m10, m20, by), turnpair(m11, m21, by), turnpair(m12, m22, by), turnpair(ty, tz, by);
}

void matrix::turnabouty(i32 angle) {
    const turn by(angle);
    // The z row comes first here, unlike the x row in `turnaboutz`. This gives the signs of
    // `rotationabouty`: sin in m02, -sin in m20.
    turnpair(m20, m00, by), turnpair(m21, m01, by), turnpair(m22, m02, by), turnpair(tz, tx, by);
}

void matrix::turnaboutz(i32 angle) {
    const turn by(angle);
    turnpair(m00, m10, by), turnpair(m01, m11, by), turnpair(m02, m12, by), turnpair(tx, ty, by);
}

void matrix::translate(vec3 by) {
    tx += by.x;
    ty += by.y;
    tz += by.z;
}

matrix rotationaboutx(i32 angle) {
    const auto [sin, cos] = turn(angle);
    return {.m11 = cos, .m12 = -sin, .m21 = sin, .m22 = cos};
}

matrix rotationabouty(i32 angle) {
    const auto [sin, cos] = turn(angle);
    return {.m00 = cos, .m02 = sin, .m20 = -sin, .m22 = cos};
}

matrix rotationaboutz(i32 angle) {
    const auto [sin, cos] = turn(angle);
    return {.m00 = cos, .m01 = -sin, .m10 = sin, .m11 = cos};
}

matrix translation(vec3 by) { return {.tx = by.x, .ty = by.y, .tz = by.z}; }

matrix matrixproduct(const matrix& a, const matrix& b) {
    const vec3 x{a.m00, a.m01, a.m02}, y{a.m10, a.m11, a.m12}, z{a.m20, a.m21, a.m22};
    const vec3 b0{b.m00, b.m10, b.m20}, b1{b.m01, b.m11, b.m21}, b2{b.m02, b.m12, b.m22}, bt{b.tx, b.ty, b.tz};
    return {dot(x, b0), dot(x, b1), dot(x, b2), dot(x, bt) + a.tx,  //
            dot(y, b0), dot(y, b1), dot(y, b2), dot(y, bt) + a.ty,  //
            dot(z, b0), dot(z, b1), dot(z, b2), dot(z, bt) + a.tz};
}

matrix camerafromangles(vec3 position, i32 ax, i32 ay, i32 az) {
    const turn x(ax), y(ay), z(az);
    return camera(position,  //
                  {z.cos * y.cos + z.sin * y.sin * x.sin, z.sin * x.cos, z.sin * x.sin * y.cos - z.cos * y.sin},
                  {z.cos * y.sin * x.sin - z.sin * y.cos, z.cos * x.cos, z.sin * y.sin + z.cos * y.cos * x.sin},
                  {y.sin * x.cos, -x.sin, y.cos * x.cos});
}

// `up` need not be perpendicular to the view: it just fixes x, and y is then made anew from z and
// x. Swapping the operands of either cross product would mirror the image.
matrix lookat(vec3 eye, vec3 target, vec3 up) {
    const vec3 x = normalised(cross(up, target - eye));
    const vec3 z = normalised(target - eye);
    return camera(eye, x, cross(z, x), z);
}

}  // namespace limner
