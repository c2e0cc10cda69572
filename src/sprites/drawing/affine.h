// Where a sprite lands on a parallelogram: the map from target pixels back to texels.
#pragma once

#include "sprites/drawing/placement.h"
#include "util/arithmetic.h"
#include "util/rect.h"

namespace limner {

// Where the top left, top right and bottom left corners of the logical box go.
struct parallelogram {
    float x0, y0, x1, y1, x2, y2;
};

constexpr int affinefractionbits = 12;

// One texel coordinate over the pixels of an area, as 20.12 that wraps.
struct affineaxis {
    i32 corner = 0;      // at the area's first pixel
    i32 dx = 0, dy = 0;  // for a pixel to the right, and for a row down
    i32 limit = 0;       // the block's size

    i32 at(i32 across, i32 down) const { return wrapadd(corner, wrapadd(wrapmul(across, dx), wrapmul(down, dy))); }

    // What lies of `run`, on one row of `area`, where the coordinate is inside the block.
    rect inside(rect run, rect area) const {
        // A falling coordinate is a rising one seen from the other end of the block.
        const i64 start = at(0, run.top - area.top);
        const i64 position = dx < 0 ? limit - 1 - start : start;
        const u32 rise = dx < 0 ? 0u - dx : dx;
        // Near the block a goal is most often within one step, and a division would cost a small draw more than its
        // pixels.
        const auto pixelstoreach = [&](i64 goal) -> i64 {
            if (position >= goal) return 0;
            if (rise == 0) return INT32_MAX;
            const auto distance = static_cast<u32>(goal - position - 1);
            return (distance < rise ? 0 : distance / rise) + i64{1};
        };
        const i64 first = pixelstoreach(0);
        return run.cut(area.left + first, run.top, pixelstoreach(limit) - first, 1);
    }
};

struct affinestate {
    rect area;  // the bounding box, clipped; empty when nothing can be drawn
    affineaxis u, v;

    bool stepsalongrows() const { return u.dx != 0 || v.dx != 0; }
};

affinestate transformsetup(const spriteshape& shape, const rect& clip, const parallelogram& corners);

}  // namespace limner
