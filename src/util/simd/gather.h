// Filling lanes from places that do not lie side by side.
#pragma once

#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

// A load for each lane: on most processors that beats the gather instruction.
template <class element>
inline pixels gather(const element* from, pixels offsets) {
#ifdef __AVX2__
    return pixels{from[offsets[0]], from[offsets[1]], from[offsets[2]], from[offsets[3]],
                  from[offsets[4]], from[offsets[5]], from[offsets[6]], from[offsets[7]]};
#else
    return pixels{from[offsets[0]], from[offsets[1]], from[offsets[2]], from[offsets[3]]};
#endif
}

// Whether `permute` is one instruction. Without it, gathering from memory is quicker.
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
