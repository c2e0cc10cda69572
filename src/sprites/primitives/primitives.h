// The untextured shapes. Each is drawn at once into the context's target, within its clip, locked or not.
//
// A mode that is no `blend` raises IllegalArgumentException before anything is drawn, even when nothing would be;
// where a shape departs from that, its comment says so.
#pragma once

#include <span>

#include "context/rendercontext.h"
#include "sprites/blending.h"
#include "sprites/spanmask.h"

namespace limner {

void fillrect(const rendercontext& context, i32 x, i32 y, i32 w, i32 h, u32 colour, blend mode);

// The colour is written as it is.
void fillspanmask(const rendercontext& context, u32 colour, const placedmask& mask);

// The mode is not looked at when the line's row, or column, lies outside the clip.
void drawhline(const rendercontext& context, i32 x, i32 y, i64 length, u32 colour, blend mode);
void drawvline(const rendercontext& context, i32 x, i32 y, i64 length, u32 colour, blend mode);

// Both ends are drawn. For `drawline`, a horizontal or vertical line is one of the above.
void drawline(const rendercontext& context, i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, blend mode);
void drawmaskedline(const rendercontext& context, i32 x0, i32 y0, i32 x1, i32 y1, u32 colour, blend mode,
                    const placedmask& mask);

// The radius' sign is ignored.
void fillcircle(const rendercontext& context, i32 cx, i32 cy, i32 radius, u32 colour, blend mode);

// Whole rows of `width` bytes: a zero stands for `colour0`, any other byte for `colour1`.
struct byteimage {
    std::span<const u8> bytes;
    i32 width;
    u32 colour0, colour1;
};

// Scales the image onto the `w` by `h` box at (x, y). The mode is not looked at when nothing is visible.
void drawbyteimage(const rendercontext& context, i32 x, i32 y, i32 w, i32 h, const byteimage& image, blend mode);

}  // namespace limner
