// A coordinate frame that an animation step works in. The client gives it as ints with 15 bits of fraction: the nine
// elements of its axes by rows, its translation, and the x and y of its pivot.
#pragma once

#include <cstddef>
#include <span>

#include "geometry/matrix.h"

namespace limner {

// All that a move needs; no translation. Raises IllegalArgumentException for fewer than nine values.
matrix frameaxes(std::span<const i32> values);

class animationframe {
public:
    static constexpr std::size_t valuecount = 14;

    // Raises IllegalArgumentException for too few values.
    explicit animationframe(std::span<const i32> values);

    // An origin in the model's space, as the frame sees it.
    vec3 takein(vec3 origin) const { return axes.untransform(origin) + pivot; }

    // What a turn or a scale about an origin, both in the frame, does in the model's space.
    matrix about(vec3 origin, const matrix& change) const;

private:
    matrix axes;
    vec3 shift, pivot;
};

// About z, x and y in that order. About z it runs the other way from a step without a frame, and clients rely on that.
matrix frameturn(i32 aboutx, i32 abouty, i32 aboutz);

}  // namespace limner
