// Where an upright sprite lands: which pixels of the clip it covers, and with which texels.
// Whatever the arguments and trims, an `area` lies inside the clip and all its texels inside the block.
#pragma once

#include <array>

#include "util/rect.h"
#include "util/types.h"

namespace limner {

struct spriteshape {
    const i32 width, height;  // of the stored block; never negative

    // Any ints. A negative trim puts that much of the block outside the logical box.
    i32 trimleft = 0, trimtop = 0, trimright = 0, trimbottom = 0;

    std::array<i32, 4> trims() const { return {trimleft, trimtop, trimright, trimbottom}; }
    void settrims(i32 left, i32 top, i32 right, i32 bottom) {
        trimleft = left;
        trimtop = top;
        trimright = right;
        trimbottom = bottom;
    }

    i64 fullwidth() const { return i64{trimleft} + width + trimright; }
    i64 fullheight() const { return i64{trimtop} + height + trimbottom; }
    i64 texelcount() const { return i64{width} * height; }
};

struct blockplacement {
    rect area;
    i32 column = 0, row = 0;  // of the texel at the area's corner
};

blockplacement placeblock(const spriteshape& shape, const rect& clip, i64 x, i64 y);

constexpr int scaledfractionbits = 16;

// In texels, as 16.16. A pixel shows the texel at its top left corner.
struct scaledplacement {
    rect area;
    u32 ustart = 0, vstart = 0;
    u32 du = 0, dv = 0;
};

// `w` and `h` are positive.
scaledplacement placescaled(const spriteshape& shape, const rect& clip, i32 x, i32 y, i32 w, i32 h);

// Along one axis, the tiles whose blocks reach into the clip, and how many of them can cover one pixel.
struct tilerange {
    i64 first = 0, end = 0;
    i64 layers = 0;
};

struct tileplacement {
    tilerange columns, rows;
};

tileplacement placetiles(const spriteshape& shape, const rect& clip, i32 x, i32 y, i32 w, i32 h);

}  // namespace limner
