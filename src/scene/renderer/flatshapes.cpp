/*
 * Loads a single shaded triangle or a thick line into the renderer's shared trianglestate and runs
 * the triangle fills on it. Corners and colours must be stored before each fill, since that state
 * is all a fill is handed. Nothing here is projected.
 */
#include "scene/renderer/flatshapes.h"

#include <algorithm>
#include <cstdlib>

#include "scene/renderer/screentriangle.h"

namespace limner {

void drawsingletriangle(scenerenderer& renderer, const std::array<screenpos, 3>& positions,
                        const std::array<u32, 3>& colours) {
    setpositions(renderer.state, positions);
    setcolours(renderer.state, colours);
    countandfill(filltriangle_gouraud, renderer.state);
}

void drawwideline(const rendercontext& context, scenerenderer& renderer, const wideline& line) {
    const i64 dx = i64{line.x1} - line.x0, dy = i64{line.y1} - line.y0;
    const i64 length = std::max(std::abs(dx), std::abs(dy));
    // A line of one point draws nothing, which also keeps the divisions below from zero.
    if (length == 0) return;

    // The width, turned square to the line, in 16.16 fixed point. Both directions of a line turn it the same way.
    const i64 ux = dx * 65536 / length, uy = dy * 65536 / length;
    // A level line of width 4 gives an acrossy of -262144 whichever way it runs. The shift by 17
    // halves that and drops the fraction, leaving -2, so the corners lie 2 pixels either side.
    const i64 acrossx = (uy > ux ? -uy : uy) * line.width, acrossy = (uy > ux ? ux : -ux) * line.width;
    const i64 px = acrossx >> 17, py = acrossy >> 17;
    const i64 qx = (acrossx + 1) >> 17, qy = (acrossy + 1) >> 17;

    const auto at = [&](i64 x, i64 y) {
        return screenpos{static_cast<float>(y - context.cliptop), static_cast<float>(x - context.clipleft)};
    };
    const screenpos first = at(line.x0 + px, line.y0 + py), opposite = at(line.x1 - qx, line.y1 - qy);
    trianglestate& state = renderer.state;
    state.colour0 = line.colour;
    setpositions(state, {first, at(line.x0 - qx, line.y0 - qy), opposite});
    countandfill(filltriangle_flat, state);
    setpositions(state, {first, opposite, at(line.x1 + px, line.y1 + py)});
    countandfill(filltriangle_flat, state);
}

}  // namespace limner
