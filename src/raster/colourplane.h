// The colour across a triangle, through its rounded corners.
#pragma once

#include "raster/planes.h"

namespace limner::LIMNER_ISA {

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

        // Alpha repeats its byte in the fraction, so that 255 is the whole word.
        const words attop = widenpairs(broadcast<pixels>(top.colour)).first * everypixel({256, 256, 256, 257});
        const words columns = changes == cadence::everypixel ? pixelindices().first : pixelindices().first / 4 * 4;
        rowcolour = attop + dcolourdx * (columns + static_cast<u16>(1 - top.x)) +
                    dcolourdy * static_cast<u16>(shape.firstrow - top.y);
    }

    void nextrow(bool) { rowcolour += dcolourdy; }
    void startrow(const spanrow& row) { colour = rowcolour + dcolourdx * static_cast<u16>(row.first); }
    void advance(i32, i32) { colour += dcolourdx * lanecount; }

    void sample(fragment& f, i32 count) const {
        // A quad's second pair holds the colour of its first, except in a row that ends in a group of three.
        const words groupofthree = as<words>(laneindices() / 4 * 4 + 3 == count);
        const words movedon = changes == cadence::everypixel ? ~words{} : groupofthree;
        f.colour = {colour, colour + (dcolourdx * 2 & movedon)};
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

}  // namespace limner::LIMNER_ISA
