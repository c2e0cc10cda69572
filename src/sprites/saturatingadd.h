// The additive blend that the portable sprites and the primitives share.
#pragma once

#include "util/colour.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

// Red, green and blue stop at 255, but the alpha byte wraps.
inline pixels saturatingadd(pixels target, pixels source) {
    return as<pixels>(addsaturated(as<bytes>(target), as<bytes>(source & rgbmask))) + (source & ~rgbmask);
}

}  // namespace limner::LIMNER_ISA
