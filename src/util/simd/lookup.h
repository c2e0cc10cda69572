// Reads from a table of up to 256 by 256 entries, one for each pixel. Scalar loads beat the gather instruction here:
// a column and a row fit one word, so that four of them reach the address registers in one move.
#pragma once

#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

constexpr i32 lookuppitch = 256;

// `places` holds each pixel's column and row, both below 256. An entry of one byte fills all four bytes of its pixel.
template <class entry>
inline pixels lookup(const entry* table, words places) {
    const rawbits offsets = LIMNER_INTRINSIC(packus_epi16)(raw(places), raw(places));
    const auto read = [&](int pixel) {
        return table[static_cast<u16>(static_cast<u64>(offsets[pixel / 4 * 2]) >> pixel % 4 * 16)];
    };
#ifdef __AVX2__
    const auto filled = [&](int pixel) {
        return sizeof(entry) == 1 ? _mm256_set1_epi8(read(pixel)) : _mm256_set1_epi32(read(pixel));
    };
    const auto pair = [&](int pixel) { return _mm256_blend_epi32(filled(pixel), filled(pixel + 1), 0xaa); };
    const auto quad = [&](int pixel) { return _mm256_blend_epi32(pair(pixel), pair(pixel + 2), 0xcc); };
    return as<pixels>(_mm256_blend_epi32(quad(0), quad(4), 0xf0));
#else
    constexpr u32 fill = sizeof(entry) == 1 ? 0x01010101 : 1;
    return pixels{read(0) * fill, read(1) * fill, read(2) * fill, read(3) * fill};
#endif
}

}  // namespace limner::LIMNER_ISA
