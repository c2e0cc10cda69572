// A sprite of any of the six classes, beside a copy of its texels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sprites/palettesprite.h"
#include "sprites/pixelmodel.h"
#include "sprites/truecoloursprite.h"
#include "support/random.h"
#include "support/stage.h"

namespace limner {

using pixelmodel::spritekind;

constexpr spritekind plain8 = {8, false}, plain24 = {24, false}, plain32 = {32, false};
constexpr spritekind simd8 = {8, true}, simd24 = {24, true}, simd32 = {32, true};
constexpr spritekind spritekinds[] = {plain8, plain24, plain32, simd8, simd24, simd32};

constexpr spritemode copying = {preblend::none, 0, blend::opaque};

inline std::string nameof(spritekind kind) {
    return (kind.simd ? "asm_sprite_" : "sprite_") + std::to_string(kind.bits);
}

class testsprite {
public:
    // At most 255 colours for 8 bits. The colour 0 is the key; as an index, it shows `keycolour`.
    testsprite(stage& on, spritekind kind, i32 width, const std::vector<u32>& colours, u32 keycolour = 0) {
        // The colours run row by row, so the width must be above 0 and divide their number: 6
        // colours at width 3 make 2 rows.
        const auto height = static_cast<i32>(colours.size() / width);
        // The key is told by the given colour, so an 8-bit texel stays marked as key even though
        // it carries `keycolour`, whatever that is.
        for (const u32 colour : colours)
            texels.push_back({kind.bits == 8 && colour == 0 ? keycolour : colour, colour == 0});
        if (kind.bits == 8) {
            std::vector<u32> palette = {keycolour};
            std::vector<u8> indices;
            for (const u32 colour : colours) {
                // The size is read before the colour is added, and slot 0 is already taken by the
                // key. Colours 0, A, A give indices 0, 1, 2: a repeated colour gets an entry of
                // its own, so the limit of 255 counts texels other than the key.
                indices.push_back(colour == 0 ? 0 : palette.size());
                if (colour != 0) palette.push_back(colour);
            }
            made = make<sprite_8, sprite_8, asm_sprite_8>(on, kind, palette, indices, 0, width, width, height);
            return;
        }
        // Both branches give a pointer to the shared base, as the conditional needs one type and
        // `copyfromarray` is called before the pointer becomes a plain sprite.
        auto blank = kind.bits == 24 ? make<truecoloursprite, sprite_24, asm_sprite_24>(on, kind, width, height)
                                     : make<truecoloursprite, sprite_32, asm_sprite_32>(on, kind, width, height);
        blank->copyfromarray(0, 0, width, height, colours, 0, width);
        made = std::move(blank);
    }

    sprite* operator->() const { return made.get(); }
    sprite& operator*() const { return *made; }

    // Only the whole index is checked, by `at`: a column past the row's end reads from the next
    // row.
    pixelmodel::texel at(i64 column, i64 row) const { return texels.at(row * made->width + column); }

private:
    template <class base, class portable, class simd>
    static std::unique_ptr<base> make(stage& on, spritekind kind, const auto&... arguments) {
        if (kind.simd) return std::make_unique<simd>(on.context, on.pool, arguments...);
        return std::make_unique<portable>(on.context, on.pool, arguments...);
    }

    std::unique_ptr<sprite> made;
    std::vector<pixelmodel::texel> texels;
};

// Often the key, white, clear or opaque.
inline u32 randomcolour(randomsource& random) {
    if (random.onein(6)) return 0;
    // One in four gets white colour bits but keeps its random alpha until the next line.
    const u32 colour = random.bits() | (random.onein(4) ? 0x00ffffff : 0);
    return random.onein(4) ? colour | 0xff000000 : random.onein(6) ? colour & 0x00ffffff : colour;
}

// At most 28 by 9 texels, which is 252, so that even a sprite without a key texel stays within the
// 255 palette entries of 8 bits.
inline testsprite randomsprite(stage& on, spritekind kind, randomsource& random) {
    const i32 width = random.between(1, 28);
    std::vector<u32> colours(width * random.between(1, 9));
    for (u32& colour : colours) colour = randomcolour(random);
    return {on, kind, width, colours, random.bits()};
}

}  // namespace limner
