/*
 * Paints one triangle slowly, as a reference for comparing other fills pixel by pixel. paint()
 * rounds and sorts the corners, solves how colours, texture coordinates and weights change per
 * column and row, and then walks down the rows, keeping the values at the left edge in step. For
 * each pixel paintrow() collects the inputs, and channel() makes one byte at a time from them
 * through texel() and combined(). The sorted corners and solved steps are shared members, so
 * sorting comes before solving and solving before the first row.
 */
#include "raster/fillmodel.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace limner::model {
namespace {

template <class type>
using triple = std::array<type, 3>;
using uv = std::array<i64, 2>;

int byteof(u32 pixel, int channel) { return static_cast<int>(pixel >> (8 * channel) & 255); }
int word(i64 value) { return static_cast<int>(value & 0xffff); }
// Keeps the low 16 bits and reads them as signed: 32768 becomes -32768.
int signedword(i64 value) { return static_cast<i16>(value); }
// The product without its low 16 bits, rounded down. A texel of 200 under a colour of 255 * 256
// gives 199, so even white takes one off.
int high(i64 a, i64 b) { return static_cast<int>(a * b >> 16); }
float real(i64 value) { return static_cast<float>(value); }

// As the processor converts: what does not fit becomes the lowest int.
i64 whole(float value) { return std::fabs(value) < 2147483648.0f ? static_cast<i64>(value) : INT_MIN; }
// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
i64 nearest(float value) { return whole(std::nearbyint(value)); }

struct corner {
    // The corner's place in the state, by which edgeweights is indexed after the sort.
    int index;
    i64 y, x;
    u32 colour;
};

// One of u * w, v * w and w.
struct plane {
    // at0 and at8 are the values in columns 0 and 8 of the current row.
    float dx, dy, at0, at8;
};

struct pixelinputs {
    uv coordinate;
    std::array<int, 4> colour;
    triple<int> weights;
};

class painter {
public:
    painter(const recipe& howtofill, const trianglestate& inputs, const window& target)
        : how(howtofill), state(inputs), clip(target) {}

    void paint() {
        // Only blends need weights, so only they are dropped when solveweights() finds no area.
        if (!ordercorners() || (blended() && !solveweights())) {
            return;
        }
        solvecolours();
        solvetextures();
        const i64 longslope = slope(top, bottom);
        // With a flat top the slope to the middle corner says nothing, so the columns decide.
        const bool middleonright = middle.y == top.y ? middle.x >= top.x : slope(top, middle) > longslope;
        // The weights are whole at the corner where the left edge starts.
        edgeweights[(middle.y == top.y && !middleonright ? middle : top).index] = 32767;
        // Moves the weights down the left edge, which is the long edge when the middle corner is
        // on the right.
        const auto stepweights = [&](i64 rows, i64 shortslope) {
            const float along = real(middleonright ? longslope : shortslope) / 65535.0f;
            for (int k = 0; k < 3; k++) {
                edgeweights[k] += real(rows) * (along * weightdx[k] + weightdy[k]);
            }
        };
        if (top.y < 0 && middleonright) {
            stepweights(-top.y, 0);
        } else if (top.y < 0) {
            // Rows above the clip follow the first short edge as far as the middle corner and the
            // second one after it. From row -10 with the middle at -4, that is 6 rows and then 4.
            stepweights(std::min(-top.y, middle.y - top.y), slope(top, middle));
            stepweights(std::max<i64>(-middle.y, 0), slope(middle, bottom));
        }
        // The bottom row is left out, so triangles above and below a common row do not both draw
        // it.
        for (i64 y = std::max<i64>(top.y, 0); y < std::min<i64>(bottom.y, clip.height); y++) {
            const corner& from = y < middle.y ? top : middle;
            const i64 shortslope = slope(from, y < middle.y ? middle : bottom);
            const i64 shortedge = (from.x * 65536 + (y - from.y) * shortslope) >> 16;
            const i64 longedge = (top.x * 65536 + (y - top.y) * longslope) >> 16;
            paintrow(y, middleonright ? longedge : shortedge, middleonright ? shortedge : longedge);
            stepweights(1, shortslope);
            for (plane& q : planes) {
                q.at0 += q.dy;
                q.at8 += q.dy;
            }
        }
    }

private:
    bool has(option wanted) const { return (how.options & wanted) != 0; }
    // Leans on the order of the enumerators, as blended() and coordinate() do.
    bool textured() const { return how.from >= source::wrap; }
    bool blended() const { return how.from >= source::blend3clamped; }

