// How texels are read. An offset counts texels from the block's first.
#pragma once

#include "sprites/drawing/paint.h"
#include "sprites/rowloop.h"
#include "util/simd/gather.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

struct texelvector {
    pixels colour;
    pixels stored;  // the pixel or the index: 0 is the key
};

struct truecolour {
    const u32* colours;

    texelvector adjacent(u32 offset) const { return lookup(load(colours + offset)); }
    texelvector scattered(pixels offsets) const { return lookup(gather(colours, offsets)); }
    static texelvector lookup(pixels stored) { return {stored, stored}; }
};

struct paletted {
    const u32* palette;
    const u8* indices;

    texelvector adjacent(u32 offset) const { return lookup(bytesfrom({indices + offset, lanecount}, 0)); }
    texelvector scattered(pixels offsets) const { return lookup(gather(indices, offsets)); }
    texelvector lookup(pixels stored) const { return {gather(palette, stored), stored}; }
};

}  // namespace limner::LIMNER_ISA
