// A turn of a model's points or normals about one axis. About z it runs the other way from a matrix's turn.
#pragma once

#include "geometry/tables.h"
#include "util/simd/float4.h"

namespace limner {

// Each axis is named by the two elements that its turn mixes: a quarter turn brings the second into the first.
template <int first, int second>
struct axisturn {
    explicit axisturn(i32 angle) : by(angle) {}

    void operator()(float4& p) const {
        const float a = p[first], b = p[second];
        p[first] = a * by.cos + b * by.sin;
        p[second] = b * by.cos - a * by.sin;
    }

    turn by;
};

using turnaboutx = axisturn<2, 1>;
using turnabouty = axisturn<0, 2>;
using turnaboutz = axisturn<0, 1>;

}  // namespace limner
