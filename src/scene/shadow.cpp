/*
 * Fills triangles into a byte mask of ground cells, row by row between two edges. blankshadow
 * comes first, since it sets the bounds that the fill clips to and leaves the mask zeroed.
 * Triangles only write 1, so they may overlap and come in any order.
 */
#include "scene/shadow.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace limner {

namespace {

// A triangle's edge from its upper end down, in 16.16 fixed point.
struct edge {
    edge(shadowcell from, shadowcell to) : start(from) {
        const i32 run = (to.x - from.x) << 16;
        const i32 rows = to.z - from.z;
        const i32 level = run < 0 ? std::numeric_limits<i32>::min() : std::numeric_limits<i32>::max();
        // A level edge takes the extreme step on the side it runs to. That only serves the
        // comparison of steps, because no row is read from such an edge.
        step = rows > 0 ? run / rows : level;
    }

    i32 columnat(i32 z) const { return wrapadd(start.x << 16, wrapmul(z - start.z, step)) >> 16; }

    shadowcell start;
    i32 step;
};

}  // namespace

void shadow::clear() { std::ranges::fill(mask.elements(), 0); }

shadowresult blankshadow(memorymanager& pool, shadow* reuse, const shadowbounds& bounds, u64 capacity) {
    ensure(bounds.width >= 0 && bounds.height >= 0 && static_cast<u64>(bounds.width) * bounds.height <= capacity,
           "width*height<=capacity");
    if (reuse) requirelive(reuse->mask);

    shadowresult result;
    if (reuse && handlecount(reuse->mask) >= capacity) {
        reuse->clear();
        result.drawn = reuse;
    } else {
        result.created = std::make_unique<shadow>(pool, capacity);
        result.drawn = result.created.get();
    }
    result.drawn->bounds = bounds;
    return result;
}

void rastershadowtriangle(shadow& target, shadowcell a, shadowcell b, shadowcell c) {
    if (b.z < a.z) std::swap(a, b);
    if (c.z < b.z) std::swap(b, c);
    if (b.z < a.z) std::swap(a, b);

    const edge whole(a, c), upper(a, b), lower(b, c);
    // For (0, 0), (4, 0), (0, 4) in x and z, whole steps 0 and upper the maximum, so whole is
    // left. Row 0 covers cells 0 to 3, and row 3 only cell 0.
    const bool wholeisleft = whole.step < upper.step;
    const i32 width = target.bounds.width;
    const i32 endrow = std::min<i32>(c.z, target.bounds.height);
    for (i32 z = std::max<i32>(a.z, 0); z < endrow; ++z) {
        i32 left = whole.columnat(z), right = (z < b.z ? upper : lower).columnat(z);
        if (!wholeisleft) std::swap(left, right);
        left = std::max(left, 0);
        right = std::min(right, width);
        if (left < right) std::fill_n(&target.mask[static_cast<u32>(z) * width + left], right - left, 1);
    }
}

void castshadowtriangle(shadow& target, shadowcell a, shadowcell b, shadowcell c) {
    // The winding is tested here because the fill sorts the corners and loses it. Differences of
    // i16 reach 65535, so their product needs 64 bits. A triangle without area fails the strict
    // comparison.
    if (i64{b.z - c.z} * (a.x - b.x) > i64{c.x - b.x} * (b.z - a.z)) rastershadowtriangle(target, a, b, c);
}

}  // namespace limner
