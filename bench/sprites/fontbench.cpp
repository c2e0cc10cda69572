/*
 * Times a font that holds a single square glyph, drawn upright, through a mask or rotated, in one
 * colour or through a palette. Each variant is set against the sprite work nearest to it, of the
 * same size.
 */
#include "sprites/fonts/font.h"
#include "sprites/scatter.h"

namespace limner {

namespace {

constexpr i32 side = smallsquare;

enum class placing { upright, rotated, masked };

preparation glyphs(placing how, std::optional<u32> colour) {
    return [=](stage& screen) {
        // One entry for each metric, as the font has one glyph, number 0.
        const std::vector<i32> size{side}, offset{0};
        // A square of 16 x 16 random pixels serves as the palette: 256 entries, one for each value
        // a byte can take.
        const auto one = std::make_shared<font>(screen.context, screen.pool, glyphmetrics{size, size, offset, offset},
                                                randompixels(16));
        one->addglyph(screen.pool, keyedbytes(side));
        // The closure shares the font and the mask, which keeps both alive for as long as the
        // work.
        return scatter(screen, side, side * side, [=, mask = squaremask(screen, side)](i32 x, i32 y) {
            if (how == placing::rotated) return one->drawrotated(0, x, y, colour);
            one->drawmasked(0, x, y, colour, how == placing::masked ? mask.get() : nullptr, x, y);
        });
    };
}

}  // namespace

void addglyphs(suite& all) {
    for (const std::optional<u32> colour : {std::optional<u32>(0xffffffff), std::optional<u32>()}) {
        const std::string name = colour ? "glyph in one colour" : "glyph through a palette";
        all.variants.push_back({name, glyphs(placing::upright, colour), sized(keyedsprite, side)});
        all.variants.push_back({name + ", masked", glyphs(placing::masked, colour), sized(keyedsprite, side)});
        all.variants.push_back({name + ", rotated", glyphs(placing::rotated, colour), sized(turnedsprite, side)});
    }
}

}  // namespace limner
