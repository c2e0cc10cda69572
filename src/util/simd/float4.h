// Four floats in a register: a point or a normal, with the compiler's operators lane by lane. Baseline code may use it.
#pragma once

#include <emmintrin.h>

namespace limner {

using float4 [[gnu::vector_size(16)]] = float;

// To the nearest whole number, halves to even. What is above the ints gives the highest of them (2^31 as a float), so
// that it still compares as above every int; what is below them, or is not a number, gives the lowest.
inline float4 wholenumbers(float4 value) {
    const float4 rounded = _mm_cvtepi32_ps(_mm_cvtps_epi32(value));
    return value >= 0x1p31f ? float4{} + 0x1p31f : rounded;
}

}  // namespace limner