    // Columns per row in 65536ths: 3 columns over 2 rows give 98304. Corners in the same row give
    // 0 and no division.
    static i64 slope(const corner& a, const corner& b) { return a.y == b.y ? 0 : (b.x - a.x) * 65536 / (b.y - a.y); }

    bool ordercorners() {
        const triple<u32> colours{state.colour0, state.colour1, state.colour2};
        triple<corner> corners{};
        triple<float> y{};
        for (int k = 0; k < 3; k++) {
            corners[k] = {k, nearest(positions[k].y), nearest(positions[k].x), colours[k]};
            // A corner outside a signed word drops the triangle. So does one that is no number,
            // since whole() makes it INT_MIN, which does not fit.
            if (corners[k].y != signedword(corners[k].y) || corners[k].x != signedword(corners[k].x)) {
                return false;
            }
            // Rows of 0.2 and 0.4 are a tie for a blend, which compares them rounded, but not for
            // the other fills.
            y[k] = blended() ? real(corners[k].y) : positions[k].y;
        }
        using order = triple<int>;
        const bool zerofirst = blended() ? y[0] <= y[2] : y[0] < y[2];
        const order rising = y[1] < y[2] ? order{0, 1, 2} : zerofirst ? order{0, 2, 1} : order{2, 0, 1};
        // The choice in a tie shows, because colours are measured from the top corner. Rows 0, 0
        // and 8 put corner 1 on top.
        const order falling = y[1] >= y[2] ? order{2, 1, 0} : y[0] < y[2] ? order{1, 0, 2} : order{1, 2, 0};
        const order chosen = y[0] < y[1] ? rising : falling;
        top = corners[chosen[0]];
        middle = corners[chosen[1]];
        bottom = corners[chosen[2]];
        return true;
    }

    void solvecolours() {
        const float dxm = real(middle.x - top.x), dym = real(middle.y - top.y);
        const float dxb = real(bottom.x - top.x), dyb = real(bottom.y - top.y);
        const float r = 1.0f / (dxm * dyb - dym * dxb);
        const auto convert = blended() ? nearest : whole;
        for (int c = 0; c < 4; c++) {
            // Colours have eight bits of fraction: a rise of 128 over 8 columns becomes 4096 a
            // column.
            const float em = real(byteof(middle.colour, c) - byteof(top.colour, c)) * 256;
            const float eb = real(byteof(bottom.colour, c) - byteof(top.colour, c)) * 256;
            colourdx[c] = convert((em * dyb - eb * dym) * r);
            colourdy[c] = convert((eb * dxm - em * dxb) * r);
        }
    }

    void solvetextures() {
        const auto [p0, p1, p2] = positions;
        const float dx1 = p1.x - p0.x, dy1 = p1.y - p0.y, dx2 = p2.x - p0.x, dy2 = p2.y - p0.y;
        const float r = 1.0f / (dx1 * dy2 - dy1 * dx2);
        const triple<float> w{state.persp0, state.persp1, state.persp2};
        // Corners 0, 1 and 2 have their coordinates in lanes 3, 1 and 0. Multiplied by w they
        // change evenly across the screen, which u and v alone do not.
        const triple<triple<float>> values{{{state.texu[3] * w[0], state.texu[1] * w[1], state.texu[0] * w[2]},
                                            {state.texv[3] * w[0], state.texv[1] * w[1], state.texv[0] * w[2]},
                                            w}};
        for (int i = 0; i < 3; i++) {
            const auto [q0, q1, q2] = values[i];
            const float dx = ((q1 - q0) * dy2 - (q2 - q0) * dy1) * r;
            const float dy = ((q2 - q0) * dx1 - (q1 - q0) * dx2) * r;
            // The value at the clip's top-left pixel, from unrounded positions. Regrouping these
            // float sums could change a last bit, and with it a texel.
            const float origin = (q0 - p0.y * dy) - p0.x * dx;
            const float down = real(std::max<i64>(top.y, 0)) * dy;
            planes[i] = {dx, dy, origin + down, (origin + 8 * dx) + down};
        }
    }

