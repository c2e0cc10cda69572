/*
 * Turns, moves, scales and mirrors a model's points in place. Each operation first names to
 * requirefunctions the axes or the feature it needs, then changes the points, and then deals with
 * the data derived from them. Plain rotations go through turnpoints, which builds the normals
 * anew; the variants that turn normals go through turnwithnormals, which falls back on turnpoints
 * when there are none.
 */
#include "scene/model/transforms.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/model/axisturn.h"
#include "scene/model/lighting.h"
#include "scene/model/normals.h"

namespace limner {
namespace {

constexpr i32 unscaled = 128;

// The bits of the axes whose amount is not the one that changes nothing.
u32 changedaxes(i32 x, i32 y, i32 z, i32 neutral) {
    return (x != neutral ? FM_X : 0) | (y != neutral ? FM_Y : 0) | (z != neutral ? FM_Z : 0);
}

// Quarter turns are exact, but only when the angle is given within one turn.
turnabouty exactturnabouty(i32 angle) {
    turnabouty about(angle);
    if (angle > 0 && angle < fullturn && angle % (fullturn / 4) == 0) {
        about.by.sin = std::round(about.by.sin);
        about.by.cos = std::round(about.by.cos);
    }
    return about;
}

void changeeach(const memoryhandle<float4>& array, u32 count, auto change) {
    if (array) std::ranges::for_each(array.elements().first(count), change);
}

void turnpoints(model& mesh, auto about) {
    std::ranges::for_each(mesh.points(), about);
    mesh.boundsvalid = false;
    // Shared normals hold sums with a neighbour's, which no longer fit once this model has turned.
    // Only another sharelight brings them back.
    releasehandle(mesh.sharednormals);
    computenormals(mesh);
}

// False if there were no vertex normals to turn.
bool turnwithnormals(model& mesh, auto about) {
    if (!mesh.vertexnormals) {
        turnpoints(mesh, about);
        return false;
    }
    std::ranges::for_each(mesh.points(), about);
    changeeach(mesh.vertexnormals, mesh.vertexcount, about);
    return true;
}

void scaleaxis(model& mesh, int axis, i32 by) {
    if (by == unscaled) return;
    const double factor = static_cast<float>(by) / unscaled;  // so that the product is exact
    // Floor rounds downwards below zero too: -3 scaled by 64 is -1.5 and becomes -2, where
    // truncation would give -1.
    for (float4& point : mesh.points()) point[axis] = static_cast<float>(std::floor(point[axis] * factor));
}

float4 swapfirsttwo(float4 v) { return float4{v[1], v[0], v[2], v[3]}; }

}  // namespace

void rotatex(model& mesh, i32 angle) {
    // A turn about x moves points in y and z, so those are the axes asked for.
    mesh.requirefunctions(FM_Y | FM_Z);
    turnpoints(mesh, turnaboutx(angle));
}

void rotatey(model& mesh, i32 angle) {
    mesh.requirefunctions(FM_X | FM_Z);
    turnpoints(mesh, exactturnabouty(angle));
}

void rotatez(model& mesh, i32 angle) {
    mesh.requirefunctions(FM_X | FM_Y);
    turnpoints(mesh, turnaboutz(angle));
}

void rotateynormals(model& mesh, i32 angle) {
    mesh.requirefunctions(FM_X | FM_Z | FM_TURN_NORMALS);
    const turnabouty about = exactturnabouty(angle);
    // In the fallback turnpoints has already dropped the bounds and built new normals, so there is
    // nothing left to turn.
    if (!turnwithnormals(mesh, about)) return;
    changeeach(mesh.facenormals, mesh.facecount, about);
    mesh.boundsvalid = false;
    releaselitcolours(mesh);
}

void rotatexnormals(model& mesh, i32 angle) {
    mesh.requirefunctions(FM_Y | FM_Z | FM_TURN_NORMALS);
    turnwithnormals(mesh, turnaboutx(angle));
}

void rotateznormals(model& mesh, i32 angle) {
    mesh.requirefunctions(FM_X | FM_Y | FM_TURN_NORMALS);
    turnwithnormals(mesh, turnaboutz(angle));
}

void translate(model& mesh, i32 dx, i32 dy, i32 dz) {
    // Only axes that move need permission: (5, 0, -3) asks for FM_X and FM_Z.
    mesh.requirefunctions(changedaxes(dx, dy, dz, 0));
    // The fourth component is 0, so that the points keep theirs.
    const float4 by = tofloat4(tovec3(dx, dy, dz), 0);
    for (float4& point : mesh.points()) point += by;
}

void scale(model& mesh, i32 sx, i32 sy, i32 sz) {
    mesh.requirefunctions(changedaxes(sx, sy, sz, unscaled));
    scaleaxis(mesh, 0, sx);
    scaleaxis(mesh, 1, sy);
    scaleaxis(mesh, 2, sz);
    mesh.boundsvalid = false;
}

void mirrorz(model& mesh) {
    mesh.requirefunctions(FM_MIRROR);
    const auto mirror = [](float4& v) { v[2] = -v[2]; };
    changeeach(mesh.positions, mesh.pointcount, mirror);
    changeeach(mesh.vertexnormals, mesh.vertexcount, mirror);
    changeeach(mesh.sharednormals, mesh.vertexcount, mirror);
    changeeach(mesh.facenormals, mesh.facecount, mirror);

    // Each face keeps its front. Only the handles change places: the blocks may be a master's.
    std::swap(mesh.faceb, mesh.facec);
    for (texturecoords& face : mesh.texcoords.elements().first(mesh.texturedfacecount)) {
        // The texture coordinates follow the swap of faceb and facec.
        face = {swapfirsttwo(face.u), swapfirsttwo(face.v)};
    }
    mesh.boundsvalid = false;
    releaselitcolours(mesh);
}

}  // namespace limner
