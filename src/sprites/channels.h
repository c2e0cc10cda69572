// Arithmetic that treats the four bytes of a pixel alike. Weights are in 256ths.
#pragma once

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

// (source * weight + target * (256 - weight)) / 256, in half the products: the difference wraps, and the sum wraps
// back. Even an opaque source lets 1/256 of the target through.
inline pixels weighted(pixels source, pixels target, words weight) {
    const pixels change = ((channels::of(source) - channels::of(target)) * weight).highbytes();
    return as<pixels>(as<bytes>(target) + as<bytes>(change));
}

inline pixels added(pixels source, pixels target) {
    return as<pixels>(addsaturated(as<bytes>(source), as<bytes>(target)));
}

}  // namespace limner::LIMNER_ISA
