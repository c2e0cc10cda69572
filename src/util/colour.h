// Pixels and colours are 0xAARRGGBB.
#pragma once

#include "util/types.h"

namespace limner {

constexpr u32 alphaof(u32 colour) { return colour >> 24; }
constexpr u32 redof(u32 colour) { return colour >> 16 & 0xff; }
constexpr u32 greenof(u32 colour) { return colour >> 8 & 0xff; }
constexpr u32 blueof(u32 colour) { return colour & 0xff; }

// Each channel is within 0..255.
constexpr u32 argb(u32 alpha, u32 red, u32 green, u32 blue) { return alpha << 24 | red << 16 | green << 8 | blue; }

constexpr u32 rgbmask = 0x00ffffff;

constexpr u32 withalpha(u32 colour, u32 alpha) { return alpha << 24 | (colour & rgbmask); }

// The fills interpolate colours without saturating, so a corner's channels keep this far from the ends of a byte.
constexpr u32 darkestchannel = 4;
constexpr u32 brightestchannel = 252;

}  // namespace limner
