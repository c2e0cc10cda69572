// Filling lanes from places that do not lie side by side.
#pragma once

#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

#ifdef __AVX2__
// Each lane of the vector `filled(lane)`. A load that fills a whole vector costs less than one into a single lane.
pixels blendlanes(auto filled) {
    const auto pair = [&](int lane) { return _mm256_blend_epi32(filled(lane), filled(lane + 1), 0xaa); };
    const auto quad = [&](int lane) { return _mm256_blend_epi32(pair(lane), pair(lane + 2), 0xcc); };
    return as<pixels>(_mm256_blend_epi32(quad(0), quad(4), 0xf0));
}
#endif

// `read(lane)` in each lane. With the addresses worked out as scalars, this beats the gather instruction.
pixels eachlane(auto read) {
#ifdef __AVX2__
    return blendlanes([&](int lane) { return _mm256_set1_epi32(read(lane)); });
#else
    return pixels{read(0), read(1), read(2), read(3)};
#endif
}

// Whether `permute` is one instruction. Without it, reading each lane from memory is quicker.
constexpr bool haspermute = lanecount == 8;

// Each lane takes the lane of `from` that `order` names.
inline pixels permute(pixels from, pixels order) {
#ifdef __AVX2__
    return as<pixels>(_mm256_permutevar8x32_epi32(raw(from), raw(order)));
#else
    return pixels{from[order[0]], from[order[1]], from[order[2]], from[order[3]]};
#endif
}

}  // namespace limner::LIMNER_ISA
