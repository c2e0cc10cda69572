// Texture coordinates across a triangle, in perspective: u * w, v * w and w are planes through the unrounded corners.
#pragma once

#include "raster/planes.h"

namespace limner::LIMNER_ISA {

// A row that ends within the second half of a block goes on with the first half's step in the wrapped and clamped
// fills, and takes the second half's in the scaled and three-texture ones.
enum class shorthalf { keepsstep, takesownstep };

// Coordinates are exact at every 16th pixel of a row and move by a fixed step from pair to pair; at the 8th pixel of
// such a block only the step changes. The second pixel of every pair lies half the block's first step ahead.
template <shorthalf ending>
class textureplane {
public:
    textureplane(const trianglestate& state, const outline& shape) {
        const auto terms = [&](int lane, float w) { return float4{state.texu[lane], state.texv[lane], 1, 1} * w; };
        const auto run = [&](screenpos to) { return screenpos{to.y - state.pos0.y, to.x - state.pos0.x}; };
        const float4 atcorner = terms(texlane[0], state.persp0);
        const gradient change(terms(texlane[1], state.persp1) - atcorner, run(state.pos1),
                              terms(texlane[2], state.persp2) - atcorner, run(state.pos2));
        const float4 atorigin = atcorner - state.pos0.y * change.dy - state.pos0.x * change.dx;
        const float4 down = static_cast<float>(shape.firstrow) * change.dy;

        dx = anchors::of(change.dx, change.dx);
        dy = anchors::of(change.dy, change.dy);
        rowstart = anchors::of(atorigin + down, atorigin + halfblock * change.dx + down);
    }

    void nextrow(bool) { rowstart = rowstart.plus(1, dy); }

    void startrow(const spanrow& row) {
        block = rowstart.plus(static_cast<float>(row.first), dx);
        exact = block.coordinates();
        startblock();
    }

    void sample(fragment& f, i32) const { f.coordinates = start + pairstep * pairindices(); }

    void advance(i32 done, i32 remaining) {
        start += pairstep * u16{lanecount / 2};
        if (done % halfblock != 0) return;
        if (done % (2 * halfblock) == 0) return startblock();
        if (ending == shorthalf::keepsstep && remaining < halfblock) return;

        const pixels halfway = swaphalves(exact);
        block = block.plus(2 * halfblock, dx);
        exact = block.coordinates();
        pairstep = firsttwowords((exact - halfway) >> 2);
    }

private:
    static constexpr i32 halfblock = 8;

    // u and v at two columns half a block apart, in each quad.
    struct anchors {
        floats num;  // times w
        floats w;

        // From u * w, v * w, w and w at each.
        static anchors of(float4 here, float4 ahead) {
            return {everyquad(__builtin_shufflevector(here, ahead, 0, 1, 4, 5)),
                    everyquad(__builtin_shufflevector(here, ahead, 2, 3, 6, 7))};
        }

        anchors plus(float times, const anchors& step) const { return {num + times * step.num, w + times * step.w}; }
        pixels coordinates() const { return as<pixels>(roundeven(num * (1.0f / w))); }
    };

    void startblock() {
        const pixels rise = swaphalves(exact) - exact;
        const words secondofpair = as<words>((laneindices() & 1) == 1);
        start = firsttwowords(exact) + (firsttwowords(rise >> 3) & secondofpair);
        pairstep = firsttwowords(rise >> 2);
    }

    // The place of each pixel's pair in the vector, in both its words.
    static words pairindices() { return as<words>((laneindices() >> 1) * 0x10001); }

    anchors dx, dy;
    anchors rowstart;  // at column 0
    anchors block{};
    pixels exact{};  // the coordinates of `block`
    words start{};   // of the vector's first pair, in every pair
    words pairstep{};
};

}  // namespace limner::LIMNER_ISA
