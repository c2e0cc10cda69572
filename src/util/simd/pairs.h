// Pixels as pairs of four words, and the shuffles that stay within a quad: the 128 bits that hold four pixels, or two
// widened ones. SSE2 has one quad to a vector and AVX2 two, and nothing here crosses from one to the other.
#pragma once

#include <array>
#include <bit>

#include "util/simd/float4.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

using int4 [[gnu::vector_size(16)]] = i32;

// Blue, green, red and alpha of the first two pixels of each quad, and of its last two.
struct pairs {
    words first, second;
};

inline pairs widenpairs(pixels value) {
    return {as<words>(LIMNER_INTRINSIC(unpacklo_epi8)(raw(value), rawbits{})),
            as<words>(LIMNER_INTRINSIC(unpackhi_epi8)(raw(value), rawbits{}))};
}

// Each word, taken as signed, is limited to 0..255.
inline pixels packpairs(pairs value) {
    return as<pixels>(LIMNER_INTRINSIC(packus_epi16)(raw(value.first), raw(value.second)));
}

inline pairs operator+(pairs a, pairs b) { return {a.first + b.first, a.second + b.second}; }
inline pairs operator~(pairs a) { return {~a.first, ~a.second}; }
inline pairs operator<<(pairs a, int bits) { return {a.first << bits, a.second << bits}; }
inline pairs operator>>(pairs a, int bits) { return {a.first >> bits, a.second >> bits}; }
inline pairs mulhigh(pairs a, pairs b) { return {mulhigh(a.first, b.first), mulhigh(a.second, b.second)}; }
inline pairs subsaturated(pairs a, pairs b) {
    return {subsaturated(a.first, b.first), subsaturated(a.second, b.second)};
}

inline pairs everyword(u16 value) { return {broadcast<words>(value), broadcast<words>(value)}; }

inline words everypixel(const std::array<u16, 4>& channels) {
    return as<words>(broadcast<rawbits>(std::bit_cast<long long>(channels)));
}

// Each pixel's place in the vector, in all four of its words.
inline pairs pixelindices() { return widenpairs(as<pixels>(laneindices() * 0x01010101)); }

inline floats everyquad(float4 value) {
#ifdef __AVX2__
    return _mm256_set_m128(value, value);
#else
    return value;
#endif
}

// Blue, green, red and alpha.
inline float4 channelsof(u32 colour) {
    const __m128i widened = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), __m128i{});
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(widened, __m128i{}));
}

// Word `index` of each quad, in all eight of its words.
template <int index>
inline words spread(words value) {
#ifdef __AVX2__
    return as<words>(_mm256_shuffle_epi8(raw(value), _mm256_set1_epi16(0x0100 + 0x0202 * index)));
#else
    const rawbits doubled =
        index < 4 ? _mm_unpacklo_epi16(raw(value), raw(value)) : _mm_unpackhi_epi16(raw(value), raw(value));
    return as<words>(_mm_shuffle_epi32(doubled, index % 4 * 0x55));
#endif
}

// The alpha of each pair's first pixel, in all the words of both.
inline pairs firstalpha(pairs value) { return {spread<3>(value.first), spread<3>(value.second)}; }

// Lanes 2, 3, 0 and 1 of each quad.
inline pixels swaphalves(pixels value) { return as<pixels>(LIMNER_INTRINSIC(shuffle_epi32)(raw(value), 0x4e)); }

// The low words of lanes 0 and 1 of each quad, in all four of its lanes.
inline words firsttwowords(pixels value) {
#ifdef __AVX2__
    return as<words>(_mm256_shuffle_epi8(raw(value), _mm256_set1_epi32(0x05040100)));
#else
    return as<words>(_mm_shuffle_epi32(_mm_shufflelo_epi16(raw(value), 0x88), 0));
#endif
}

// In each quad the four lanes of `a` and then those of `b`, limited to a word.
inline shorts packsaturated(ints a, ints b) { return as<shorts>(LIMNER_INTRINSIC(packs_epi32)(raw(a), raw(b))); }

// The low words of each quad's four lanes, twice.
inline words lowwords(ints value) {
    const ints cut = as<ints>(as<pixels>(value) << 16) >> 16;
    return as<words>(packsaturated(cut, cut));
}

// The first four words of each quad, taken as signed.
inline ints signextend(words value) { return as<ints>(LIMNER_INTRINSIC(unpacklo_epi16)(raw(value), raw(value))) >> 16; }

}  // namespace limner::LIMNER_ISA
