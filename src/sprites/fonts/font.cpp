/*
 * Keeps a font's glyphs and metrics, and draws them one character at a time. Glyphs are added in
 * order of character code and checked against the metrics, so that a draw can index those without
 * further checks. A draw looks up its glyph, describes it as a start and two steps through its
 * bytes, clips it and hands it to the loop for the instruction set. A character without a glyph
 * becomes a placement of no size, for which nothing is painted.
 */
#include "sprites/fonts/font.h"

#include <algorithm>
#include <array>

#include "util/simd/instructionset.h"

namespace limner {

font::font(rendercontext& context, memorymanager& pool, const glyphmetrics& metrics, std::span<const u32> colours)
    : context(context),
      palette(copyarray(pool, colours)),
      glyphwidth(copyarray(pool, metrics.widths)),
      glyphheight(copyarray(pool, metrics.heights)),
      glyphyoffset(copyarray(pool, metrics.yoffsets)),
      glyphxoffset(copyarray(pool, metrics.xoffsets)) {}

void font::addglyph(memorymanager& pool, std::span<const u8> bytes) {
    // An empty glyph skips the checks but is still stored, since a glyph's place in the list is
    // its character code.
    if (!bytes.empty()) {
        const std::size_t code = glyphs.size();
        requireargument(code < std::min({handlecount(glyphwidth), handlecount(glyphheight), handlecount(glyphxoffset),
                                         handlecount(glyphyoffset)}),
                        "An array of metrics is null, or has no entry for a glyph");
        // In 64 bits, and with a negative width taken as 0: otherwise -3 by -4 would ask for 12
        // bytes.
        requireargument(i64{std::max(glyphwidth[code], 0)} * glyphheight[code] <= std::ssize(bytes),
                        "A glyph has fewer bytes than its width times its height");
        highestbyte = std::max(highestbyte, std::ranges::max(bytes));
    }
    glyphs.push_back(copyarray(pool, bytes));
}

void font::draw(i32 ch, i32 x, i32 y, const std::optional<u32>& colour) const { paint(upright(ch, x, y), colour); }

void font::drawrotated(i32 ch, i32 x, i32 y, const std::optional<u32>& colour) const {
    paint(rotated(ch, x, y), colour);
}

void font::drawmasked(i32 ch, i32 x, i32 y, const std::optional<u32>& colour, const spanmask* mask, i32 mx,
                      i32 my) const {
    if (!mask) return draw(ch, x, y, colour);
    const placedmask placed(*mask, mx, my);
    paint(upright(ch, x, y), colour, &placed);
}

std::optional<std::size_t> font::findglyph(i32 ch) const {
    // The cut to 16 bits wraps: 65601 finds glyph 65.
    const auto code = static_cast<std::size_t>(static_cast<i16>(ch));  // a negative one is beyond every font
    if (code >= glyphs.size()) return {};
    requirelive(glyphs[code]);  // the rest of the font is in the same pool
    if (handlecount(glyphs[code]) == 0) return {};
    return code;
}

placedglyph font::upright(i32 ch, i32 x, i32 y) const {
    const std::optional<std::size_t> code = findglyph(ch);
    if (!code) return {};
    const i32 w = glyphwidth[*code];
    return {.bytes = glyphs[*code].elements(),
            .x = i64{x} + glyphxoffset[*code],
            .y = i64{y} + glyphyoffset[*code],
            .width = w,
            .height = glyphheight[*code],
            .corner = 0,
            .columnstep = 1,
            .rowstep = w};
}

placedglyph font::rotated(i32 ch, i32 x, i32 y) const {
    const std::optional<std::size_t> code = findglyph(ch);
    if (!code) return {};
    const i32 w = glyphwidth[*code];
    // The glyph's top right byte comes first; a step to the right goes down a row of the glyph,
    // and a step down goes back one byte. For a glyph 3 wide and 2 high, the first row shows bytes
    // 2 and 5, the next 1 and 4.
    return {.bytes = glyphs[*code].elements(),
            .x = x,
            .y = y,
            .width = glyphheight[*code],
            .height = w,
            .corner = i64{w} - 1,
            .columnstep = w,
            .rowstep = -1};
}

void font::paint(const placedglyph& glyph, const std::optional<u32>& colour, const placedmask* mask) const {
    const drawsurface surface = context->surface();
    const rect visible = surface.clip.cut(glyph.x, glyph.y, glyph.width, glyph.height);
    if (visible.empty()) return;

    const auto drawwith = [&](const glyphink& ink) {
        bestof(sse2::glyphloop, avx2::glyphloop)(surface, visible, glyph, ink, mask);
    };
    // Built from the colour's value, not copied whole: a copy would wait for the caller's stores to reach the cache.
    if (colour) return drawwith({*colour, nullptr});

    // Entries that the client left out are 0.
    const u32* colours = handledata(palette);
    std::array<u32, 256> padded;
    // The loop looks up each byte as it is, so the table must reach the highest one. With 150
    // entries and a highest byte of 200, the other 106 become 0. An empty palette always comes
    // here, as the highest byte is at least 0.
    if (handlecount(palette) <= highestbyte) {
        std::fill(std::ranges::copy(palette.elements(), padded.begin()).out, padded.end(), 0);
        colours = padded.data();
    }
    drawwith({std::nullopt, colours});
}

}  // namespace limner
