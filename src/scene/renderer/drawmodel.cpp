/*
 * Rejects a model whose box in camera space is out of view; otherwise it readies the model's
 * colours and normals and passes everything to `drawmodelfaces` in one record. The box serves
 * twice: its sides decide the rejection, and its nearest and farthest depths become the range over
 * which the faces are sorted. The out record is set between the rejection and the lighting. A draw
 * with sprites projects them first through the context it is given, whereas the model goes through
 * the renderer's own context.
 */
#include "scene/renderer/drawmodel.h"

#include <algorithm>

#include "scene/model/bounds.h"
#include "scene/model/lighting.h"
#include "scene/model/normals.h"
#include "scene/renderer/drawpass.h"
#include "scene/renderer/pointsprites.h"

namespace limner {
namespace {

// A box in camera space.
struct extent {
    vec3 least, most;
};

// The box round the model's upright cylinder. The radius is taken as it is, so the placement must not enlarge.
extent cameraextent(const modelbounds& bounds, const matrix& tocamera) {
    // The cylinder stands on the model's own axis, x = z = 0. Any rotation may swap the ends,
    // hence the minima and maxima, and the radius is added on all three axes because a tilted disc
    // can reach that far along each. Both ends at depth 1000 with a radius of 50 give depths from
    // 950 to 1050.
    const vec3 a = tocamera.transform(tovec3(0, bounds.miny, 0));
    const vec3 b = tocamera.transform(tovec3(0, bounds.maxy, 0));
    const vec3 radius = tovec3(bounds.radiusxz, bounds.radiusxz, bounds.radiusxz);
    return {vec3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - radius,
            vec3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + radius};
}

// The sides are judged in perspective at the greatest depth, whatever the divisor. To touch an edge is to be outside.
bool outofview(const rendercontext& context, const extent& box) {
    if (box.least.z >= context.far || context.near >= box.most.z) return true;
    // With `scalex` 512 and a greatest depth of 1000, a left side at x = 300 lands at 153.6, so
    // the box is out of view when `cliprelright` is 153.
    const float w = 1 / box.most.z;
    return box.least.x * context.scalex * w >= context.cliprelright ||
           context.cliprelleft >= box.most.x * context.scalex * w ||
           box.least.y * context.scaley * w >= context.cliprelbottom ||
           context.clipreltop >= box.most.y * context.scaley * w;
}

// Where the segment from `front` to `behind` meets the near plane.
vec3 crossing(vec3 front, vec3 behind, float near) {
    // Needs `front.z >= near > behind.z`, which keeps the divisor above 0. With near at 50, a
    // front at 150 and a back at -50, the fraction is 100 / 200, half of the way. The depth
    // returned is `near` itself, free of rounding.
    const vec3 point = front + (behind - front) * ((front.z - near) / (front.z - behind.z));
    return {point.x, point.y, near};
}

std::optional<outrecord> locate(const rendercontext& context, const modelbounds& bounds, const matrix& tocamera,
                                i32 divisor) {
    // This axis runs through the middle of the bounds, not through the model's origin as the one
    // for the box does. The shift rounds down: -3 and 0 give -2.
    const i32 cx = (bounds.minx + bounds.maxx) >> 1, cz = (bounds.minz + bounds.maxz) >> 1;
    vec3 top = tocamera.transform(tovec3(cx, bounds.miny, cz));
    vec3 foot = tocamera.transform(tovec3(cx, bounds.maxy, cz));
    const vec3 farther = top.z > foot.z ? top : foot;
    // The negated test also gives no record when this depth is not a number. Past it at most one
    // end is behind the near plane, so each crossing below has a good end to start from.
    if (!(farther.z >= context.near)) return {};
    if (top.z < context.near) top = crossing(foot, top, context.near);
    if (foot.z < context.near) foot = crossing(top, foot, context.near);

    // A fixed divisor takes the place of the depth for both ends and the radius, so the size no
    // longer depends on the distance: x = 100 with `scalex` 512 and a divisor of 1024 lands 50
    // right of the centre.
    const auto depth = [&](vec3 p) { return divisor == inperspective ? p.z : static_cast<float>(divisor); };
    const auto screenx = [&](vec3 p) { return p.x * context.scalex / depth(p) + context.centrex; };
    const auto screeny = [&](vec3 p) { return p.y * context.scaley / depth(p) + context.centrey; };
    // Measured sideways at the farther end, where the centre cancels out: a radius of 50 at depth
    // 1000 with `scalex` 512 spans 25.6 pixels.
    const float radius = screenx(farther + tovec3(bounds.radiusxz, 0, 0)) - screenx(farther);
    return outrecord{truncate(screenx(top)),  truncate(screeny(top)), truncate(screenx(foot)),
                     truncate(screeny(foot)), truncate(radius),       1};
}

// The point lights that shine on a model, moved into its space.
std::span<const pointlight> lightsfor(const model& mesh, const matrix& placement, const rendercontext& context,
                                      std::array<pointlight, maxpointlights>& moved) {
    if (!(mesh.flags & MF_POINTLIT)) return {};
    // The result is a view into `moved`, so that array must outlive the draw and keep its contents
    // until the last face is filled. The context's own lights stay as they are, ready for the next
    // model.
    moved = context.pointlights;
    for (pointlight& light : moved) light.position = placement.untransform(light.position);
    return std::span(moved).first(context.lightcount);
}

}  // namespace

void drawmodel(model& mesh, const matrix& placement, scenerenderer& renderer, std::optional<outrecord>* out,
               i32 divisor, u32 spritecount) {
    if (mesh.facecount == 0) return;
    const rendercontext& context = *renderer.context;
    const matrix tocamera = matrixproduct(context.requirecamera(), placement);
    const modelbounds& bounds = currentbounds(mesh);
    const extent box = cameraextent(bounds, tocamera);
    if (outofview(context, box)) return;
    if (out) *out = locate(context, bounds, tocamera, divisor);

    // Both steps come after the rejection, so a model out of view costs no lighting. Each is
    // skipped when the model already has the result; the normals are needed for point lights only.
    if (!mesh.litcolours) computelitcolours(mesh);
    if ((mesh.flags & MF_POINTLIT) && context.lightcount > 0 && !mesh.vertexnormals) computenormals(mesh);

    ++modeldrawcount;
    // Fog by distance is chosen as soon as the box reaches into the last `fogscale` units before
    // `far`: with 3500 and 500, a model whose farthest depth is above 3000 takes the fog path for
    // all its faces.
    drawmodelfaces({
        .renderer = renderer,
        .context = context,
        .mesh = mesh,
        .meshcontext = *mesh.context,
        .placement = placement,
        .tocamera = tocamera,
        .view = context.view(),
        .divisor = divisor,
        .zmin = box.least.z,
        .zmax = box.most.z,
        .fog = context.fogon || (context.fogscale > 0 && box.most.z > context.far - context.fogscale),
        .lights = lightsfor(mesh, placement, context, renderer.lightpositions),
        .spritecount = spritecount,
    });
}

void drawmodelsprites(model& mesh, const matrix& placement, scenerenderer& renderer, std::optional<outrecord>* out,
                      const rendercontext& context, u32 spritecount) {
    // Must come before the draw, which reads the projected depths to sort the sprites among the
    // faces.
    projectsprites(renderer.sprites, spritecount, context);
    drawmodel(mesh, placement, renderer, out, inperspective, spritecount);
}

}  // namespace limner
