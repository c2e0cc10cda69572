// A plain model of the triangle fills, written apart from the library: one pixel and one channel at a time,
// in ordinary integers, with no lanes and no templates.
#pragma once

#include "raster/trianglestate.h"

namespace limner::model {

enum class source { flat, gouraud, gouraudexact, wrap, clamp, axis, scaled, blend3clamped, blend3scaled };

// What a fill does besides reading its source. A texel is modulated unless `add` or `sub` says otherwise.
enum option : unsigned { add = 1, sub = 2, key = 4, constant = 8, texalpha = 16, light = 32, fog = 64 };

struct recipe {
    source from;
    unsigned options = 0;
};

// The clip rectangle: its top-left pixel, its size and the pixels from one row to the next.
struct window {
    u32* pixels;
    int width, height, stride;
};

void draw(const recipe& how, const trianglestate& state, const window& clip);

}  // namespace limner::model
