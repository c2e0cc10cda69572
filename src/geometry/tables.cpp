/*
 * Fills the lookup tables for sines, cosines and HSL colours, which are plain globals, so each
 * build function must run before its table is read. For a colour, hsltorgb turns saturation and
 * lightness into a low and a high bound, and channel places red, green and blue between them, a
 * third of a turn apart.
 */
#include "geometry/tables.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "util/colour.h"

namespace limner {

std::array<float, fullturn> sintable;
std::array<float, fullturn> costable;
std::array<u32, 65536> hsltable;

namespace {

constexpr float onethird = 0.33333334f;
constexpr float twothirds = 0.6666667f;
constexpr double gamma = 0.7f;

// One channel of a colour whose channels lie between `low` and `high`, at `t` turns round the hue circle.
u32 channel(float low, float high, float t) {
    const float value = 6 * t < 1   ? low + (high - low) * t * 6
                        : 2 * t < 1 ? high
                        : 3 * t < 2 ? low + (high - low) * (twothirds - t) * 6
                                    : low;
    // No channel spills into its neighbour: the highest bound is 1 - 1/128 * 1/16, about 0.9995,
    // which gives 255.9 and is cut to 255.
    return static_cast<u32>(256 * std::pow(static_cast<double>(value), gamma));
}

// Hue and saturation are the middles of their steps. Lightness is not, so that 0 is black.
u32 hsltorgb(u32 hsl) {
    // For 960 the fields are 0, 7 and 64: hue 1/128, saturation 15/16, lightness 0.5. The bounds
    // become 0.96875 and 0.03125, and red comes out as 250.
    const float hue = static_cast<float>(hsl >> 10) / 64 + 1.0f / 128;
    const float saturation = static_cast<float>(hsl >> 7 & 7) / 8 + 1.0f / 16;
    const float lightness = static_cast<float>(hsl & 127) / 128;
    const float high =
        lightness < 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    const float red = hue + onethird;
    const float blue = hue - onethird;
    return argb(0, channel(low, high, red > 1 ? red - 1 : red), channel(low, high, hue),
                channel(low, high, blue < 0 ? blue + 1 : blue));
}

}  // namespace

void buildsintables() {
    static bool built = false;
    if (std::exchange(built, true)) return;
    // Rounded to float before it is widened, hence the inexact quarter turns.
    constexpr double step = static_cast<float>(2 * std::numbers::pi / fullturn);
    for (i32 angle = 0; angle < fullturn; ++angle) {
        sintable[angle] = static_cast<float>(std::sin(angle * step));
        costable[angle] = static_cast<float>(std::cos(angle * step));
    }
}

void buildhsltable() {
    static bool built = false;
    if (std::exchange(built, true)) return;
    for (u32 hsl = 0; hsl < hsltable.size(); ++hsl) hsltable[hsl] = hsltorgb(hsl);
}

}  // namespace limner
