// Shapes that are given in pixels, but go through the triangle fills.
#pragma once

#include <array>

#include "scene/renderer/scenerenderer.h"

namespace limner {

void drawsingletriangle(scenerenderer& renderer, const std::array<screenpos, 3>& positions,
                        const std::array<u32, 3>& colours);

// In target pixels. The width is measured along the axis that the line travels least.
struct wideline {
    i32 x0, y0, x1, y1;
    u32 colour;
    i32 width;
};

void drawwideline(const rendercontext& context, scenerenderer& renderer, const wideline& line);

}  // namespace limner
