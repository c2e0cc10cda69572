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

enum class cadence { everypixel, everyfour };
enum class rounding { towardzero, nearest };

// Channels are 8.8 words that wrap. A pixel takes the colour of the column to its right, which is still on the
// triangle.
template <cadence changes, rounding steps = rounding::towardzero>
class colourplane {
public:
    colourplane(const trianglestate&, const outline& shape) {
        const corner& top = shape.top;
        const auto rise = [&](const corner& to) { return (channelsof(to.colour) - channelsof(top.colour)) * 256; };
        const auto run = [&](const corner& to) {
            return screenpos{static_cast<float>(to.y - top.y), static_cast<float>(to.x - top.x)};
        };
        const gradient change(rise(shape.middle), run(shape.middle), rise(shape.bottom), run(shape.bottom));
        dcolourdx = towords(change.dx);
        dcolourdy = towords(change.dy);

        const words attop = widenpairs(broadcast<pixels>(top.colour)).first * everypixel({256, 256, 256, 257});
        const words columns = changes == cadence::everypixel ? pixelindices().first : pixelindices().first & 4;
        rowcolour = attop + dcolourdx * (columns + static_cast<u16>(1 - top.x)) +
                    dcolourdy * static_cast<u16>(shape.firstrow - top.y);
    }

    void nextrow(bool) { rowcolour += dcolourdy; }
    void startrow(const spanrow& row) { colour = rowcolour + dcolourdx * static_cast<u16>(row.first); }
    void advance(i32, i32) { colour += dcolourdx * lanecount; }

    void sample(fragment& f, i32 count) const {
        // A row that ends in a group of three gives its last pixel a colour of its own.
        const words own = changes == cadence::everypixel ? ~words{} : as<words>((laneindices() | 3) == count);
        f.colour = {colour, colour + (dcolourdx * 2 & own)};
    }

private:
    // A step that is not finite, as on a triangle without area, becomes 0.
    static words towords(float4 step) {
        return lowwords(steps == rounding::nearest ? roundeven(everyquad(step)) : truncate(everyquad(step)));
    }

    words dcolourdx, dcolourdy;
    words rowcolour;  // for a row that starts in column 0
    words colour{};   // of the first pair of each quad
};

// What a row does that ends within the second half of a block.
enum class shorthalf { keepsstep, takesownstep };

// Coordinates are exact at every 16th pixel of a row and move by a fixed step from pair to pair; at the 8th pixel of
// such a block only the step changes. The second pixel of every pair lies half the block's first step ahead.
template <shorthalf ending>
class textureplane {
public:
    textureplane(const trianglestate& state, const outline& shape) {
        const auto terms = [&](int lane, float w) { return float4{state.texu[lane], state.texv[lane], 1, 1} * w; };
        const auto run = [&](screenpos to) { return screenpos{to.y - state.pos0.y, to.x - state.pos0.x}; };
        const float4 atcorner = terms(3, state.persp0);
        const gradient change(terms(1, state.persp1) - atcorner, run(state.pos1), terms(0, state.persp2) - atcorner,
                              run(state.pos2));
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

    static words pairindices() { return as<words>((laneindices() >> 1) * 0x10001); }

    anchors dx, dy;
    anchors rowstart;  // at column 0
    anchors block{};
    pixels exact{};  // the coordinates of `block`
    words start{};   // of the vector's first pair, in every pair
    words pairstep{};
};

// The barycentric weights of the three corners. They follow the triangle's left edge, and change from pair to pair.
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

        const i32 lostrows = shape.firstrow - shape.top.y;
        const i32 lostlower = !shape.middleonright && shape.middle.y < 0 ? -shape.middle.y : 0;
        weights = int4{0, 1, 2, 3} == shape.top.index ? whole - float4{} : float4{};
        weights += static_cast<float>(lostrows - lostlower) * weightstepupper;
        weights += static_cast<float>(lostlower) * weightsteplower;
    }

    void nextrow(bool lower) { weights += lower ? weightsteplower : weightstepupper; }

    void startrow(const spanrow& row) {
        const ints rounded = roundeven(everyquad(weights));
        const words atfirst = as<words>(packsaturated(rounded, rounded)) + dweightdx * static_cast<u16>(row.skipped);
        firstpair = signextend(atfirst) + (dweightdx2 * 2 & (laneindices() >= 4));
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