    bool solveweights() {
        // 0.5 becomes 1 here but 0 in nearest(), so a triangle can have rows to walk and yet no
        // area here.
        const auto halfup = [](float value) { return std::floor(value + 0.5f); };
        const auto [p0, p1, p2] = positions;
        const float a = halfup(p1.x) - halfup(p0.x), b = halfup(p1.y) - halfup(p0.y);
        const float c = halfup(p2.x) - halfup(p0.x), d = halfup(p2.y) - halfup(p0.y);
        const float area = a * d - c * b;
        // Each weight is 32767 at its own corner and 0 along the edge across from it. Without area
        // the quotients are not finite, but paint() returns before using them.
        weightdx = {(d - b) * -32767 / area, 32767 * d / area, -32767 * b / area};
        weightdy = {(a - c) * -32767 / area, -32767 * c / area, 32767 * a / area};
        return area != 0;
    }

    // The exact coordinate 8 * eighth columns after `first`.
    uv sample(i64 first, int eighth) const {
        triple<float> q{};
        for (int i = 0; i < 3; i++) {
            // Even eighths start at column 0 and odd ones at column 8; both then go on by 16
            // columns at a time. Eighth 3 is 8 + 16 = 24.
            q[i] = (eighth % 2 == 0 ? planes[i].at0 : planes[i].at8) + real(first) * planes[i].dx;
            for (int block = 0; block < eighth / 2; block++) {
                q[i] += 16 * planes[i].dx;
            }
        }
        return {nearest(q[0] * (1.0f / q[2])), nearest(q[1] * (1.0f / q[2]))};
    }

    uv coordinate(i64 first, int k, int count) const {
        // Only every eighth column is divided by w. The pixels between are interpolated, in blocks
        // of 16 that have a start, a half and an end.
        const int eighth = k / 16 * 2;
        const uv start = sample(first, eighth), half = sample(first, eighth + 1), end = sample(first, eighth + 2);
        const bool secondhalfwhole = count >= eighth * 8 + 16;
        // In a last block of fewer than 16 pixels, unscaled sources keep the step of the first
        // half. Of 30 pixels, number 26 does so, because 16 + 16 is more than 30.
        const bool newstep = secondhalfwhole || how.from >= source::scaled;
        uv result{};
        for (int i = 0; i < 2; i++) {
            // An odd pixel adds an eighth of the first half's step, even in the second half. Pixel
            // 5 is the start plus that eighth and two quarters.
            result[i] = start[i] + k % 2 * ((half[i] - start[i]) >> 3);
            for (int pair = 0; pair < k % 16 / 2; pair++) {
                result[i] += (pair >= 4 && newstep ? end[i] - half[i] : half[i] - start[i]) >> 2;
            }
        }
        return result;
    }

    pixelinputs inputsof(i64 y, i64 left, int k, int count) const {
        const i64 first = std::max<i64>(left, 0);
        pixelinputs in{coordinate(first, k, count), {}, {}};
        // Four pixels share the colour of their first column, but the last of three left over has
        // its own. Of 7 pixels, 0 to 3 share one, 4 and 5 another, and 6 stands alone.
        const bool owncolour = how.from == source::gouraudexact || (count % 4 == 3 && k == count - 1);
        const i64 column = first + (owncolour ? k : k / 4 * 4);
        for (int c = 0; c < 4; c++) {
            // An alpha of 255 starts as 65535, the other channels as 65280.
            const int attop = byteof(top.colour, c) * (c == 3 ? 257 : 256);
            in.colour[c] = word(attop + (column + 1 - top.x) * colourdx[c] + (y - top.y) * colourdy[c]);
        }
        for (int i = 0; i < 3; i++) {
            // Limited before the conversion, which would turn a value beyond the ints into the
            // lowest one.
            const i64 atedge = nearest(std::clamp(edgeweights[i], -32768.0f, 32767.0f));
            // Steps over the columns that the clip cuts off at the left. Adding a half and
            // truncating takes 2.6 to 3 but -2.6 to -2.
            const int start = signedword(atedge + (first - left) * whole(weightdx[i] + 0.5f));
            in.weights[i] = std::clamp(start + k / 2 * signedword(whole(2 * weightdx[i] + 0.5f)), -32768, 32767);
        }
        return in;
    }

    uv clamped(const uv& at) const {
        // The cut to a signed word comes first, so 32768 lands on the lower limit. std::clamp
        // needs that limit to be no higher than the upper one.
        return {std::clamp<int>(signedword(at[0]), state.texclampmin.u, state.texclampmax.u),
                std::clamp<int>(signedword(at[1]), state.texclampmin.v, state.texclampmax.v)};
    }

