/*
 * Tests a pixel against boxes on the screen, coarse before fine. The eight corners of the model's
 * bounds are projected first, and only a pixel inside their box pays for projecting the vertices
 * and walking the faces. Both passes write to the renderer's point storage, so the first result
 * has to be used up before the second begins.
 */
#include "scene/renderer/hittest.h"

#include <algorithm>

#include "scene/model/bounds.h"

namespace limner {
namespace {

struct screenbox {
    float left, top, right, bottom;

    void include(const projectedpoint& point) {
        left = std::min(left, point.screenx);
        top = std::min(top, point.screeny);
        right = std::max(right, point.screenx);
        bottom = std::max(bottom, point.screeny);
    }

    bool surrounds(float x, float y) const { return left < x && x < right && top < y && y < bottom; }
    bool touches(float x, float y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

std::array<float4, 8> cornersof(const modelbounds& bounds) {
    std::array<float4, 8> corners;
    float4* corner = corners.data();
    for (const float x : {bounds.minx, bounds.maxx}) {
        for (const float y : {bounds.miny, bounds.maxy}) {
            for (const float z : {bounds.minz, bounds.maxz}) *corner++ = float4{x, y, z};
        }
    }
    return corners;
}

// Leaves out the points behind the near plane.
screenbox boxround(std::span<const projectedpoint> points, float near) {
    // The box starts inside out, so that a first point within this range sets all four edges. If
    // every point is behind the plane, left stays 100000 and right -100000, and no pixel is
    // inside.
    constexpr float faroff = 100000;
    screenbox box{faroff, faroff, -faroff, -faroff};
    for (const projectedpoint& point : points) {
        if (!isbehind(point.z, near)) box.include(point);
    }
    return box;
}

bool touchesface(const projectedpoint& a, const projectedpoint& b, const projectedpoint& c, float near, float x,
                 float y) {
    // One corner behind the plane rules out the whole face, whereas the box round the bounds
    // merely loses that corner.
    if (isbehind(a.z, near) || isbehind(b.z, near) || isbehind(c.z, near)) return false;
    screenbox box{a.screenx, a.screeny, a.screenx, a.screeny};
    box.include(b);
    box.include(c);
    return box.touches(x, y);
}

}  // namespace

bool hittest(model& mesh, const matrix& placement, scenerenderer& renderer, float x, float y, bool quick) {
    if (mesh.facecount == 0) return false;
    const rendercontext& context = *mesh.context;
    const matrix tocamera = matrixproduct(context.requirecamera(), placement);
    // The centre is not moved by the clip's corner, so points come out in target pixels, like x
    // and y.
    const projection view{context.near, context.centrex, context.centrey, context.scalex, context.scaley};

    const std::array<float4, 8> corners = cornersof(currentbounds(mesh));
    std::span<projectedpoint> points = renderer.requirepoints(corners.size());
    transformproject(tocamera, corners, points.data(), view);
    if (!boxround(points, view.near).surrounds(x, y)) return false;
    if (quick) return true;

    points = renderer.requirepoints(mesh.pointcount);
    transformproject(tocamera, mesh.vertices(), points.data(), view);
    for (u32 face = 0; face < mesh.facecount; ++face) {
        // The first box hit settles it, so neither depth nor face order matters.
        const auto [a, b, c] = mesh.corners(face);
        if (touchesface(points[a], points[b], points[c], view.near, x, y)) return true;
    }
    return false;
}

}  // namespace limner
