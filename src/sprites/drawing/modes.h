// The kernel of each mode, for each sprite class. The tables disagree in their rounding and in what becomes of the
// alpha byte; clients see the difference, so each class keeps its own.
//
// A table ends by calling `paint.all` or `paint.skippingkey` with a blend, and a tint if there is one.
#pragma once

#include <optional>

#include "sprites/drawing/kernels.h"
#include "sprites/drawing/paint.h"
#include "util/colour.h"

namespace limner::LIMNER_ISA {

// Under `mix` the texel weighs as much as the colour's alpha, and the colour the rest of `whole`.
inline std::optional<tint> tintof(spritemode mode, u32 whole, u32 keptbits) {
    const u32 colour = mode.colour, alpha = alphaof(colour);
    if (mode.preblending == preblend::none) return std::nullopt;
    if (mode.preblending == preblend::multiply) return tint{colour & keptbits, 0};
    const auto rest = [&](u32 channel) { return channel * (whole - alpha) >> 8; };
    return tint{argb(alpha, alpha, alpha, alpha) & keptbits,
                argb(rest(alpha), rest(redof(colour)), rest(greenof(colour)), rest(blueof(colour))) & keptbits};
}

// The SIMD classes treat the alpha byte as a fourth channel. The portable ones clear it wherever they multiply.
constexpr u32 allbits = 0xffffffff;
constexpr weighting argbof256 = {256, allbits}, rgbof256 = {256, rgbmask}, rgbof255 = {255, rgbmask};

inline std::optional<tint> simdtint(spritemode mode) {
    return tintof(mode, mode.blending == blend::additive ? 256 : 255, allbits);
}

inline u16 opacity(spritemode mode) { return alphaof(mode.colour); }
inline bool iswhite(spritemode mode) { return (mode.colour & rgbmask) == rgbmask; }

// The one mode in which the colour's alpha lets the target show through.
inline bool fades(spritemode mode) { return mode.blending == blend::alpha && mode.preblending == preblend::multiply; }

// The weight of an opaque texel, when the colour's alpha scales it.
inline u16 scaledopacity(spritemode mode) { return opacity(mode) * 255 >> 8; }

// `asm_sprite_8` and `asm_sprite_24`.
void simdkeyed(spritemode mode, const auto& paint) {
    const std::optional<tint> tinted = simdtint(mode);
    if (fades(mode)) return paint.skippingkey(byconstant{argbof256, opacity(mode)}, tinted);
    switch (mode.blending) {
    case blend::opaque: return paint.all(replace(), tinted);
    case blend::alpha: return paint.skippingkey(replace(), tinted);
    case blend::additive: return paint.skippingkey(add(), tinted);
    }
}

void simd32(spritemode mode, const auto& paint) {
    const std::optional<tint> tinted = simdtint(mode);
    if (fades(mode)) return paint.all(bytexel{argbof256, opacity(mode)}, tinted);
    switch (mode.blending) {
    case blend::opaque: return paint.all(replace(), tinted);
    case blend::alpha: return paint.all(over(), tinted);
    case blend::additive: return paint.all(add(), tinted);
    }
}

void portable24(spritemode mode, const auto& paint) {
    const std::optional<tint> tinted = tintof(mode, 255, rgbmask);
    if (fades(mode) && iswhite(mode)) return paint.skippingkey(byconstant{rgbof255, opacity(mode)});
    if (fades(mode) && opacity(mode) < 255) return paint.skippingkey(byconstant{rgbof255, opacity(mode)}, tinted);
    switch (mode.blending) {
    case blend::opaque: return paint.all(replace(), tinted);
    case blend::alpha: return paint.skippingkey(replace(), tinted);
    case blend::additive: return paint.skippingkey(addwrappingalpha(), tinted);
    }
}

void portable8(spritemode mode, bool transformed, const auto& paint) {
    const byconstant faded = {rgbof255, scaledopacity(mode)};
    if (fades(mode) && iswhite(mode)) return paint.skippingkey(faded);
    if (fades(mode) && !transformed) return paint.skippingkey(faded, tintof(mode, 255, rgbmask));
    portable24(mode, paint);
}

void portable32(spritemode mode, bool scaled, const auto& paint) {
    const std::optional<tint> tinted = tintof(mode, 256, rgbmask);
    if (fades(mode) && iswhite(mode)) return paint.all(bytexel{scaled ? rgbof255 : rgbof256, opacity(mode)});
    if (fades(mode)) return paint.all(bytexel{rgbof256, opacity(mode)}, tinted);
    switch (mode.blending) {
    case blend::opaque: return paint.all(replace(), tinted);
    case blend::alpha: return paint.all(bytexel{rgbof256, 256}, tinted);
    case blend::additive: return paint.skippingkey(addwrappingalpha(), tinted);
    }
}

// Only two modes heed the texels' alpha; the others draw as if the sprite had 24 bits.
void portable32transformed(spritemode mode, const auto& paint) {
    if (mode.blending == blend::alpha && mode.preblending == preblend::none) return paint.all(bytexel{rgbof256, 256});
    if (fades(mode) && iswhite(mode)) return paint.skippingkey(bytexel{rgbof256, opacity(mode)});
    if (fades(mode)) return paint.skippingkey(byconstant{rgbof255, opacity(mode)}, tintof(mode, 255, rgbmask));
    portable24(mode, paint);
}

}  // namespace limner::LIMNER_ISA
