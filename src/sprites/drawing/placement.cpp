#include "sprites/drawing/placement.h"

#include <algorithm>

namespace limner {

namespace {

// The longest side of a logical box that 16.16 can hold.
constexpr i64 maxscaledside = 32767;

// One axis of a sprite.
struct extent {
    i64 trim, stored, full;
};

extent across(const spriteshape& shape) { return {shape.trimleft, shape.width, shape.fullwidth()}; }
extent down(const spriteshape& shape) { return {shape.trimtop, shape.height, shape.fullheight()}; }

// Rounded up; 0 for a distance of 0 or less. The step is positive. Most distances lie within one step, and a
// division would cost a small draw more than all its pixels.
i64 stepstocover(i64 distance, i64 step) {
    if (distance <= 0) return 0;
    return distance <= step ? 1 : (distance + step - 1) / step;
}

// The pixels that fall on the block, and the texel position of the first.
struct scaledaxis {
    i64 first = 0, count = 0;
    i64 start = 0, step = 0;

    u32 positionat(i32 pixel) const { return static_cast<u32>(start + (pixel - first) * step); }
};

// This and `tile` are inlined into both their calls: passed and returned through memory, their structures would be
// copied whole straight after being stored a field at a time, and each copy would wait for the stores to reach the
// cache, which costs a small draw more than its pixels.
[[gnu::always_inline]] inline scaledaxis scale(extent side, i32 origin, i32 size) {
    if (side.stored == 0 || side.full <= 0 || side.full > maxscaledside) return {};
    scaledaxis axis = {.first = origin, .count = size, .step = (side.full << scaledfractionbits) / size};
    const bool bordered = side.stored < side.full;
    if (axis.step == 0 && (bordered || side.trim > 0)) return {};

    if (side.trim > 0) {
        const i64 border = side.trim << scaledfractionbits;
        const i64 skipped = stepstocover(border, axis.step);
        axis.first += skipped;
        axis.start = skipped * axis.step - border;
    }
    // The step is rounded down, so this can reach a pixel beyond `size`. Clients rely on that.
    if (bordered) axis.count = stepstocover((side.stored << scaledfractionbits) - axis.start, axis.step);
    return axis;
}

[[gnu::always_inline]] inline tilerange tile(extent side, i32 origin, i32 size, i32 clipstart, i32 clipend) {
    if (side.stored == 0 || side.full <= 0) return {};
    const i64 block = origin + side.trim;
    const i64 first = stepstocover(clipstart - (block + side.stored - 1), side.full);
    const i64 end = stepstocover(std::min<i64>(size, clipend - block), side.full);
    if (end <= first) return {};
    return {first, end, std::min(end - first, stepstocover(side.stored, side.full))};
}

}  // namespace

blockplacement placeblock(const spriteshape& shape, const rect& clip, i64 x, i64 y) {
    const i64 left = x + shape.trimleft, top = y + shape.trimtop;
    const rect area = clip.cut(left, top, shape.width, shape.height);
    return {area, static_cast<i32>(area.left - left), static_cast<i32>(area.top - top)};
}

scaledplacement placescaled(const spriteshape& shape, const rect& clip, i32 x, i32 y, i32 w, i32 h) {
    const scaledaxis u = scale(across(shape), x, w), v = scale(down(shape), y, h);
    const rect area = clip.cut(u.first, v.first, u.count, v.count);
    if (area.empty()) return {};
    return {area, u.positionat(area.left), v.positionat(area.top), static_cast<u32>(u.step), static_cast<u32>(v.step)};
}

tileplacement placetiles(const spriteshape& shape, const rect& clip, i32 x, i32 y, i32 w, i32 h) {
    tileplacement tiles = {.columns = tile(across(shape), x, w, clip.left, clip.right), .rows = {}};
    if (clip.empty() || tiles.columns.layers == 0) return {};
    tiles.rows = tile(down(shape), y, h, clip.top, clip.bottom);
    return tiles;
}

}  // namespace limner
