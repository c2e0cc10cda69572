/*
 * Swaps one colour or texture for another on a model's faces, and releases the lit colours when
 * the swap makes them out of date.
 */
#include "scene/model/recolour.h"

#include <algorithm>
#include <utility>

#include "scene/model/lighting.h"

namespace limner {
namespace {

// By value: the next lookup may evict the record.
std::pair<u8, u8> tintof(rendercontext& context, u16 id) {
    const textureinfo* texture = context.textureproperties(id);
    if (!texture) return {};
    return {texture->greyblend, texture->boost};
}

}  // namespace

void recolour(model& mesh, u16 from, u16 to) {
    mesh.requirefunctions(FM_RECOLOUR);
    std::ranges::replace(mesh.fhsl.elements().first(mesh.facecount), from, to);
    releaselitcolours(mesh);
}

void retexture(model& mesh, u16 from, u16 to) {
    mesh.requirefunctions(FM_RETEXTURE);
    if (!mesh.facetextures) return;
    const auto oldtint = tintof(*mesh.context, from);
    const auto newtint = tintof(*mesh.context, to);
    // Both lookups are over and checked before the first face changes, so a failure here leaves
    // the model as it was.
    requirenonethrew();

    std::ranges::replace(mesh.facetextures.elements().first(mesh.texturedfacecount), from, to);
    if (oldtint != newtint) releaselitcolours(mesh);
}

}  // namespace limner
