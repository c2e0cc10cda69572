// The arithmetic of each stage that `raster/walkers.h` names. A stage takes its constants from the state once for a
// triangle. All treat the alpha byte like the other three, and all cut their products down, so most darken by a step.
#pragma once

#include "context/texture.h"
#include "raster/colourplane.h"
#include "raster/textureplane.h"
#include "raster/walkers.h"
#include "raster/weightplane.h"
#include "util/simd/lookup.h"

namespace limner::LIMNER_ISA {

// The first stage of a fill also names the planes that it `needs`.
template <auto name>
struct step;

static_assert(texturepitch == lookuppitch && lightmappitch == lookuppitch);

template <class word>
words everypixel(axes<word> value) {
    return as<words>(broadcast<pixels>(std::bit_cast<u32>(value)));
}

// `weight` is the share of `own` in 65536ths, and `other` has the rest but one.
inline pairs mix(pairs own, pairs other, pairs weight) { return mulhigh(own, weight) + mulhigh(other, ~weight); }

// From coordinates to texel columns and rows. The mask is what wraps an axis whose bounds are wide; it also keeps every
// read inside the page, whatever the bounds.
struct clamping {
    explicit clamping(const trianglestate& state)
        : lowest(as<shorts>(everypixel(state.texclampmin))), highest(as<shorts>(everypixel(state.texclampmax))) {}

    words operator()(words coordinates) const {
        return as<words>(min(max(as<shorts>(coordinates), lowest), highest)) >> clampedfraction & (texturesize - 1);
    }

    shorts lowest, highest;
};

struct scaledtexture {
    scaledtexture(const u32* page, axes<u16> texscale, axes<u16> texoffset)
        : texels(page), scale(everypixel(texscale)), offset(everypixel(texoffset)) {}

    pixels operator()(words coordinates) const {
        return lookup(texels, (mulhigh(coordinates, scale) + offset) & (texturesize - 1));
    }

