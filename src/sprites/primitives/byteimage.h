// The loops of the two-colour byte image.
#pragma once

#include "sprites/primitives/primitives.h"

namespace limner {

// Along one axis, 16.16: where in the image the first visible pixel lies, and the step to the next.
struct imagewalk {
    i64 first, step;
};

// `mode` is valid.
namespace sse2 {
void byteimageloop(rowview<u32> block, const byteimage& image, imagewalk u, imagewalk v, blend mode);
}
namespace avx2 {
void byteimageloop(rowview<u32> block, const byteimage& image, imagewalk u, imagewalk v, blend mode);
}

}  // namespace limner
