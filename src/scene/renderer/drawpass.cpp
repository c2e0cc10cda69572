/*
 * Paints a model in four steps: its vertices are projected, its attachments noted by face, the
 * faces and sprites that may show put into the depth sort, and the sorted entries filled one by
 * one. The steps hand their results on through tables of the renderer, so their order is fixed and
 * the next draw overwrites them. Nothing is painted until all entries are sorted, so a face that
 * the sort refuses leaves the whole model undrawn.
 */
#include "scene/renderer/drawpass.h"

#include <algorithm>

#include "scene/renderer/facefill.h"
#include "scene/renderer/pointsprites.h"
#include "scene/renderer/screentriangle.h"

namespace limner {
namespace {

// Says whether some vertex lies behind the near plane.
bool projectvertices(const modeldraw& draw) {
    // Comes first because the renderer's table of attachments is indexed by face further on.
    if (draw.mesh.facecount > draw.renderer.numf) fail<RuntimeException>("numf invalid");
    projectedpoint* points = draw.renderer.requirepoints(draw.mesh.pointcount).data();
    return draw.divisor == inperspective
               ? transformproject(draw.tocamera, draw.mesh.vertices(), points, draw.view)
               : transformprojectfixed(draw.tocamera, draw.mesh.vertices(), points, draw.view, draw.divisor);
}

// Of several attachments on one face, the last counts.
void indexattachments(const model& mesh, std::span<u32> attachmentofface) {
    if (mesh.attachmentcount() == 0) return;
    std::ranges::fill(attachmentofface.first(mesh.facecount), noattachment);
    for (u32 index = 0; index < mesh.attachmentcount(); ++index) attachmentofface[mesh.attachments[index].face] = index;
}

// For a face whose corners don't all have a place on the screen.
bool facescamera(const projectedpoint& a, const projectedpoint& b, const projectedpoint& c) {
    const vec3 middle{b.x, b.y, b.z};
    // Compares the face's normal with the line from the camera, in camera space. For b = (0, 0,
    // 100), a = (0, 10, 100) and c = (-10, 0, 100) the result is 10000, facing; with a and c
    // swapped it is -10000. A face seen edge on gives 0 and is culled.
    return dot(middle, cross(vec3{a.x, a.y, a.z} - middle, vec3{c.x, c.y, c.z} - middle)) > 0;
}

// False when a face lies outside the depths of the model's bounds, as it can once they are stale.
bool sortfaces(const modeldraw& draw, bool somebehind) {
    const model& mesh = draw.mesh;
    const projectedpoint* points = draw.renderer.points.data();
    const float near = draw.view.near;
    for (u16 face = 0; face < mesh.facecount; ++face) {
        if (!mesh.isvisible(face)) continue;
        const projectedpoint &a = points[mesh.facea[face]], &b = points[mesh.faceb[face]],
                             &c = points[mesh.facec[face]];
        // How many corners are behind, from 0 to 3. One or two mean that the face must be cut, and
        // the missing screen positions rule out the cheaper tests used for 0.
        const int behind = somebehind ? isbehind(a.z, near) + isbehind(b.z, near) + isbehind(c.z, near) : 0;
        if (behind > 0) {
            if (behind == 3 || !facescamera(a, b, c)) continue;
        } else if (facesaway(a, b, c) || besideclip(a, b, c)) {
            // A billboard shows wherever its face is, and whichever way that is turned.
            if (draw.attachmenton(face) == noattachment) continue;
        }

        const u8 priority = mesh.facepriority ? mesh.facepriority[face] : 0;
        const sortentry entry{.index = face, .priority = priority, .nearclipflag = behind > 0};
        // Sorted by the mean depth of its corners: 900, 1000 and 1100 count as 1000.
        if (!draw.renderer.sort.addface(entry, (a.z + b.z + c.z) * third)) return false;
    }
    return true;
}

void sortsprites(const modeldraw& draw) {
    const spritetable& sprites = draw.renderer.sprites;
    for (u32 index = 0; index < draw.spritecount; ++index) {
        const float depth = sprites.spriterecords[index].z;
        const sortentry entry{
            .index = static_cast<u16>(index), .priority = sprites.priorities[index], .issprite = true};
        // Sprites are added after the faces, and the sort keeps that order within a bucket, so at
        // equal depth and priority a sprite is painted over a face.
        if (depth >= draw.view.near) draw.renderer.sort.addsprite(entry, depth);
    }
}

}  // namespace

void drawmodelfaces(const modeldraw& draw) {
    const bool somebehind = projectvertices(draw);
    indexattachments(draw.mesh, draw.renderer.attachmentofface);

    depthsort& sort = draw.renderer.sort;
    sort.begin(draw.zmin, draw.zmax);
    if (!sortfaces(draw, somebehind)) return;
    sortsprites(draw);

    // Fog wins over point lights, since the fog fill adds the lights itself. The choice is made
    // once for the whole model.
    const auto drawoneface = draw.fog ? drawfogface : draw.lights.empty() ? drawface : drawlitface;
    for (const sortentry entry : draw.mesh.facepriority ? sort.bypriority() : sort.bydepth()) {
        if (entry.issprite) {
            drawmodelsprite(draw.renderer, entry.index);
        } else {
            drawoneface(draw, entry.index, entry.nearclipflag);
        }
    }
}

}  // namespace limner
