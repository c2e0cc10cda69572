// Four floats in a register: a point or a normal, with the compiler's operators lane by lane. Baseline code may use it.
#pragma once

#include <emmintrin.h>

namespace limner {

using float4 [[gnu::vector_size(16)]] = float;

// To the nearest whole number, halves to even. What is beyond the ints, or not a number, gives the lowest int.
inline float4 wholenumbers(float4 value) { return _mm_cvtepi32_ps(_mm_cvtps_epi32(value)); }

}  // namespace limner
