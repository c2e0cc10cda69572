// What one texel does to one pixel, a byte at a time, for every class, operation and mode.
#pragma once

#include <algorithm>

#include "sprites/drawing/paint.h"

namespace limner::pixelmodel {

struct spritekind {
    int bits;
    bool simd;
};

enum class operation { block, scaled, transformed };

// A texel with `key` set leaves the target alone, except in the branches that return before
// testing it, such as the opaque ones.
struct texel {
    u32 colour;
    bool key;
};

// The results are joined with `|` and no mask, so `formula` must stay within 0 to 255 or it spills
// into the next byte.
u32 eachbyte(int count, u32 a, u32 b, auto formula) {
    u32 result = 0;
    for (int shift = 0; shift < 8 * count; shift += 8) result |= formula(a >> shift & 255, b >> shift & 255) << shift;
    return result;
}

// The formulas on the lowest `count` bytes; the rest come out 0.
struct formulas {
    int count;

    // `whole` is what the two weights of a mix add up to, while the divisor stays 256. A source of
    // 0 mixed with 255 at alpha 0 gives 255 * 256 / 256 = 255 out of 256, but 254 out of 255.
    u32 preblended(u32 source, spritemode mode, u32 whole) const {
        const u32 ca = mode.colour >> 24;
        if (mode.preblending == preblend::none) return source;
        return eachbyte(count, source, mode.colour, [&](u32 s, u32 c) {
            return mode.preblending == preblend::multiply ? s * c / 256 : s * ca / 256 + c * (whole - ca) / 256;
        });
    }

    u32 lerp(u32 target, u32 source, u32 weight, u32 whole) const {
        return eachbyte(count, target, source, [&](u32 d, u32 s) { return (s * weight + d * (whole - weight)) / 256; });
    }

    u32 sum(u32 target, u32 source) const {
        return eachbyte(count, target, source, [](u32 d, u32 s) { return std::min(d + s, 255u); });
    }
};

inline u32 simdpixel(int bits, spritemode mode, texel s, u32 d) {
    constexpr formulas argb{4};
    const u32 tinted = argb.preblended(s.colour, mode, mode.blending == blend::additive ? 256 : 255);
    const bool multiplied = mode.preblending == preblend::multiply;
    // Opaque comes before the key test, so a key texel is tinted and written as well.
    if (mode.blending == blend::opaque) return tinted;
    if (bits != 32 && s.key) return d;
    if (mode.blending == blend::additive) return argb.sum(d, tinted);
    // The weight is the texel's own alpha, unless multiplying has already reduced it: 0x80 by 0x80
    // weighs 0x40.
    if (bits == 32) return argb.lerp(d, tinted, (multiplied ? tinted : s.colour) >> 24, 256);
    return multiplied ? argb.lerp(d, tinted, mode.colour >> 24, 256) : tinted;
}

inline u32 portablepixel(int bits, operation op, spritemode mode, texel s, u32 d) {
    constexpr formulas rgb{3};
    // The shift drops the colour's alpha, so white is judged by red, green and blue alone.
    const bool upright = op != operation::transformed, white = mode.colour << 8 == 0xffffff00;
    const bool multiplied = mode.preblending == preblend::multiply;
    const u32 ca = mode.colour >> 24, sa = s.colour >> 24;
    const u32 tinted = rgb.preblended(s.colour, mode, bits == 32 && upright ? 256 : 255);

    if (mode.blending == blend::opaque) return tinted;
    // The shift by 24 discards the carry, so alpha wraps where the other bytes stop at 255: 0xff +
    // 0x02 leaves 0x01.
    if (mode.blending == blend::additive) return s.key ? d : rgb.sum(d, tinted) | ((d >> 24) + (tinted >> 24)) << 24;
    if (bits == 32 && (upright || mode.preblending == preblend::none)) {
        if (!multiplied) return rgb.lerp(d, tinted, sa, 256);
        return rgb.lerp(d, white ? s.colour : tinted, sa * ca / 256, white && op == operation::scaled ? 255 : 256);
    }
    if (s.key) return d;
    if (!multiplied) return tinted;
    if (bits == 32) return white ? rgb.lerp(d, s.colour, sa * ca / 256, 256) : rgb.lerp(d, tinted, ca, 255);
    // At alpha 255 the weight for 8 bits is 255 * 255 / 256 = 254, one less than for 24 bits.
    if (white) return rgb.lerp(d, s.colour, bits == 8 ? ca * 255 / 256 : ca, 255);
    if (bits == 8 && upright) return rgb.lerp(d, tinted, ca * 255 / 256, 255);
    return ca == 255 ? tinted : rgb.lerp(d, tinted, ca, 255);
}

inline u32 pixel(spritekind kind, operation op, spritemode mode, texel s, u32 d) {
    return kind.simd ? simdpixel(kind.bits, mode, s, d) : portablepixel(kind.bits, op, mode, s, d);
}

}  // namespace limner::pixelmodel
