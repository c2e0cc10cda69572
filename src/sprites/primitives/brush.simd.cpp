#include "sprites/primitives/brush.h"

#include "sprites/rowloop.h"
#include "sprites/saturatingadd.h"

namespace limner::LIMNER_ISA {

namespace {

struct opaquebrush {
    explicit opaquebrush(u32 colour) : colour(broadcast<pixels>(colour)) {}
    pixels operator()(pixels) const { return colour; }

    pixels colour;
};

// Colour and target are each weighted and rounded down before they are added. The alpha byte becomes the colour's.
struct alphabrush {
    explicit alphabrush(u32 colour) {
        const u32 a = alphaof(colour);
        share = broadcast<pixels>(argb(a, redof(colour) * a >> 8, greenof(colour) * a >> 8, blueof(colour) * a >> 8));
        keptofgreen = as<words>(broadcast<pixels>(256 - a));
        keptofredblue = broadcast<words>(static_cast<u16>(256 - a));
    }

    pixels operator()(pixels target) const {
        const words redblue = mulhigh(as<words>(target) << 8, keptofredblue);
        const words green = (as<words>(target) >> 8) * keptofgreen & 0xff00;
        return as<pixels>(redblue | green) + share;
    }

    pixels share;
    words keptofredblue;
    words keptofgreen;  // 0 in the words that hold alpha
};

struct additivebrush {
    explicit additivebrush(u32 colour) : colour(broadcast<pixels>(colour)) {}
    pixels operator()(pixels target) const { return saturatingadd(target, colour); }

    pixels colour;
};

template <class kernel>
void fill(const rowview<u32>& rows, u32 colour) {
    const kernel painted(colour);
    const rowview<u32> block = rows;  // a copy that no store to a pixel can change
    for (i32 y = 0; y < block.height; ++y) {
        paintrow(block.row(y), block.width, [&](pixels target, i32) { return painted(target); });
    }
}

template <class kernel>
void plot(std::span<u32* const> scattered, u32 colour) {
    const kernel painted(colour);
    for (u32* pixel : scattered) *pixel = painted(pixels{*pixel})[0];
}

template <class kernel>
constexpr brushloops loopsof = {fill<kernel>, plot<kernel>};

}  // namespace

constinit const brushloops loopsofmode[] = {loopsof<opaquebrush>, loopsof<alphabrush>, loopsof<additivebrush>};

}  // namespace limner::LIMNER_ISA
