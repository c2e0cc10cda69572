// Which texel meets which pixel. For each placement, `cover` cuts a run of pixels to where it has texels, and
// `walkalong` gives the walk that reads them from a pixel on.
#pragma once

#include <algorithm>

#include "sprites/drawing/formats.h"

namespace limner::LIMNER_ISA {

// A fixed-point coordinate along a run.
struct ramp {
    ramp(u32 start, u32 step) : start(start), step(step), lanesteps(as<pixels>(laneindices()) * step) {}

    u32 at(i32 i) const { return start + i * step; }
    pixels from(i32 i) const { return at(i) + lanesteps; }

    u32 start, step;
    pixels lanesteps;
};

struct blockwalk {
    u32 first;

    pixels offsets(i32 i) const { return first + i + as<pixels>(laneindices()); }
    texelvector fetch(const auto& format, i32 i) const { return format.adjacent(first + i); }
};

struct scaledwalk {
    u32 row;
    ramp u;
    u32 lastwindow;  // the last offset from which a whole vector can be read
    bool windowed;   // a vector's texels lie no further apart than its pixels

    pixels offsets(i32 i) const { return row + (u.from(i) >> scaledfractionbits); }

    texelvector fetch(const auto& format, i32 i) const {
        if (!windowed) return format.scattered(offsets(i));
        const u32 window = std::min(row + (u.at(i) >> scaledfractionbits), lastwindow);
        const texelvector nearby = format.adjacent(window);
        const pixels order = offsets(i) - window;
        return {permute(nearby.colour, order), permute(nearby.stored, order)};
    }
};

struct affinewalk {
    ramp u, v;
    u32 stride;

    pixels offsets(i32 i) const {
        return (v.from(i) >> affinefractionbits) * stride + (u.from(i) >> affinefractionbits);
    }
    texelvector fetch(const auto& format, i32 i) const { return format.scattered(offsets(i)); }
};

// An upright sprite has a texel for every pixel of its area.
inline rect cover(const auto&, rect run) { return run; }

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
    const i32 across = x - where.area.left, down = y - where.area.top;
    return {ramp(where.u.at(across, down), where.u.dx), ramp(where.v.at(across, down), where.v.dx),
            static_cast<u32>(block.stride)};
}

}  // namespace limner::LIMNER_ISA
