// What varies across a triangle: its colour, its texture coordinates and the weights of three textures. Clients know
// these fills by their exact pixels, so each sum here is made in a fixed order and each value changes at a fixed
// cadence.
//
// A plane is solved once, and goes down the triangle by `nextrow`. Along a row it is set by `startrow`, read by
// `sample` for a vector of `count` pixels, and moved on by `advance`, which is told how many pixels are done and how
// many remain.
#pragma once

#include "raster/edges.h"
#include "raster/fragment.h"

namespace limner::LIMNER_ISA {

// A plane's steps along x and y, from its rises and runs along two sides of the triangle.
struct gradient {
    gradient(float4 rise1, screenpos run1, float4 rise2, screenpos run2) {
        const float reciprocal = 1.0f / (run1.x * run2.y - run1.y * run2.x);
        dx = (rise1 * run2.y - rise2 * run1.y) * reciprocal;
        dy = (rise2 * run1.x - rise1 * run2.x) * reciprocal;
    }

    float4 dx, dy;
};

// The planes that a fill needs, moved together.
template <class... plane>
struct planes : plane... {
    planes([[maybe_unused]] const trianglestate& state, [[maybe_unused]] const outline& shape)
        : plane(state, shape)... {}

    void nextrow([[maybe_unused]] bool lower) { (plane::nextrow(lower), ...); }
    void startrow(const spanrow& row) { (plane::startrow(row), ...); }
    void sample(fragment& f, [[maybe_unused]] i32 count) const { (plane::sample(f, count), ...); }
    void advance([[maybe_unused]] i32 done, [[maybe_unused]] i32 remaining) { (plane::advance(done, remaining), ...); }
};

}  // namespace limner::LIMNER_ISA
