// What a texel does to its pixel: a tint, then a blend, then perhaps the key.
// Weights are in 256ths, and every formula treats the four bytes of a pixel alike unless it says otherwise.
#pragma once

#include "sprites/channels.h"
#include "sprites/drawing/formats.h"
#include "sprites/saturatingadd.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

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
    pixels operator()(pixels source, pixels target, pixels) const { return added(source, target); }
};

struct addwrappingalpha {
    pixels operator()(pixels source, pixels target, pixels) const { return saturatingadd(target, source); }
};

// The target keeps `whole`, which is 255 or 256, less the source's weight.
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

// The commonest `bytexel`, made cheaper: by all of the alpha, out of 256, on all four bytes.
struct over {
    pixels operator()(pixels source, pixels target, pixels texel) const {
        return weighted(source, target, alphaweight(texel));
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
