// A bitmap font: a block of bytes for each character code, where 0 leaves the target alone and any other byte is ink.
// It draws one character at a time, unblended, into its context's target, locked or not. A character without a glyph
// draws nothing.
#pragma once

#include <optional>
#include <span>

#include "context/rendercontext.h"
#include "sprites/fonts/glyphloop.h"
#include "sprites/spanmask.h"
#include "util/memorymanager/memorymanager.h"

namespace limner {

// By character code. The offsets lead from the position of a draw to the glyph's corner.
struct glyphmetrics {
    std::span<const i32> widths, heights, xoffsets, yoffsets;
};

class font : public nativeobject {
public:
    font(rendercontext& context, memorymanager& pool, const glyphmetrics& metrics, std::span<const u32> colours = {});

    // The glyph of the next character code, row after row. An empty one needs no metrics.
    void addglyph(memorymanager& pool, std::span<const u8> bytes);

    // Only the low 16 bits of `ch` count, signed. Without a colour, each byte is drawn as its entry of the palette.
    void draw(i32 ch, i32 x, i32 y, const std::optional<u32>& colour) const;

    // A quarter turn counter-clockwise, with its corner at (x, y): the offsets are not applied.
    void drawrotated(i32 ch, i32 x, i32 y, const std::optional<u32>& colour) const;

    // Without a mask, as `draw`.
    void drawmasked(i32 ch, i32 x, i32 y, const std::optional<u32>& colour, const spanmask* mask, i32 mx, i32 my) const;

private:
    std::optional<std::size_t> findglyph(i32 ch) const;
    placedglyph upright(i32 ch, i32 x, i32 y) const;
    placedglyph rotated(i32 ch, i32 x, i32 y) const;
    void paint(const placedglyph& glyph, const std::optional<u32>& colour, const placedmask* mask = nullptr) const;

    reference<rendercontext> context;
    memoryhandle<u32> palette;
    memoryhandle<i32> glyphwidth, glyphheight, glyphyoffset, glyphxoffset;
    handlearray<u8> glyphs;
    u8 highestbyte = 0;  // of all the glyphs
};

// The peers of Java's two font classes. A mask font has no palette, and is always given a colour.
struct maskfont final : font {
    using font::font;
};

struct palettefont final : font {
    using font::font;
};

}  // namespace limner
