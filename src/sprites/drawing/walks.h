// Which texel meets which pixel. For each placement, `cover` cuts a run of pixels to where it has texels, and
// `walkalong` gives the walk that reads them from a pixel on.
#pragma once

#include <algorithm>

#include "sprites/drawing/formats.h"

namespace limner::LIMNER_ISA {

// A fixed-point coordinate along a run.
struct ramp {
    u32 start, step;

    u32 at(i32 i) const { return start + i * step; }
};

texelvector fetcheach(const auto& walk, const auto& format, i32 i) {
    return format.scattered([&](int lane) { return walk.offset(i + lane); });
}

// For a run of `count` pixels, fewer than a vector: the lanes beyond it read its last texel again.
texelvector fetcheachfirst(const auto& walk, const auto& format, i32 count) {
    return format.scattered([&](int lane) { return walk.offset(std::min(lane, count - 1)); });
}

struct blockwalk {
    std::size_t first;

    std::size_t offset(i32 i) const { return first + i; }
    texelvector fetch(const auto& format, i32 i) const { return format.adjacent(offset(i)); }
    texelvector fetchfirst(const auto& format, i32 count) const { return format.adjacentfirst(first, count); }
};

struct scaledwalk {
    u32 row;
    ramp u;
    u32 lastwindow;  // the last offset from which a whole vector can be read
    bool windowed;   // a vector's texels lie no further apart than its pixels

    u32 offset(i32 i) const { return row + (u.at(i) >> scaledfractionbits); }

    texelvector fetch(const auto& format, i32 i) const {
        if (!windowed) return fetcheach(*this, format, i);
        const u32 window = std::min(offset(i), lastwindow);
        const texelvector nearby = format.adjacent(window);
        const pixels order = ((u.at(i) + as<pixels>(laneindices()) * u.step) >> scaledfractionbits) + (row - window);
        return {permute(nearby.colour, order), permute(nearby.stored, order)};
    }

    texelvector fetchfirst(const auto& format, i32 count) const { return fetcheachfirst(*this, format, count); }
};

struct affinewalk {
    ramp u, v;
    u32 stride;

    u32 offset(i32 i) const { return (v.at(i) >> affinefractionbits) * stride + (u.at(i) >> affinefractionbits); }
    texelvector fetch(const auto& format, i32 i) const { return fetcheach(*this, format, i); }
    texelvector fetchfirst(const auto& format, i32 count) const { return fetcheachfirst(*this, format, count); }
};

// An upright sprite has a texel for every pixel of its area.
inline rect cover(const auto&, rect run) { return run; }

// For a sprite that is its own target: how many pixels in a row are sure not to read what one of them writes first.
inline i32 independentpixels(const auto&) { return 1; }

inline i32 independentpixels(const blockplacement& where) {
    const i32 shift = where.area.left - where.column;
    return where.row == where.area.top && shift > 0 ? shift : INT32_MAX;
}

inline blockwalk walkalong(const blockplacement& where, const texelblock& block, i32 x, i32 y) {
    const u32 row = where.row + (y - where.area.top), column = where.column + (x - where.area.left);
    return {row * block.stride + column};
}

inline scaledwalk walkalong(const scaledplacement& where, const texelblock& block, i32 x, i32 y) {
    const u32 u = where.ustart + (x - where.area.left) * where.du, v = where.vstart + (y - where.area.top) * where.dv;
    return {.row = (v >> scaledfractionbits) * block.stride,
            .u = {u, where.du},
            .lastwindow = block.count - lanecount,
            .windowed = haspermute && where.du <= 1u << scaledfractionbits && block.count >= lanecount};
}

inline rect cover(const affinestate& where, rect run) {
    return where.v.inside(where.u.inside(run, where.area), where.area);
}

inline affinewalk walkalong(const affinestate& where, const texelblock& block, i32 x, i32 y) {
    const auto rampof = [&](const affineaxis& axis) {
        return ramp{static_cast<u32>(axis.at(x - where.area.left, y - where.area.top)), static_cast<u32>(axis.dx)};
    };
    return {rampof(where.u), rampof(where.v), static_cast<u32>(block.stride)};
}

}  // namespace limner::LIMNER_ISA
