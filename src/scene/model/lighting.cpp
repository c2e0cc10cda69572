#include "scene/model/lighting.h"

#include <cmath>

#include "scene/lighting.h"
#include "scene/model/normals.h"

namespace limner {
namespace {

// Without any of these, the colours can't change once they are lit.
constexpr u32 FM_RELIGHT = FM_OWN_LIGHT | FM_ANIMATE_COLOURS | FM_RETEXTURE;

// The light's weight on each kind of face, at a contrast of 1.
constexpr float smoothweight = 768, flatweight = 512;

// The lookup may call into Java, which may move the pool.
u32 facebasecolour(const model& mesh, rendercontext& context, u32 face) {
    const u32 colour = shadedhsl(mesh.fhsl[face], mesh.brightness);
    if (face >= mesh.texturedfacecount) return colour;
    const textureinfo* texture = context.textureproperties(mesh.facetextures[face]);
    return texture ? texturetint(colour, mesh.brightness, texture->greyblend, texture->boost) : colour;
}

}  // namespace

void computelitcolours(model& mesh) {
    ensure(mesh.facecount == 0 || static_cast<bool>(mesh.fhsl), "!fhsl.isnull()");  // its message names this line
    // An empty model, or a copy of one, has no faces, and no pool for what lighting makes: it is left as it is, even
    // once its context has gone. Points alone still get their normals and an array of no colours.
    if (mesh.pool.isunset()) return;
    rendercontext& context = *mesh.context;
    if (!mesh.vertexnormals) computenormals(mesh);
    const memoryhandle<cornercolours> colours =
        mesh.litcolours ? mesh.litcolours : alloczeroed<cornercolours>(*mesh.pool, mesh.facecount);

    const float softness = 1 / static_cast<float>(mesh.contrast);
    for (u32 face = 0; face < mesh.facecount; ++face) {
        const u32 base = facebasecolour(mesh, context, face);
        const u32 alpha = argb(invisible - mesh.transparency(face), 0, 0, 0);
        const auto shadecolour = [&](float4 normal, float weight) {
            return alpha | directionallight(context, normal, base, softness * weight);
        };
        if (mesh.type(face) == smoothface) {
            const auto corner = [&](u16 vertex) { return shadecolour(mesh.smoothnormal(vertex), smoothweight); };
            colours[face] = {corner(mesh.facea[face]), corner(mesh.faceb[face]), corner(mesh.facec[face])};
        } else if (mesh.type(face) == flatface) {
            colours[face].fill(shadecolour(mesh.facenormals[face], flatweight));
        }
    }

    // No texture is asked for after a callback has thrown: colours that lack their tints must not last.
    requirenonethrew();
    mesh.litcolours = colours;
    if (!(mesh.functionmask & FM_RELIGHT)) releasehandle(mesh.fhsl);
}

u32 pointlitcolour(std::span<const pointlight> lights, vec3 normal, u32 colour, vec3 position) {
    if (lights.empty()) return colour;
    u32 red = redof(colour), green = greenof(colour), blue = blueof(colour);
    for (const pointlight& light : lights) {
        const vec3 tolight = light.position - position;
        const float square = dot(tolight, tolight);
        const float cosine = dot(normal, tolight) / std::sqrt(square);
        if (!(cosine > 0)) continue;

        const u32 strength = truncate(light.scale / square * cosine);
        const u32 full = reflectedcolour(light.colour, colour);
        red += strength * redof(full) >> 8;
        green += strength * greenof(full) >> 8;
        blue += strength * blueof(full) >> 8;
    }
    return argb(alphaof(colour), clampchannel(red), clampchannel(green), clampchannel(blue));
}

}  // namespace limner
