// One colour in one blend mode: what every shape but the byte image is drawn with.
#pragma once

#include <span>

#include "context/rendercontext.h"
#include "sprites/blending.h"
#include "util/colour.h"
#include "util/rect.h"
#include "util/simd/instructionset.h"

namespace limner {

struct brushloops {
    void (*fill)(const rowview<u32>& block, u32 colour);
    void (*plot)(std::span<u32* const> scattered, u32 colour);
};

// By blend mode.
namespace sse2 {
extern const brushloops loopsofmode[3];
}
namespace avx2 {
extern const brushloops loopsofmode[3];
}

class brush {
public:
    // Raises IllegalArgumentException for a mode that is no `blend`.
    brush(u32 colour, blend mode) : colour(colour) {
        if (!isvalid(mode)) fail<IllegalArgumentException>();
        if (mode == blend::alpha && alphaof(colour) == 255) mode = blend::opaque;
        loops = &bestof(sse2::loopsofmode, avx2::loopsofmode)[static_cast<i32>(mode)];
    }

    // `area` lies within the clip, or is empty.
    void fill(const drawsurface& surface, rect area) const {
        if (!area.empty()) loops->fill(surface.rows(area), colour);
    }

    void plot(std::span<u32* const> scattered) const { loops->plot(scattered, colour); }

private:
    u32 colour;
    const brushloops* loops;
};

}  // namespace limner
