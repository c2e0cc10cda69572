#include "sprites/fonts/glyphloop.h"

#include <algorithm>

#include "sprites/rowloop.h"

namespace limner::LIMNER_ISA {

namespace {

// `count` bytes that lie `step` apart, one to a lane.
pixels bytesapart(const u8* first, std::ptrdiff_t step, i32 count) {
    u64 packed = 0;
    for (i32 lane = count - 1; lane >= 0; --lane) packed = packed << 8 | first[lane * step];
    return widenbytes(packed);
}

// Zeros for the indices that are beyond the palette, which is not empty.
pixels lookup(std::span<const u32> palette, pixels indices) {
    const auto within = as<pixels>(as<ints>(indices) < static_cast<i32>(palette.size()));
    return gather(palette.data(), indices & within) & within;
}

void drawrows(const drawsurface& surface, rect area, const placedglyph& glyph, auto colourof) {
    const rowview<u32> block = surface.rows(area);
    const std::span<const u8> source = glyph.bytes;
    const std::ptrdiff_t columnstep = glyph.columnstep, rowstep = glyph.rowstep;
    const auto first =
        static_cast<std::ptrdiff_t>(glyph.corner + (area.left - glyph.x) * columnstep + (area.top - glyph.y) * rowstep);

    const auto drawwith = [&](auto bytesat) {
        for (i32 y = 0; y < block.height; ++y) {
            paintrow(block.row(y), block.width, [&](pixels target, i32 column) {
                const pixels values = bytesat(first + y * rowstep, column);
                return select(values == 0, target, colourof(values));
            });
        }
    };
    if (columnstep == 1) {
        drawwith([&](std::ptrdiff_t row, i32 column) { return bytesfrom(source, row + column); });
    } else {
        const i32 count = std::min(block.width, lanecount);
        drawwith([&](std::ptrdiff_t row, i32 column) {
            return bytesapart(&source[row + column * columnstep], columnstep, count);
        });
    }
}

}  // namespace

void glyphloop(const drawsurface& surface, rect area, const placedglyph& glyph, const glyphink& ink) {
    if (ink.colour || ink.palette.empty()) {
        drawrows(surface, area, glyph, [colour = broadcast<pixels>(ink.colour.value_or(0))](pixels) { return colour; });
    } else {
        drawrows(surface, area, glyph, [palette = ink.palette](pixels indices) { return lookup(palette, indices); });
    }
}

}  // namespace limner::LIMNER_ISA
