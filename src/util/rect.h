// Rectangles of pixels, and checked views of them in flat arrays.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include "bridge/exceptions.h"
#include "util/types.h"

namespace limner {

// Right and bottom are exclusive. An inverted rectangle is empty, and its sides may then be any ints.
struct rect {
    i32 left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr i32 width() const { return right - left; }
    constexpr i32 height() const { return bottom - top; }
    constexpr bool operator==(const rect&) const = default;

    // What lies in this of the `w` by `h` box at (x, y); all zeros when nothing does.
    constexpr rect cut(i64 x, i64 y, i64 w, i64 h) const {
        const i64 l = std::max<i64>(left, x), r = std::min<i64>(right, x + w);
        const i64 t = std::max<i64>(top, y), b = std::min<i64>(bottom, y + h);
        if (r <= l || b <= t) return {};
        return {static_cast<i32>(l), static_cast<i32>(t), static_cast<i32>(r), static_cast<i32>(b)};
    }
};

// `height` rows of `width` elements, `scan` elements apart. Without elements, both sizes are 0.
template <class element>
struct rowview {
    element* first = nullptr;
    i32 scan = 0, width = 0, height = 0;

    element* row(i32 y) const { return first + static_cast<std::ptrdiff_t>(y) * scan; }

    // The `w` by `h` rectangle at (x, y), which must lie inside. A size of 0 or less gives an empty view.
    rowview part(i32 x, i32 y, i32 w, i32 h) const {
        if (w <= 0 || h <= 0) return {};
        requireargument(x >= 0 && y >= 0 && w <= width - x && h <= height - y, "The rectangle leaves its image");
        return {row(y) + x, scan, w, h};
    }
};

// The rows that Java describes by an offset and a scan, which may be negative; all must lie inside the array.
template <class element>
rowview<element> rowsofarray(std::span<element> array, i32 offset, i32 scan, i32 w, i32 h) {
    if (w <= 0 || h <= 0) return {};
    const i64 lastrow = offset + static_cast<i64>(h - 1) * scan;
    requireargument(std::min<i64>(offset, lastrow) >= 0 && std::max<i64>(offset, lastrow) + w <= std::ssize(array),
                    "The array is null, or does not hold the rectangle");
    return {array.data() + offset, scan, w, h};
}

// The two views have the same size, and may overlap.
template <class source, class element>
void copyrows(rowview<source> from, rowview<element> to) {
    for (i32 y = 0; y < to.height; ++y) std::memmove(to.row(y), from.row(y), to.width * sizeof(element));
}

}  // namespace limner
