// The way into the sprites' pixel loops. Each loop is composed, at compile time, of
//  - a walk (walks.h): which texel meets which pixel, for a placement;
//  - a format (formats.h): how texels are read;
//  - a kernel (kernels.h): what a texel does to its pixel, which modes.h picks.
#pragma once

#include "context/rendercontext.h"
#include "sprites/blending.h"
#include "sprites/drawing/affine.h"
#include "sprites/drawing/placement.h"
#include "sprites/spanmask.h"
#include "util/simd/instructionset.h"

namespace limner {

// The modes may be any ints until a draw has checked them.
struct spritemode {
    preblend preblending;
    u32 colour;
    blend blending;
};

// The tables of modes.h.
enum class arithmetic { portable_8, portable_24, portable_32, simd_8, simd_24, simd_32 };

// A sprite's texels, until the next callback.
struct texelblock {
    const u32* colours;           // the texels, or their palette
    const u8* indices = nullptr;  // the texels, when they have a palette
    i32 stride;
    u32 count;  // from the first texel to the end of the last row
};

struct paintjob {
    drawsurface target;
    texelblock texels;
    arithmetic pixelarithmetic;
    spritemode mode;  // valid
    const placedmask* mask = nullptr;
};

namespace sse2 {
template <class placement>
void paint(const paintjob& job, const placement& where);
}

namespace avx2 {
template <class placement>
void paint(const paintjob& job, const placement& where);
}

// `placement` is `blockplacement`, `scaledplacement` or `affinestate`.
template <class placement>
void paint(const paintjob& job, const placement& where) {
    bestof(sse2::paint<placement>, avx2::paint<placement>)(job, where);
}

}  // namespace limner
