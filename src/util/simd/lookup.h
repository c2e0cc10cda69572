// Reads from a table of up to 256 by 256 entries, one for each pixel. Scalar loads beat the gather instruction here:
// a column and a row fit one word, so that four of them reach the address registers in one move.
#pragma once

#include "util/simd/eachlane.h"

namespace limner::LIMNER_ISA {

constexpr i32 lookuppitch = 256;

// `places` holds each pixel's column and row, both below 256. An entry of one byte fills all four bytes of its pixel.
template <class entry>
inline pixels lookup(const entry* table, words places) {
    // A column and a row pack into the word 256 * row + column; a quad's four lie in its first 64 bits.
    const rawbits offsets = LIMNER_INTRINSIC(packus_epi16)(raw(places), raw(places));
    const auto read = [&](int pixel) {
        return table[static_cast<u16>(static_cast<u64>(offsets[pixel / 4 * 2]) >> pixel % 4 * 16)];
    };
    if constexpr (sizeof(entry) == sizeof(u32)) return eachlane(read);
#ifdef __AVX2__
    return blendlanes([&](int pixel) { return _mm256_set1_epi8(read(pixel)); });
#else
    return eachlane([&](int pixel) { return read(pixel) * 0x01010101u; });
#endif
}

}  // namespace limner::LIMNER_ISA
