// Ground lights brighten the ground on top of its baked colours. A light's strength at a tile's corners is worked out
// once, when the light is added; drawing interpolates it.
#pragma once

#include <array>

#include "scene/ground/heightfield.h"
#include "util/list.h"
#include "util/rect.h"

namespace limner {

struct groundlight : listlink<groundlight> {
    i32 id = 0;
    u16 intensity = 0;  // 256 is full
    u32 colour = 0;
    rect reach;  // the tiles that may have it: x from left to right, z from top to bottom
};

// What a light reaches of a tile, by the place (x, z) within it. The numbers are the client's.
namespace lightkind {
constexpr u8 none = 0, whole = 1;
constexpr u8 xoverz = 2, zoverx = 4;   // the halves on either side of the main diagonal
constexpr u8 lowsum = 3, highsum = 5;  // and of the anti-diagonal
}  // namespace lightkind

// The lights on one tile, the oldest first.
struct tilelights {
    struct entry {
        const groundlight* light;
        cornervalues<u16> values;  // 0 to 256
        u8 kind;
    };

    // A fifth light is ignored.
    void add(const entry& added);
    void remove(const groundlight& light);

    // The colour of a corner at `place`, of a triangle that lies on `side`. It loses its alpha.
    u32 lightcorner(u32 colour, tileplace place, i32 tileshift, u8 side) const;

    u8 count;
    std::array<entry, 4> entries;
};

}  // namespace limner
