// The modes of 2D drawing, numbered as Java gives them.
#pragma once

#include "util/types.h"

namespace limner {

// How a pixel meets the target.
enum class blend : i32 { opaque, alpha, additive };

// How a sprite's pixel first meets the colour of the draw.
enum class preblend : i32 { multiply, none, mix };

constexpr bool isvalid(blend mode) { return mode >= blend::opaque && mode <= blend::additive; }
constexpr bool isvalid(preblend mode) { return mode >= preblend::multiply && mode <= preblend::mix; }

}  // namespace limner
