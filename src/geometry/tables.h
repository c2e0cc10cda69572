// The sines and cosines of the library's angles, and the pixels of its 16-bit colours. Zero until built.
#pragma once

#include <array>

#include "util/types.h"

namespace limner {

constexpr i32 fullturn = 16384;

extern std::array<float, fullturn> sintable;
extern std::array<float, fullturn> costable;

// 0x00RRGGBB by HSL colour: 6 bits of hue, 3 of saturation, 7 of lightness.
extern std::array<u32, 65536> hsltable;
constexpr u32 maxhue = 63, maxsaturation = 7, maxlightness = 127;

// Each does its work the first time only.
void buildsintables();
void buildhsltable();

// Any int is an angle. Quarter turns are not exact: the cosine of 4096 is -4.4e-8.
struct turn {
    explicit turn(i32 angle) : sin(sintable[angle & (fullturn - 1)]), cos(costable[angle & (fullturn - 1)]) {}

    float sin, cos;
};

}  // namespace limner
