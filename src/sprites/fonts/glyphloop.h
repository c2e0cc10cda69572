// The one loop that draws glyphs: upright or turned, masked or not, in one colour or through a palette.
#pragma once

#include <optional>
#include <span>

#include "context/rendercontext.h"
#include "sprites/spanmask.h"

namespace limner {

// A glyph as it lies on the target: pixel (x + i, y + j) shows the byte at corner + i * columnstep + j * rowstep.
struct placedglyph {
    std::span<const u8> bytes;
    i64 x = 0, y = 0;
    i32 width = 0, height = 0;
    i64 corner = 0;
    i32 columnstep = 0, rowstep = 0;
};

// The colour, if there is one; else the palette, which has an entry for every byte of the glyph.
struct glyphink {
    std::optional<u32> colour;
    const u32* palette;
};

// `area` is not empty, and lies within the clip and the glyph. The mask may be null.
namespace sse2 {
void glyphloop(const drawsurface& surface, rect area, const placedglyph& glyph, const glyphink& ink,
               const placedmask* mask);
}
namespace avx2 {
void glyphloop(const drawsurface& surface, rect area, const placedglyph& glyph, const glyphink& ink,
               const placedmask* mask);
}

}  // namespace limner
