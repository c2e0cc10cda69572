/*
 * Paints the visible part of a glyph row by row, several pixels at a time, keeping the target
 * wherever the glyph's byte is 0. The entry point chooses the variant: adjacent bytes are loaded
 * together, spaced ones gathered singly, and the ink is one colour or a palette lookup.
 */
#include "sprites/fonts/glyphloop.h"

#include <algorithm>

#include "sprites/rowloop.h"
#include "util/simd/eachlane.h"

namespace limner::LIMNER_ISA {

namespace {

// As `packedfrom`, for `count` bytes that lie `step` apart.
u64 packedapart(const u8* first, std::ptrdiff_t step, i32 count) {
    // Runs from the last lane to the first, so that lane 0 ends in the low byte: 1, 2, 3 become
    // 0x030201. Lanes past `count` stay 0, which is transparent.
    u64 packed = 0;
    for (i32 lane = count - 1; lane >= 0; --lane) packed = packed << 8 | first[lane * step];
    return packed;
}

// All is taken by value: the compiler must know that writing pixels changes none of it.
template <bool adjacent>
[[gnu::flatten, gnu::noinline]] void drawrows(const drawsurface surface, rect area, const placedglyph glyph,
                                              const placedmask* mask, auto coloursof) {
    const std::ptrdiff_t columnstep = adjacent ? 1 : glyph.columnstep;
    const rect rows = mask ? mask->rowsof(area) : area;
    for (i32 y = rows.top; y < rows.bottom; ++y) {
        const rect run = mask ? mask->runof(rows, y) : rows;
        if (run.empty()) continue;
        // For a turned glyph 3 wide and 2 high, one pixel right of and one below its corner: 2 + 1
        // * 3 - 1 = byte 4.
        const auto first = static_cast<std::ptrdiff_t>(glyph.corner + (run.left - glyph.x) * columnstep +
                                                       (y - glyph.y) * glyph.rowstep);
        paintrow(surface.at(run.left, y), run.width(), [&](pixels target, i32 column) {
            const std::ptrdiff_t index = first + column * columnstep;
            // A run narrower than the lanes gathers only its own bytes, since further steps could
            // leave the glyph.
            const u64 packed = adjacent
                                   ? packedfrom(glyph.bytes, index)
                                   : packedapart(&glyph.bytes[index], columnstep, std::min(run.width(), lanecount));
            return select(widenbytes(packed) == 0, target, coloursof(packed));
        });
    }
}

}  // namespace

void glyphloop(const drawsurface& surface, rect area, const placedglyph& glyph, const glyphink& ink,
               const placedmask* mask) {
    const auto drawwith = [&](auto coloursof) {
        if (glyph.columnstep == 1) return drawrows<true>(surface, area, glyph, mask, coloursof);
        drawrows<false>(surface, area, glyph, mask, coloursof);
    };
    if (ink.colour) return drawwith([colour = *ink.colour](u64) { return broadcast<pixels>(colour); });
    drawwith([palette = ink.palette](u64 packed) {
        // Byte 0 is looked up too, though its colour is then discarded, so the palette needs an
        // entry 0.
        return eachlane([&](int lane) { return palette[packed >> 8 * lane & 0xff]; });
    });
}

}  // namespace limner::LIMNER_ISA
