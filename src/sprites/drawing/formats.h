// How texels are read. An offset counts texels from the block's first.
#pragma once

#include <algorithm>

#include "sprites/drawing/paint.h"
#include "sprites/rowloop.h"
#include "util/simd/eachlane.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

struct texelvector {
    pixels colour;
    pixels stored;  // the pixel or the index: 0 is the key
};

struct truecolour {
    const u32* colours;

    texelvector adjacent(std::size_t offset) const {
        const pixels stored = load(colours + offset);
        return {stored, stored};
    }

    // The first `count` of them, fewer than a vector, and zeros.
    texelvector adjacentfirst(std::size_t offset, i32 count) const {
        const pixels stored = loadfirst(colours + offset, count);
        return {stored, stored};
    }

    texelvector scattered(auto offsetfor) const {
        const pixels stored = eachlane([&](int lane) { return colours[offsetfor(lane)]; });
        return {stored, stored};
    }
};

struct paletted {
    const u32* palette;
    const u8* indices;

    texelvector adjacent(std::size_t offset) const {
        const u8* first = indices + offset;
        return {eachlane([&](int lane) { return palette[first[lane]]; }), bytesfrom({first, lanecount}, 0)};
    }

    // The first `count` of them, fewer than a vector; the lanes beyond read the last again.
    texelvector adjacentfirst(std::size_t offset, i32 count) const {
        return scattered([&](int lane) { return offset + std::min(lane, count - 1); });
    }

    texelvector scattered(auto offsetfor) const {
        return {eachlane([&](int lane) { return palette[indices[offsetfor(lane)]]; }),
                eachlane([&](int lane) { return indices[offsetfor(lane)]; })};
    }
};

}  // namespace limner::LIMNER_ISA
