// Unlike the other primitives, the byte image treats the alpha byte as a fourth channel.
#include "sprites/primitives/byteimage.h"

#include <algorithm>
#include <array>

#include "sprites/channels.h"
#include "sprites/rowloop.h"

namespace limner::LIMNER_ISA {

namespace {

pixels opaque(pixels colour, pixels) { return colour; }
pixels alpha(pixels colour, pixels target) { return weighted(colour, target, alphaweight(colour)); }

// The block is drawn in strips, so that a row of the image is scaled once for all the target rows that show it.
template <auto kernel>
void drawstrips(rowview<u32> block, const byteimage& image, imagewalk u, imagewalk v) {
    constexpr i32 stripwidth = 1024;
    constexpr i64 onetoone = 1 << 16;
    const auto colour0 = broadcast<pixels>(image.colour0), colour1 = broadcast<pixels>(image.colour1);
    std::array<u8, stripwidth> scaled;

    for (i32 left = 0; left < block.width; left += stripwidth) {
        const i32 width = std::min(stripwidth, block.width - left);
        const i64 firstu = u.first + left * u.step;
        std::span<const u8> shown;
        i64 shownrow = -1;
        for (i32 y = 0; y < block.height; ++y) {
            const i64 row = (v.first + y * v.step) >> 16;
            if (row != shownrow) {
                shownrow = row;
                const u8* source = &image.bytes[static_cast<std::size_t>(row * image.width)];
                if (u.step == onetoone) {
                    shown = std::span(source + (firstu >> 16), width);
                } else {
                    for (i32 x = 0; x < width; ++x) scaled[x] = source[(firstu + x * u.step) >> 16];
                    shown = std::span(scaled.data(), width);
                }
            }
            paintrow(block.row(y) + left, width, [&](pixels target, i32 column) {
                return kernel(select(bytesfrom(shown, column) == 0, colour0, colour1), target);
            });
        }
    }
}

}  // namespace

void byteimageloop(rowview<u32> block, const byteimage& image, imagewalk u, imagewalk v, blend mode) {
    constexpr std::array loops = {drawstrips<opaque>, drawstrips<alpha>, drawstrips<added>};
    loops[static_cast<i32>(mode)](block, image, u, v);
}

}  // namespace limner::LIMNER_ISA
