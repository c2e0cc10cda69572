#include "context/texturefilter.h"

#include <array>

#include "util/colour.h"

namespace limner {
namespace {

// Four 16-bit sums in one integer: the number of texels, and their red, green and blue.
using tally = u64;

tally tallyof(u32 texel) {
    return texel ? u64{1} << 48 | u64{redof(texel)} << 32 | u64{greenof(texel)} << 16 | blueof(texel) : 0;
}

u32 mean(tally sums, u32 alpha) {
    const auto count = static_cast<u16>(sums >> 48);
    const auto channel = [=](int shift) { return static_cast<u16>(sums >> shift) / count; };
    return count ? argb(alpha, channel(32), channel(16), channel(0)) : 0;
}

}  // namespace

void buildslotimage(const textureslot& slot, const u32* source) {
    constexpr i32 last = texturesize - 1;
    const auto at = [&](i32 x, i32 y) -> u32 {
        const bool outside = y < 0 || y > last;
        return outside && !slot.info.wrapv ? 0 : source[(y & last) * texturesize + x];
    };

    for (i32 y = 0; y <= last; ++y) {
        // The sums of three rows, with one more column at each side.
        std::array<tally, texturesize + 2> columns;
        for (i32 x = 0; x <= last; ++x) {
            columns[x + 1] = tallyof(at(x, y - 1)) + tallyof(at(x, y)) + tallyof(at(x, y + 1));
        }
        columns.front() = slot.info.wrapu ? columns[texturesize] : 0;
        columns.back() = slot.info.wrapu ? columns[1] : 0;

        for (i32 x = 0; x <= last; ++x) {
            const u32 texel = at(x, y);
            const bool hole = texel == 0 && !slot.info.solid;
            slot.texels[y * texturepitch + x] =
                hole ? 0 : mean(columns[x] + columns[x + 1] + columns[x + 2], alphaof(texel));
        }
    }
}

}  // namespace limner
