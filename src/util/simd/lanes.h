// The lane types: vectors as wide as the instruction set that this file is compiled for. The operators are the
// compiler's own, lane by lane, with a scalar standing for itself in every lane; what they can't say is named here.
//
// Only `*.simd.cpp` files include this, directly or through their own headers. All that they define goes into the
// namespace `limner::LIMNER_ISA`, and none of it needs initialising when the library is loaded.
#pragma once

#include <immintrin.h>

#include <cstring>

#include "util/types.h"

#ifdef __AVX2__
#define LIMNER_ISA avx2
#define LIMNER_INTRINSIC(name) _mm256_##name
#else
#define LIMNER_ISA sse2
#define LIMNER_INTRINSIC(name) _mm_##name
#endif

namespace limner::LIMNER_ISA {

// Pixels in a vector.
#ifdef __AVX2__
constexpr int lanecount = 8;
#else
constexpr int lanecount = 4;
#endif

using bytes [[gnu::vector_size(4 * lanecount)]] = u8;
using words [[gnu::vector_size(4 * lanecount)]] = u16;
using shorts [[gnu::vector_size(4 * lanecount)]] = i16;
using pixels [[gnu::vector_size(4 * lanecount)]] = u32;
using ints [[gnu::vector_size(4 * lanecount)]] = i32;
using floats [[gnu::vector_size(4 * lanecount)]] = float;
using rawbits [[gnu::vector_size(4 * lanecount)]] = long long;  // what the intrinsics take

// The same bits as another lane type.
template <class to, class from>
inline to as(from vector) {
    return reinterpret_cast<to>(vector);
}

template <class from>
inline rawbits raw(from vector) {
    return as<rawbits>(vector);
}

template <class lanes, class scalar>
inline lanes broadcast(scalar value) {
    return value - lanes{};
}

// 0, 1, 2, ...
inline ints laneindices() {
#ifdef __AVX2__
    return ints{0, 1, 2, 3, 4, 5, 6, 7};
#else
    return ints{0, 1, 2, 3};
#endif
}

// `mask` comes from a comparison: each lane is all ones or all zeros.
template <class masklanes, class lanes>
inline lanes select(masklanes mask, lanes ifset, lanes ifclear) {
#ifdef __AVX2__
    return as<lanes>(_mm256_blendv_epi8(raw(ifclear), raw(ifset), raw(mask)));
#else
    return (ifset & as<lanes>(mask)) | (ifclear & ~as<lanes>(mask));
#endif
}

inline words mulhigh(words a, words b) { return as<words>(LIMNER_INTRINSIC(mulhi_epu16)(raw(a), raw(b))); }
inline shorts mulhigh(shorts a, shorts b) { return as<shorts>(LIMNER_INTRINSIC(mulhi_epi16)(raw(a), raw(b))); }

inline bytes addsaturated(bytes a, bytes b) { return as<bytes>(LIMNER_INTRINSIC(adds_epu8)(raw(a), raw(b))); }
inline words addsaturated(words a, words b) { return as<words>(LIMNER_INTRINSIC(adds_epu16)(raw(a), raw(b))); }
inline shorts addsaturated(shorts a, shorts b) { return as<shorts>(LIMNER_INTRINSIC(adds_epi16)(raw(a), raw(b))); }
inline words subsaturated(words a, words b) { return as<words>(LIMNER_INTRINSIC(subs_epu16)(raw(a), raw(b))); }

inline bytes min(bytes a, bytes b) { return as<bytes>(LIMNER_INTRINSIC(min_epu8)(raw(a), raw(b))); }
inline shorts min(shorts a, shorts b) { return as<shorts>(LIMNER_INTRINSIC(min_epi16)(raw(a), raw(b))); }
inline shorts max(shorts a, shorts b) { return as<shorts>(LIMNER_INTRINSIC(max_epi16)(raw(a), raw(b))); }

// The upper word of each pixel, in both its words.
inline words repeathighword(words pairs) {
    constexpr int oddwords = _MM_SHUFFLE(3, 3, 1, 1);
    return as<words>(
        LIMNER_INTRINSIC(shufflehi_epi16)(LIMNER_INTRINSIC(shufflelo_epi16)(raw(pairs), oddwords), oddwords));
}

// To the nearest, halves to even. What does not fit, or is not a number, gives the lowest int.
inline ints roundeven(floats value) { return as<ints>(LIMNER_INTRINSIC(cvtps_epi32)(value)); }

// Toward zero; otherwise as `roundeven`.
inline ints truncate(floats value) { return as<ints>(LIMNER_INTRINSIC(cvttps_epi32)(value)); }

inline pixels load(const u32* from) {
    pixels loaded;
    std::memcpy(&loaded, from, sizeof loaded);
    return loaded;
}

// The lowest `lanecount` bytes, one to a lane.
inline pixels widenbytes(u64 packed) {
    const __m128i narrow = _mm_set_epi64x(0, static_cast<i64>(packed));
#ifdef __AVX2__
    return as<pixels>(_mm256_cvtepu8_epi32(narrow));
#else
    return as<pixels>(_mm_unpacklo_epi16(_mm_unpacklo_epi8(narrow, __m128i{}), __m128i{}));
#endif
}

inline void store(u32* to, pixels value) { std::memcpy(to, &value, sizeof value); }

// The first `count` pixels, 1 to `lanecount`, and zeros. Nothing beyond them is read.
inline pixels loadfirst(const u32* from, int count) {
#ifdef __AVX2__
    return as<pixels>(_mm256_maskload_epi32(reinterpret_cast<const int*>(from), raw(laneindices() < count)));
#else
    if (count == lanecount) return load(from);
    return pixels{from[0], count > 1 ? from[1] : 0, count > 2 ? from[2] : 0, 0};
#endif
}

// Writes the first `count` pixels, 1 to `lanecount`, and nothing beyond them.
inline void storefirst(u32* to, pixels value, int count) {
#ifdef __AVX2__
    _mm256_maskstore_epi32(reinterpret_cast<int*>(to), raw(laneindices() < count), raw(value));
#else
    if (count == lanecount) return store(to, value);
    to[0] = value[0];
    if (count > 1) to[1] = value[1];
    if (count > 2) to[2] = value[2];
#endif
}

}  // namespace limner::LIMNER_ISA
