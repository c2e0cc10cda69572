// What a texel does to its pixel: a tint, then a blend, then perhaps the key.
// Weights are in 256ths, and every formula treats the four bytes of a pixel alike unless it says otherwise.
#pragma once

#include "sprites/drawing/formats.h"
#include "sprites/saturatingadd.h"
#include "util/colour.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

// The bytes of pixels, each in a word of its own, so that they can be multiplied.
struct channels {
    words bluered, greenalpha;

    static channels of(pixels packed) { return {as<words>(packed) & 0xff, as<words>(packed) >> 8}; }

    // Divides by 256.
    pixels highbytes() const { return as<pixels>((bluered >> 8) | (greenalpha & 0xff00)); }

    channels operator+(channels other) const { return {bluered + other.bluered, greenalpha + other.greenalpha}; }
    channels operator-(channels other) const { return {bluered - other.bluered, greenalpha - other.greenalpha}; }
    channels operator*(channels other) const { return {bluered * other.bluered, greenalpha * other.greenalpha}; }
    channels operator*(words weight) const { return {bluered * weight, greenalpha * weight}; }
};

// Each pixel's alpha, as a weight for its channels.
inline words alphaweight(pixels packed) { return repeathighword(channels::of(packed).greenalpha); }

struct untinted {
    pixels operator()(pixels source) const { return source; }
};

// Each byte is scaled by that of `factors`, and has that of `addends` added. No sum exceeds a byte.
struct tint {
    u32 factors, addends;

    pixels operator()(pixels source) const {
        return (channels::of(source) * channels::of(broadcast<pixels>(factors))).highbytes() + addends;
    }
};

// A blend takes the tinted texel, the target, and the texel as it was.

struct replace {
    pixels operator()(pixels source, pixels, pixels) const { return source; }
};

struct add {
    pixels operator()(pixels source, pixels target, pixels) const {
        return as<pixels>(addsaturated(as<bytes>(target), as<bytes>(source)));
    }
};

struct addwrappingalpha {
    pixels operator()(pixels source, pixels target, pixels) const { return saturatingadd(target, source); }
};

// The target keeps `whole` less the source's weight; with 256, even an opaque source lets 1/256 of it through.
struct weighting {
    u16 whole;
    u32 keptbits;

    pixels operator()(pixels source, pixels target, words weight) const {
        return (channels::of(source) * weight + channels::of(target) * (whole - weight)).highbytes() & keptbits;
    }
};

struct byconstant {
    weighting weigh;
    u16 weight;

    pixels operator()(pixels source, pixels target, pixels) const {
        return weigh(source, target, broadcast<words>(weight));
    }
};

// By `share` of the texel's alpha.
struct bytexel {
    weighting weigh;
    u16 share;

    pixels operator()(pixels source, pixels target, pixels texel) const {
        return weigh(source, target, (alphaweight(texel) * share) >> 8);
    }
};

// The commonest `bytexel`, all of the alpha out of 256 on all four bytes, in half the products: the target moves
// toward the source. The difference wraps, and the sum wraps back.
struct over {
    pixels operator()(pixels source, pixels target, pixels texel) const {
        const pixels change = ((channels::of(source) - channels::of(target)) * alphaweight(texel)).highbytes();
        return as<pixels>(as<bytes>(target) + as<bytes>(change));
    }
};

enum class key { drawn, skipped };

template <key keying, class tinting, class blending>
struct kernel {
    tinting tinted;
    blending blended;

    pixels operator()(texelvector texel, pixels target) const {
        const pixels result = blended(tinted(texel.colour), target, texel.colour);
        return keying == key::skipped ? select(texel.stored == 0, target, result) : result;
    }
};

}  // namespace limner::LIMNER_ISA