    u32 texel(int texture, const uv& at) const {
        const u32* page = std::array{state.texels0, state.texels1, state.texels2}[texture];
        const auto scale = std::array{state.texscale0, state.texscale1, state.texscale2}[texture];
        const auto offset = std::array{state.texoffset0, state.texoffset1, state.texoffset2}[texture];
        // Wraps at 128 texels either way, in rows of 256, so column -1 reads column 127.
        const auto read = [&](i64 column, i64 row) { return page[(column & 127) + 256 * (row & 127)]; };
        if (how.from == source::wrap) {
            return read(at[0] >> 9, at[1] >> 9);
        }
        if (how.from == source::scaled || how.from == source::blend3scaled) {
            return read(high(word(at[0]), scale.u) + offset.u, high(word(at[1]), scale.v) + offset.v);
        }
        return read(clamped(at)[0] >> 7, clamped(at)[1] >> 7);
    }

    int combined(const pixelinputs& in, int c) const {
        int t = byteof(texel(0, in.coordinate), c);
        if (blended()) {
            int sum = 0;
            for (int i = 0; i < 3; i++) {
                sum += high(byteof(texel(i, in.coordinate), c), in.weights[i]);
            }
            // A weight of 32767 halves a texel, 255 to 127, and doubling makes that 254. Weights
            // below zero can pull the sum under 0.
            t = 2 * std::max(sum, 0);
        }
        if (has(add)) {
            // May pass 255. The limit comes in paintrow(), after any weighing against the target
            // or the fog.
            return t + (in.colour[c] >> 8);
        }
        return has(sub) ? std::max(t - (in.colour[c] >> 8), 0) : high(t, in.colour[c]);
    }

    int channel(const pixelinputs& in, const pixelinputs& leftofpair, int c, int target) const {
        if (how.from == source::flat) {
            return byteof(state.colour0, c);
        }
        if (!textured()) {
            return has(constant) ? high(in.colour[c], state.alphaweight) + high(target, state.dstweight)
                                 : in.colour[c] >> 8;
        }
        // Looks at the whole texel before the colour touches it, and skips the fog as well.
        if (has(key) && texel(0, in.coordinate) == 0) {
            return target;
        }
        int m = combined(in, c);
        if (has(constant)) {
            m = high(m, state.srcweight) + high(target, state.dstweight);
        }
        if (has(texalpha)) {
            // Both pixels of a pair are weighed by the alpha of the left one.
            const int weight = combined(leftofpair, 3) * 256;
            m = high(m, weight) + high(target, 0xffff - weight);
        }
        if (has(light)) {
            const uv at = clamped(in.coordinate);
            const int shift = 7 + std::min<int>(state.lightshift, 16);
            // The first cell of the map is at byte 1. Blends find their cell by the same
            // coordinate.
            m = m * state.lightmap[1 + (at[0] >> shift) + 256 * (at[1] >> shift)] / 256;
        }
        if (has(fog)) {
            // An alpha of 127 is 0x7f7f here and gives a weight of 63230. At 0x400 or below only
            // fog remains.
            const int alpha = in.colour[3] < 0x8000 ? in.colour[3] : 0x7f00 + (in.colour[3] & 255);
            const int weight = std::max(2 * alpha - 0x800, 0);
            m = high(m, weight) + high(state.fogcolour[c], 0xffff - weight);
        }
        return m;
    }

    void paintrow(i64 y, i64 left, i64 right) const {
        const i64 first = std::max<i64>(left, 0);
        // Zero or less when nothing of the row is inside the clip, and then the loop does not run.
        const int count = static_cast<int>(std::min<i64>(right, clip.width) - first);
        for (int k = 0; k < count; k++) {
            const pixelinputs in = inputsof(y, left, k, count);
            const pixelinputs leftofpair = inputsof(y, left, k / 2 * 2, count);
            u32& pixel = clip.pixels[y * clip.stride + first + k];
            u32 result = 0;
            for (int c = 0; c < 4; c++) {
                result |= static_cast<u32>(std::min(channel(in, leftofpair, c, byteof(pixel, c)), 255)) << (8 * c);
            }
            // Stored after the loop, because each channel reads its target from the old pixel.
            pixel = result;
        }
    }

    // Held by reference, so the arguments have to outlive the painter, as they do in draw().
    const recipe& how;
    const trianglestate& state;
    const window& clip;
    const triple<screenpos> positions{state.pos0, state.pos1, state.pos2};
    corner top{}, middle{}, bottom{};
    std::array<i64, 4> colourdx{}, colourdy{};
    triple<plane> planes{};
    triple<float> edgeweights{}, weightdx{}, weightdy{};
};

}  // namespace

void draw(const recipe& how, const trianglestate& state, const window& clip) { painter(how, state, clip).paint(); }

}  // namespace limner::model
