// One vector of pixels on its way through a span. Its first pixel lies a multiple of `lanecount` from the row's first,
// so the row's pairs and its groups of four are those of the vector.
#pragma once

#include "util/simd/pairs.h"

namespace limner::LIMNER_ISA {

struct fragment {
    pixels target;  // what is there now

    // From the planes.
    pairs colour;       // 8.8
    words coordinates;  // u and v of each pixel
    shorts weights;     // in each quad: of textures 0, 1 and 2 and nothing for its first pair, then for its second

    // From the stages.
    pixels texels;
    pairs value;   // may pass 255 until it is packed
    pixels holes;  // all ones where the target is to stay
};

}  // namespace limner::LIMNER_ISA
