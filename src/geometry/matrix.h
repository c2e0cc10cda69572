// The 3D affine transform. Float sums depend on their order, and pixels depend on those sums: where two routines add
// the same terms differently, both are meant.
#pragma once

#include "bridge/nativeobject.h"
#include "geometry/vec3.h"
#include "util/types.h"

namespace limner {

// x' = m00 x + m01 y + m02 z + tx, and so on. The identity unless said otherwise.
struct matrix {
    float m00 = 1, m01 = 0, m02 = 0, tx = 0;
    float m10 = 0, m11 = 1, m12 = 0, ty = 0;
    float m20 = 0, m21 = 0, m22 = 1, tz = 0;

    // These two sum from the z term back to the x term.
    vec3 rotate(vec3 p) const {
        return {m02 * p.z + m01 * p.y + m00 * p.x, m12 * p.z + m11 * p.y + m10 * p.x,
                m22 * p.z + m21 * p.y + m20 * p.x};
    }
    vec3 transform(vec3 p) const { return rotate(p) + vec3{tx, ty, tz}; }

    // Sums from the x term on.
    vec3 place(vec3 p) const {
        return {dot({m00, m01, m02}, p) + tx, dot({m10, m11, m12}, p) + ty, dot({m20, m21, m22}, p) + tz};
    }

    // The inverse transform, as long as the matrix only turns and moves.
    vec3 untransform(vec3 p) const {
        const vec3 d = p - vec3{tx, ty, tz};
        return {dot({m00, m10, m20}, d), dot({m01, m11, m21}, d), dot({m02, m12, m22}, d)};
    }

    // Each of these happens after what the matrix already does, so a turn takes the translation with it.
    void turnaboutx(i32 angle);
    void turnabouty(i32 angle);
    void turnaboutz(i32 angle);
    void translate(vec3 by);
};

// A matrix that Java owns: the peer of `sa`.
struct matrixpeer : matrix, nativeobject {
    using matrix::operator=;
};

matrix rotationaboutx(i32 angle);
matrix rotationabouty(i32 angle);
matrix rotationaboutz(i32 angle);
matrix translation(vec3 by);

// `a` after `b`.
matrix matrixproduct(const matrix& a, const matrix& b);

// From world to camera space: undoes the camera's turn about y, then about x, then about z.
matrix camerafromangles(vec3 position, i32 ax, i32 ay, i32 az);

// Not finite when the eye is at the target, or looks along `up`.
matrix lookat(vec3 eye, vec3 target, vec3 up);

}  // namespace limner
