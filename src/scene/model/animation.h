// A model is animated in place, a step at a time. No step allocates, and none looks at the function mask but for the
// normals: it is the mask given to `copywithmask` that keeps a copy's steps away from its master.
#pragma once

#include <span>

#include "scene/model/model.h"

namespace limner {

// Any other value does nothing.
enum class steptype : i32 {
    origin = 0,           // the mean of the vertices + (a, b, c)
    move = 1,             // by (a, b, c)
    turn = 2,             // about the origin: a round x, b round y, c round z
    scale = 3,            // from the origin, in 128ths
    transparency = 5,     // + 8a
    colour = 7,           // hue + a, saturation + b, lightness + c
    moveattachment = 8,   // by (a, b)
    turnattachment = 9,   // by a
    scaleattachment = 10  // by (a, b), in 128ths
};

struct animationstep {
    steptype type;
    i32 a = 0, b = 0, c = 0;
};

enum class turnorder : u8 { zxy, xzy };

// For the groups that `labels` names, once for each time that it does. Normals always turn in the order z, x, y.
void animate(model& mesh, animationstep step, std::span<const i32> labels, turnorder order, bool withnormals);

// The same for those of their vertices and faces that have one of `bits`. A `frame` without data is none.
void animateselected(model& mesh, animationstep step, std::span<const i32> labels, bool withnormals, u32 bits,
                     std::span<const i32> frame);

// For every point, face or attachment.
void animatewhole(model& mesh, animationstep step);

// False, and no change, for a model without vertex groups.
bool resetorigin(model& mesh);

}  // namespace limner