    const u32* texels;
    words scale, offset;
};

// A weight may dip below 0 near the far edge; the floor keeps a dark pixel from wrapping round to white there.
inline pairs blend3(pixels texels0, pixels texels1, pixels texels2, shorts weights) {
    const pairs t0 = widenpairs(texels0), t1 = widenpairs(texels1), t2 = widenpairs(texels2);
    const auto share = [](words texel, words weight) { return mulhigh(as<shorts>(texel), as<shorts>(weight)); };
    const auto doubled = [](shorts sum) { return as<words>(max(sum, shorts{})) * 2; };
    const words w = as<words>(weights);
    return {doubled(share(t0.first, spread<0>(w)) + share(t1.first, spread<1>(w)) + share(t2.first, spread<2>(w))),
            doubled(share(t0.second, spread<4>(w)) + share(t1.second, spread<5>(w)) + share(t2.second, spread<6>(w)))};
}

using gouraudplanes = planes<colourplane<cadence::everyfour>>;
using textureplanes = planes<colourplane<cadence::everyfour>, textureplane<shorthalf::keepsstep>>;
using scaledplanes = planes<colourplane<cadence::everyfour>, textureplane<shorthalf::takesownstep>>;
using blend3planes =
    planes<colourplane<cadence::everyfour, rounding::nearest>, textureplane<shorthalf::takesownstep>, weightplane>;

template <>
struct step<shade::flat> {
    using needs = planes<>;
    explicit step(const trianglestate& state) : colour(widenpairs(broadcast<pixels>(state.colour0))) {}
    void apply(fragment& f) const { f.value = colour; }
    pairs colour;
};

template <>
struct step<shade::gouraud> {
    using needs = gouraudplanes;
    explicit step(const trianglestate&) {}
    static void apply(fragment& f) { f.value = f.colour >> 8; }
};

template <>
struct step<shade::exact> : step<shade::gouraud> {
    using needs = planes<colourplane<cadence::everypixel>>;
    using step<shade::gouraud>::step;
};

template <>
struct step<shade::translucent> {
    using needs = gouraudplanes;
    explicit step(const trianglestate& state) : own(everyword(state.alphaweight)), kept(everyword(state.dstweight)) {}
    void apply(fragment& f) const { f.value = mulhigh(f.colour, own) + mulhigh(widenpairs(f.target), kept); }
    pairs own, kept;
};

template <>
struct step<address::wrap> {
    using needs = textureplanes;
    explicit step(const trianglestate& state) : texels(state.texels0) {}
    void apply(fragment& f) const {
        f.texels = lookup(texels, f.coordinates >> wrappedfraction);
        f.value = widenpairs(f.texels);
    }
    const u32* texels;
};

template <>
struct step<address::clamp> {
    using needs = textureplanes;
    explicit step(const trianglestate& state) : texels(state.texels0), clamp(state) {}
    void apply(fragment& f) const { f.value = widenpairs(lookup(texels, clamp(f.coordinates))); }
    const u32* texels;
    clamping clamp;
};

template <>
struct step<address::scaled> {
    using needs = scaledplanes;
    explicit step(const trianglestate& state) : texture(state.texels0, state.texscale0, state.texoffset0) {}
    void apply(fragment& f) const { f.value = widenpairs(texture(f.coordinates)); }
    scaledtexture texture;
};

template <>
struct step<address::blend3clamped> {
    using needs = blend3planes;
    explicit step(const trianglestate& state)
        : texels0(state.texels0), texels1(state.texels1), texels2(state.texels2), clamp(state) {}
    void apply(fragment& f) const {
        const words at = clamp(f.coordinates);
        f.value = blend3(lookup(texels0, at), lookup(texels1, at), lookup(texels2, at), f.weights);
    }
    const u32 *texels0, *texels1, *texels2;
    clamping clamp;
};

template <>
struct step<address::blend3scaled> {
    using needs = blend3planes;
    explicit step(const trianglestate& state)
        : texture0(state.texels0, state.texscale0, state.texoffset0),
          texture1(state.texels1, state.texscale1, state.texoffset1),
          texture2(state.texels2, state.texscale2, state.texoffset2) {}
    void apply(fragment& f) const {
        f.value = blend3(texture0(f.coordinates), texture1(f.coordinates), texture2(f.coordinates), f.weights);
    }
    scaledtexture texture0, texture1, texture2;
};

template <>
struct step<combine::modulate> {
    explicit step(const trianglestate&) {}
    static void apply(fragment& f) { f.value = mulhigh(f.value, f.colour); }
};

// The sum is not limited here: a blend after it weighs all of it.
template <>
struct step<combine::add> {
    explicit step(const trianglestate&) {}
    static void apply(fragment& f) { f.value = f.value + (f.colour >> 8); }
};

template <>
struct step<combine::subtract> {
    explicit step(const trianglestate&) {}
    static void apply(fragment& f) { f.value = subsaturated(f.value, f.colour >> 8); }
};

template <>
struct step<then::constant> {
    explicit step(const trianglestate& state) : own(everyword(state.srcweight)), kept(everyword(state.dstweight)) {}
    void apply(fragment& f) const { f.value = mulhigh(f.value, own) + mulhigh(widenpairs(f.target), kept); }
    pairs own, kept;
};

// Both pixels of a pair are blended by the alpha of the first.
template <>
struct step<then::texelalpha> {
    explicit step(const trianglestate&) {}
    static void apply(fragment& f) { f.value = mix(f.value, widenpairs(f.target), firstalpha(f.value) << 8); }
};

template <>
struct step<then::light> {
    static constexpr int wholepage = floorlog2(texturesize);  // from this shift on there is one cell
    explicit step(const trianglestate& state)
        : cells(state.lightmap + 1), shift(state.lightshift < wholepage ? state.lightshift : wholepage), clamp(state) {}
    void apply(fragment& f) const {
        f.value = mulhigh(f.value, widenpairs(lookup(cells, clamp(f.coordinates) >> shift)) << 8);
    }
    const u8* cells;
    int shift;
    clamping clamp;
};

// The colour's alpha is half the visibility. The bias leaves some fog on a clear pixel, and some pixel in full fog.
template <>
struct step<then::fog> {
    explicit step(const trianglestate& state) : fog(everypixel(state.fogcolour)) {}
    void apply(fragment& f) const {
        const pairs alpha = firstalpha(f.colour);
        f.value = mix(f.value, {fog, fog}, {weight(alpha.first), weight(alpha.second)});
    }
    static words weight(words alpha) {
        constexpr u16 bias = 0x800;
        const bytes highbytelimited = min(as<bytes>(alpha), as<bytes>(broadcast<words>(u16{0x7fff})));
        return subsaturated(as<words>(highbytelimited) * 2, broadcast<words>(bias));
    }
    words fog;
};

// Only the texel 0 is a hole, its alpha included; what the other stages made of it does not count.
template <>
struct step<then::key> {
    explicit step(const trianglestate&) {}
    static void apply(fragment& f) { f.holes = as<pixels>(f.texels == 0); }
};

}  // namespace limner::LIMNER_ISA
