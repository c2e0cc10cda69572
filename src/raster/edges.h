// A triangle's outline: its corners in order, and the two edges that bound each of its rows.
#pragma once

#include <array>
#include <cstddef>

#include "context/rendertarget.h"
#include "raster/trianglestate.h"
#include "util/arithmetic.h"
#include "util/simd/lanes.h"

namespace limner::LIMNER_ISA {

struct corner {
    i32 y, x;  // whole pixels
    u32 colour;
    i32 index;  // which of the caller's three it is
};

// The change of x from one row to the next in 16.16, cut toward zero; a level edge counts as one row high. An edge may
// run further than 32767 columns in one row, hence the 64 bits. A double holds the quotient closely enough to cut it
// right.
inline i64 slope(const corner& from, const corner& to) {
    const i32 rows = to.y - from.y;
    return static_cast<i64>((to.x - from.x) * 65536.0 / (rows > 0 ? rows : 1));
}

// An edge on its way down. The sums wrap, but every position on the edge is in range.
struct edge {
    edge(const corner& from, i64 slope, i32 row)
        : step(static_cast<u32>(slope)), x((static_cast<u32>(from.x) << 16) + step * static_cast<u32>(row - from.y)) {}

    i32 column() const { return static_cast<i32>(x) >> 16; }

    u32 step, x;
};

// The fills of one texture or none order the corners by their exact y; the others by their rounded y, and break one
// tie the other way. The order decides no pixel's cover, but the planes start at the top corner.
enum class ordering { exact, rounded };

// The top, middle and bottom corner, by which of the three lies above which. A table, since no branch predictor can
// guess them.
inline const u8* topdown(bool zeroaboveone, bool oneabovetwo, bool zeroabovetwo) {
    static constexpr u8 orders[8][3] = {{2, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 0, 2},
                                        {2, 0, 1}, {0, 2, 1}, {0, 1, 2}, {0, 1, 2}};
    return orders[zeroaboveone * 4 + oneabovetwo * 2 + zeroabovetwo];
}

struct outline {
    // False if there is nothing to draw.
    bool setup(const trianglestate& state, ordering by) {
        const std::array<corner, 3> corners{
            {{limner::roundeven(state.pos0.y), limner::roundeven(state.pos0.x), state.colour0, 0},
             {limner::roundeven(state.pos1.y), limner::roundeven(state.pos1.x), state.colour1, 1},
             {limner::roundeven(state.pos2.y), limner::roundeven(state.pos2.x), state.colour2, 2}}};
        const auto& [a, b, c] = corners;
        if ((biased(a) | biased(b) | biased(c)) > 0xffff) return false;

        const float y0 = state.pos0.y, y1 = state.pos1.y, y2 = state.pos2.y;
        const u8* order = by == ordering::exact ? topdown(y0 < y1, y1 < y2, y0 < y2)
                                                : topdown(a.y < b.y, b.y < c.y, a.y < b.y ? a.y <= c.y : a.y < c.y);
        top = corners[order[0]];
        middle = corners[order[1]];
        bottom = corners[order[2]];

        firstrow = top.y > 0 ? top.y : 0;
        rowend = bottom.y < rendertarget.clipheight ? bottom.y : rendertarget.clipheight;
        if (firstrow >= rowend) return false;

        slopeupper = slope(top, middle);
        slopelower = slope(middle, bottom);
        slopelong = slope(top, bottom);
        middleonright = middle.y == top.y ? middle.x >= top.x : slopeupper > slopelong;
        return true;
    }

    corner top, middle, bottom;
    i32 firstrow, rowend;                   // within the clip
    i64 slopeupper, slopelower, slopelong;  // top to middle, middle to bottom, top to bottom
    bool middleonright;

private:
    // Within 16 bits if both coordinates are within 16 signed ones.
    static u32 biased(const corner& at) {
        return (static_cast<u32>(at.y) + 0x8000) | (static_cast<u32>(at.x) + 0x8000);
    }
};

// The pixels of one row that lie within the clip.
struct spanrow {
    u32* pixels;
    i32 first;    // the column of the first
    i32 count;    // at least 1
    i32 skipped;  // columns lost to the clip's left side
};

// Has `span` fill every row of the outline, and tells it of each step down.
template <class spantype>
void walkrows(const outline& shape, spantype& span) {
    const i32 clipwidth = rendertarget.clipwidth;
    const i32 pitch = rendertarget.pitch;
    u32* row = rendertarget.firstpixel + std::ptrdiff_t{shape.firstrow} * pitch;

    const i32 middlerow = shape.middle.y > shape.firstrow ? shape.middle.y : shape.firstrow;
    edge left(shape.top, shape.middleonright ? shape.slopelong : shape.slopeupper, shape.firstrow);
    edge right(shape.top, shape.middleonright ? shape.slopeupper : shape.slopelong, shape.firstrow);

    for (i32 y = shape.firstrow; y < shape.rowend; y++, row += pitch) {
        // Two plain assignments keep the edges in registers.
        if (y == middlerow && shape.middleonright) right = edge(shape.middle, shape.slopelower, y);
        if (y == middlerow && !shape.middleonright) left = edge(shape.middle, shape.slopelower, y);

        const i32 first = left.column() > 0 ? left.column() : 0;
        const i32 count = (right.column() < clipwidth ? right.column() : clipwidth) - first;
        if (count > 0) span.fill({row + first, first, count, first - left.column()});
        span.nextrow(y >= middlerow);
        left.x += left.step;
        right.x += right.step;
    }
}

}  // namespace limner::LIMNER_ISA
