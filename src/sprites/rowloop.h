// The loop along one row of the target, a vector at a time, and the bytes that feed it.
#pragma once

#include <span>

#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

// Replaces `count` pixels, at least 1, with `kernel(target, column)`, where `column` is that of the first lane.
// No pixel beyond them is touched, but on a row shorter than a vector the kernel sees lanes that are beyond it.
// It is not `always_inline`, since GCC then stops flattening a deep kernel into it.
[[gnu::flatten]] inline void paintrow(u32* row, i32 count, auto kernel) {
    if (count < lanecount) return storefirst(row, kernel(loadfirst(row, count), 0), count);

    // The last vector overlaps the one before it, so it is worked out while the target is still as it was.
    const i32 lastcolumn = count - lanecount;
    const pixels last = kernel(load(row + lastcolumn), lastcolumn);
#pragma GCC unroll 2
    for (i32 column = 0; column < lastcolumn; column += lanecount) {
        store(row + column, kernel(load(row + column), column));
    }
    store(row + lastcolumn, last);
}

// A byte for each lane, the first lowest: those from `index` on, and zeros once they have run out.
inline u64 packedfrom(std::span<const u8> source, std::size_t index) {
    u64 packed = 0;
    if (source.size() - index >= lanecount) [[likely]] {
        std::memcpy(&packed, source.data() + index, lanecount);
    } else {
        for (std::size_t i = source.size(); i > index; --i) packed = packed << 8 | source[i - 1];
    }
    return packed;
}

inline pixels bytesfrom(std::span<const u8> source, std::size_t index) { return widenbytes(packedfrom(source, index)); }

}  // namespace limner::LIMNER_ISA
