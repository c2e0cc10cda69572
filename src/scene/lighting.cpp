/*
 * Tints colours channel by channel: 100 at brightness 64 and greyblend 128 becomes 114, and a
 * boost of 64 makes that 142.
 */
#include "scene/lighting.h"

namespace limner {

u32 texturetint(u32 colour, u32 brightness, u32 greyblend, u32 boost) {
    const u32 grey = brightness < 128 ? 2 * brightness : 255;
    const auto tint = [&](u32 channel) {
        const u32 blended = (channel * (256 - greyblend) + grey * greyblend) >> 8;
        return std::min<u32>(blended * (256 + boost) >> 8, 255);
    };
    return argb(0, tint(redof(colour)), tint(greenof(colour)), tint(blueof(colour)));
}

}  // namespace limner
