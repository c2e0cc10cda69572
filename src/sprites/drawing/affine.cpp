// The order of the float operations here decides which texel a pixel shows: don't simplify them.
#include "sprites/drawing/affine.h"

#include <algorithm>
#include <cmath>

#include "util/arithmetic.h"

namespace limner {

namespace {

constexpr i32 onetexel = 1 << affinefractionbits;
constexpr i32 maxaffineside = INT32_MAX / onetexel;
constexpr int subpixelbits = 4;
constexpr float subpixels = 1 << subpixelbits;

// One coordinate of the three corners that are given.
struct cornervalues {
    float topleft, topright, bottomleft;

    float across() const { return topright - topleft; }
    float down() const { return bottomleft - topleft; }
};

// From the corners of the logical box to those of the block.
cornervalues withouttrims(cornervalues box, const spriteshape& shape) {
    if (shape.fullwidth() == shape.width && shape.fullheight() == shape.height) return box;
    const float column = box.across() / static_cast<float>(shape.fullwidth());
    const float row = box.down() / static_cast<float>(shape.fullheight());
    const float left = shape.trimleft * column, right = shape.trimright * column;
    const float top = shape.trimtop * row, bottom = shape.trimbottom * row;
    return {box.topleft + left + top, box.topright - right + top, box.bottomleft - bottom + left};
}

// The clipped bounding box along one axis. It starts between pixels, and so do the points that are sampled.
struct bounds {
    bounds(cornervalues c, float fourth, float clipstart, float clipend)
        : start(std::max(std::min({c.topleft, c.topright, c.bottomleft, fourth}), clipstart)),
          end(std::min(std::max({c.topleft, c.topright, c.bottomleft, fourth}), clipend)),
          origin((start * subpixels + subpixels / 2) -
                 (fourth + c.topleft + c.topright + c.bottomleft) * 0.25f * subpixels) {}

    float start, end;
    float origin;  // from the parallelogram's centre to the first sample, in subpixels
};

bool fitints(auto... values) { return ((std::abs(values) < 0x1p31f) && ...); }

// The parallelogram's centre shows the texel at half the block's size, rounded down.
affineaxis axisof(i32 size, i32 dx, i32 dy, i32 originx, i32 originy) {
    const i32 fromcentre = (wrapmul(originx, dx) >> subpixelbits) + (wrapmul(originy, dy) >> subpixelbits);
    return {(size >> 1) * onetexel + fromcentre, dx, dy, size * onetexel};
}

// Sprites that are mirrored or stand on their side are drawn without their shear. Clients rely on that.
void dropshear(affinestate& state) {
    if (state.u.dx == 0) state.v.dy = 0;
    if (state.u.dx <= 0 && state.v.dx == 0) state.u.dy = 0;
}

}  // namespace

affinestate transformsetup(const spriteshape& shape, const rect& clip, const parallelogram& corners) {
    if (shape.width > maxaffineside || shape.height > maxaffineside) return {};
    const cornervalues x = withouttrims({corners.x0, corners.x1, corners.x2}, shape);
    const cornervalues y = withouttrims({corners.y0, corners.y1, corners.y2}, shape);
    const bounds columns(x, x.bottomleft + x.across(), clip.left, clip.right);
    const bounds rows(y, y.topright + y.down(), clip.top, clip.bottom);
    if (columns.end <= columns.start || rows.end <= rows.start) return {};

    const float inverse = 1 / (y.down() * x.across() - x.down() * y.across());
    const float dudx = shape.width * inverse * y.down() * onetexel;
    const float dvdx = shape.height * -inverse * y.across() * onetexel;
    const float dudy = shape.width * -inverse * x.down() * onetexel;
    const float dvdy = shape.height * inverse * x.across() * onetexel;

    // This also turns away a parallelogram without area, and corners that are not numbers.
    if (!fitints(dudx, dvdx, dudy, dvdy, columns.origin, rows.origin)) return {};

    const i32 originx = truncate(columns.origin), originy = truncate(rows.origin);
    affinestate state = {
        .area = clip.cut(truncate(columns.start), truncate(rows.start), truncate(columns.end - columns.start),
                         truncate(rows.end - rows.start)),
        .u = axisof(shape.width, truncate(dudx), truncate(dudy), originx, originy),
        .v = axisof(shape.height, truncate(dvdx), truncate(dvdy), originx, originy),
    };
    dropshear(state);
    return state;
}

}  // namespace limner
