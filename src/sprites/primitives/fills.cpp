/*
 * Fills a rectangle or the runs of a mask with one colour, each clipped before it reaches the
 * brush.
 */
#include "sprites/primitives/brush.h"
#include "sprites/primitives/primitives.h"

namespace limner {

void fillrect(const rendercontext& context, i32 x, i32 y, i32 w, i32 h, u32 colour, blend mode) {
    const drawsurface surface = context.surface();
    // The brush is made even if nothing is visible, so a bad mode always raises.
    brush(colour, mode).fill(surface, surface.clip.cut(x, y, w, h));
}

void fillspanmask(const rendercontext& context, u32 colour, const placedmask& mask) {
    const drawsurface surface = context.surface();
    const brush solid(colour, blend::opaque);
    mask.foreachrun(surface.clip, [&](rect run) { solid.fill(surface, run); });
}

}  // namespace limner
