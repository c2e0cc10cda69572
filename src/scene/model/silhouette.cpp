/*
 * Casts a model's visible triangles along the light onto a grid of ground cells. The bounds, cast
 * first, give the grid's origin and size; blankshadow then supplies the shadow to draw into, and
 * each face is drawn with its corners counted from that origin.
 */
#include "scene/model/silhouette.h"

#include "scene/model/bounds.h"

namespace limner {
namespace {

// Casts along one axis of the ground.
struct caster {
    i32 step, cellshift;

    i32 cell(i32 coordinate, i32 y) const { return castcell(coordinate, y, step, cellshift); }
    // With a positive step a higher point lands in a lower cell, so the top of the box gives the
    // first cell and its bottom the last.
    i32 firstcell(i32 least, const modelbounds& bounds) const {
        return cell(least, step > 0 ? bounds.maxy : bounds.miny);
    }
    i32 lastcell(i32 most, const modelbounds& bounds) const { return cell(most, step > 0 ? bounds.miny : bounds.maxy); }
};

}  // namespace

shadowresult getshadow(model& mesh, shadow* reuse) {
    requirestate(mesh.functionmask & FM_GETSHADOW, "Can't getshadow if functionmask does not contain FM_GETSHADOW");
    if (mesh.facecount == 0) return {};

    // By value: making the shadow may call into Java, which may change the light.
    const rendercontext& context = *mesh.context;
    const caster alongx{context.shadowstep.x, context.pow2shift}, alongz{context.shadowstep.z, context.pow2shift};

    const modelbounds& bounds = currentbounds(mesh);
    const i32 firstx = alongx.firstcell(bounds.minx, bounds), firstz = alongz.firstcell(bounds.minz, bounds);
    const i32 width = alongx.lastcell(bounds.maxx, bounds) - firstx;
    const i32 height = alongz.lastcell(bounds.maxz, bounds) - firstz;
    if (width < 0 || height < 0) return {};

    // Width and height are distances between the first and last cells: cells 3 to 7 give a width
    // of 4 but need 5 columns. The cast comes before the product, which could overflow 32 bits.
    const u64 capacity = static_cast<u64>(width + 1) * (height + 1);
    shadowresult result = blankshadow(*mesh.pool, reuse, {firstx, firstz, width, height}, capacity);

    const auto cellof = [&](u16 vertex) {
        const auto [x, y, z] = truncate(xyz(mesh.positions[vertex]));
        return shadowcell{static_cast<i16>(wrapsub(alongx.cell(x, y), firstx)),
                          static_cast<i16>(wrapsub(alongz.cell(z, y), firstz))};
    };
    for (u32 face = 0; face < mesh.facecount; ++face) {
        if (!mesh.isvisible(face)) continue;
        castshadowtriangle(*result.drawn, cellof(mesh.facea[face]), cellof(mesh.faceb[face]), cellof(mesh.facec[face]));
    }
    return result;
}

}  // namespace limner
