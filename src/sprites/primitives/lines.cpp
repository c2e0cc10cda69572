#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "sprites/primitives/brush.h"
#include "sprites/primitives/primitives.h"

namespace limner {

namespace {

// Where a line starts along one axis, how far it goes, and what of that axis is visible.
struct axis {
    i64 start, extent;
    i32 low, high;  // `high` is exclusive
};

// Calls `visit(major, minor)` for each visible pixel. The major extent is not negative, nor less than the minor one.
// The minor coordinate is 16.16, from the centre of the first pixel, in 64 bits so that any two ends will do.
void walk(axis major, axis minor, auto visit) {
    constexpr i64 one = 1 << 16;
    const double slope = major.extent ? static_cast<double>(minor.extent * one) / static_cast<double>(major.extent) : 0;
    const auto step = static_cast<i64>(std::floor(slope + 0.5));

    const i64 first = std::max<i64>(major.start, major.low);
    const i64 end = std::min<i64>(major.start + major.extent + 1, major.high);
    i64 position = minor.start * one + one / 2 + (first - major.start) * step;
    for (i64 along = first; along < end; ++along, position += step) {
        const i64 across = position >> 16;
        if (across >= minor.low && across < minor.high) visit(static_cast<i32>(along), static_cast<i32>(across));
    }
}

// Paints those pixels of the line within the surface's clip that are `allowed(x, y)`.
void paintline(const drawsurface& surface, i32 x0, i32 y0, i32 x1, i32 y1, const brush& ink, auto allowed) {
    // Whichever end comes first, the pixels are the same.
    if (i64{x1} - x0 + y1 - y0 < 0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const axis horizontal{x0, i64{x1} - x0, surface.clip.left, surface.clip.right};
    const axis vertical{y0, i64{y1} - y0, surface.clip.top, surface.clip.bottom};

    std::array<u32*, 128> batch;
    std::size_t count = 0;
    const auto plot = [&](i32 x, i32 y) {
        if (!allowed(x, y)) return;
        batch[count++] = surface.at(x, y);
        if (count < batch.size()) return;
        ink.plot(batch);
        count = 0;
    };
    if (horizontal.extent > vertical.extent) {
        walk(horizontal, vertical, plot);
    } else {
        walk(vertical, horizontal, [&](i32 y, i32 x) { plot(x, y); });
    }
    ink.plot({batch.data(), count});
}

}  // namespace

void drawhline(const rendercontext& context, i32 x, i32 y, i64 length, u32 colour, blend mode) {
    const drawsurface surface = context.surface();
    if (y < surface.clip.top || y >= surface.clip.bottom) return;
    brush(colour, mode).fill(surface, surface.clip.cut(x, y, length, 1));
}

void drawvline(const rendercontext& context, i32 x, i32 y, i64 length, u32 colour, blend mode) {
    const drawsurface surface = context.surface();
    if (x < surface.clip.left || x >= surface.clip.right) return;
    brush(colour, mode).fill(surface, surface.clip.cut(x, y, 1, length));
}

void drawline(const rendercontext& context, i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, blend mode) {
    if (y0 == y1) return drawhline(context, std::min(x0, x1), y0, std::abs(i64{x1} - x0) + 1, colour, mode);
    if (x0 == x1) return drawvline(context, x0, std::min(y0, y1), std::abs(i64{y1} - y0) + 1, colour, mode);
    paintline(context.surface(), x0, y0, x1, y1, brush(colour, mode), [](i32, i32) { return true; });
}

void drawmaskedline(const rendercontext& context, i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, blend mode,
                    const placedmask& mask) {
    drawsurface surface = context.surface();
    surface.clip = mask.rowsof(surface.clip);
    paintline(surface, x0, y0, x1, y1, brush(colour, mode), [&](i32 x, i32 y) {
        const rect run = mask.runof(surface.clip, y);
        return x >= run.left && x < run.right;
    });
}

}  // namespace limner
