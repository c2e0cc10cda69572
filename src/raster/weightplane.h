// The shares of three textures across a triangle, each whole at its own corner and gone at the opposite edge.
#pragma once

#include "raster/planes.h"

namespace limner::LIMNER_ISA {

// The weights follow the triangle's left edge, and change from pair to pair.
class weightplane {
public:
    // The weights have a rounding of their own, with halves going up, under which a triangle may lose its area.
    static bool solvable(const trianglestate& state) { return sides(state).area() != 0; }

    weightplane(const trianglestate& state, const outline& shape) {
        const sides s(state);
        const float4 dweightdxf = float4{s.first.y - s.second.y, s.second.y, -s.first.y, 0} * whole / s.area();
        const float4 dweightdyf = float4{s.second.x - s.first.x, -s.second.x, s.first.x, 0} * whole / s.area();
        dweightdx = lowwords(truncate(everyquad(dweightdxf + 0.5f)));
        dweightdx2 = signextend(lowwords(truncate(everyquad(2 * dweightdxf + 0.5f))));

        // 65535, not 65536: pixels depend on it.
        const auto along = [&](i64 slope) {
            return static_cast<float>(shape.middleonright ? shape.slopelong : slope) / 65535.0f * dweightdxf +
                   dweightdyf;
        };
        weightstepupper = along(shape.slopeupper);
        weightsteplower = along(shape.slopelower);

        // Rows above the clip are skipped with one product for each edge that the left side follows there.
        const i32 lostrows = shape.firstrow - shape.top.y;
        const i32 lostlower = !shape.middleonright && shape.middle.y < 0 ? -shape.middle.y : 0;
        // They start whole at the corner where the left edge does. That is the middle one of a flat top whose middle
        // corner lies on the left: starting at the top one, across the top edge, would shift every weight by its
        // length.
        const corner& start = shape.middle.y == shape.top.y && !shape.middleonright ? shape.middle : shape.top;
        weights = int4{0, 1, 2, 3} == start.index ? broadcast<float4>(whole) : float4{};
        weights += static_cast<float>(lostrows - lostlower) * weightstepupper;
        weights += static_cast<float>(lostlower) * weightsteplower;
    }

    void nextrow(bool lower) { weights += lower ? weightsteplower : weightstepupper; }

    void startrow(const spanrow& row) {
        // Limited before they are rounded, so that one beyond the ints still stops at the nearer end of a word.
        const float4 highest = broadcast<float4>(32767.0f), lowest = broadcast<float4>(-32768.0f);
        const float4 below = weights > highest ? highest : weights;
        const ints rounded = roundeven(everyquad(below < lowest ? lowest : below));
        const words atfirst = as<words>(packsaturated(rounded, rounded)) + dweightdx * static_cast<u16>(row.skipped);
        const ints secondquad = laneindices() >= 4;  // which starts two pairs on
        firstpair = signextend(atfirst) + (dweightdx2 * 2 & secondquad);
    }

    // The weights stop at the ends of a word. They move one way along a row, so it is enough to limit them when read.
    void sample(fragment& f, i32) const { f.weights = packsaturated(firstpair, firstpair + dweightdx2); }
    void advance(i32, i32) { firstpair += dweightdx2 * (lanecount / 2); }

private:
    static constexpr float whole = 32767;

    // From corner 0 to corners 1 and 2.
    struct sides {
        explicit sides(const trianglestate& state)
            : first(between(state.pos0, state.pos1)), second(between(state.pos0, state.pos2)) {}

        float area() const { return first.x * second.y - second.x * first.y; }

        static screenpos between(screenpos from, screenpos to) {
            const float4 raised = float4{from.y, from.x, to.y, to.x} + 0.5f;
            const float4 nearest = wholenumbers(raised);
            const float4 floor = nearest > raised ? nearest - 1 : nearest;
            return {floor[2] - floor[0], floor[3] - floor[1]};
        }

        screenpos first, second;
    };

    words dweightdx;
    ints dweightdx2;  // rounded on its own
    float4 weightstepupper, weightsteplower;
    float4 weights;    // on the left edge
    ints firstpair{};  // of each quad
};

}  // namespace limner::LIMNER_ISA
