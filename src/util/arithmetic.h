// Integer arithmetic that wraps, and conversions from float, defined for every input as the processor defines them.
#pragma once

#include <xmmintrin.h>

#include <bit>
#include <limits>

#include "util/types.h"

namespace limner {

constexpr i32 wrapadd(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) + static_cast<u32>(b)); }
constexpr i32 wrapsub(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) - static_cast<u32>(b)); }
constexpr i32 wrapmul(i32 a, i32 b) { return static_cast<i32>(static_cast<u32>(a) * static_cast<u32>(b)); }

// `b` is not 0. The lowest int divided by -1 is itself, where the processor would trap.
constexpr i32 wrapdiv(i32 a, i32 b) { return b == -1 ? wrapsub(0, a) : a / b; }

// 0 for anything below 2.
constexpr i32 floorlog2(i32 n) { return n > 1 ? 31 - std::countl_zero(static_cast<u32>(n)) : 0; }

// Toward zero. What does not fit, or is not a number, gives the lowest int.
inline i32 truncate(float value) { return _mm_cvttss_si32(_mm_set_ss(value)); }

// As `truncate`, but what is too large for an int gives the highest, so that a depth or a position beyond the ints
// still compares as beyond every int. What is too small, or is not a number, still gives the lowest.
inline i32 truncatesaturated(float value) {
    return value >= 0x1p31f ? std::numeric_limits<i32>::max() : truncate(value);
}

// To the nearest, halves to even; otherwise as `truncate`.
inline i32 roundeven(float value) { return _mm_cvtss_si32(_mm_set_ss(value)); }

}  // namespace limner
