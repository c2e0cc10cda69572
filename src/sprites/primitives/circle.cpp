// The disc is not quite round: its halves follow different rules, and each half depends a little on the row at which
// it starts, so on the clip. Clients have these very pixels. A row's width is solved for, not stepped to, so that the
// time does not grow with the radius.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sprites/primitives/brush.h"
#include "sprites/primitives/primitives.h"

namespace limner {

namespace {

// The largest n with n (n - 1) <= room, which is not negative.
i64 widestwithin(i64 room) {
    i64 n = static_cast<i64>(std::sqrt(static_cast<double>(room))) + 1;
    while (n * (n - 1) > room) --n;
    return n;
}

// Pixels on each side of the centre, `d` rows above it, when the first row drawn is `firstd` rows above it.
i64 upperhalfwidth(i64 r, i64 d, i64 firstd) { return widestwithin(r * r - d * d + std::max(d, firstd - d)); }

// Likewise `e` rows below the centre, or on it, when the first such row drawn is `firste` rows below it.
i64 lowerhalfwidth(i64 r, i64 e, i64 firste) {
    const i64 room = r * r - e * (e - 1);
    return std::min(r, std::max(widestwithin(room + r) - 1, widestwithin(room - firste)));
}

}  // namespace

void fillcircle(const rendercontext& context, i32 cx, i32 cy, i32 radius, u32 colour, blend mode) {
    const brush ink(colour, mode);
    const drawsurface surface = context.surface();
    const i64 r = std::abs(i64{radius});
    const rect box = surface.clip.cut(cx - r, cy - r, 2 * r + 1, 2 * r + 1);
    const i64 firstrow = i64{box.top} - cy;
    for (i32 y = box.top; y < box.bottom; ++y) {
        const i64 row = i64{y} - cy;
        const i64 half =
            row < 0 ? upperhalfwidth(r, -row, -firstrow) : lowerhalfwidth(r, row, std::max<i64>(firstrow, 0));
        ink.fill(surface, box.cut(cx - half, y, 2 * half + 1, 1));
    }
}

}  // namespace limner
