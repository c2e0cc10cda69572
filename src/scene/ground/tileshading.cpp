#include "scene/ground/tileshading.h"

#include <algorithm>

#include "scene/lighting.h"
#include "scene/renderer/screentriangle.h"

namespace limner {

namespace {

// The brightness of ground without shade, in 128ths.
constexpr i32 unshaded = 74;

// Textures of this kind are boosted, but not pulled toward grey.
constexpr u8 ungreyedkind = 4;

}  // namespace

tileshader::tileshader(const groundgrid& grid, i32 x, i32 z, tilefog fog)
    : field(grid),
      context(*grid.context),
      fog(fog),
      normals(atcorners(x, z, [&](i32 cx, i32 cz) { return grid.normals[grid.vertexindex(cx, cz)]; })),
      shades(atcorners(x, z, [&](i32 cx, i32 cz) { return i32{grid.vertexshade[grid.vertexindex(cx, cz)]}; })) {}

u32 tileshader::vertexcolour(tileplace place, u16 hsl, u16 textureid, u16 weight) const {
    const u32 brightness = brightnessat(place);
    u32 colour = shadedhsl(hsl, brightness);
    if (const textureinfo* texture = context.textureproperties(textureid)) {
        colour =
            texturetint(colour, brightness, texture->kind == ungreyedkind ? 0 : texture->greyblend, texture->boost);
    }
    colour = directionallight(context, normalat(place), colour);

    // A textured corner leaves the fog to the fill.
    const u32 amount = fogamount(weight);
    if (textureid == notexture) colour = lerpcolour(colour, fog.colour, amount);
    // Without fog this passes a byte and leaves an alpha of 7, so that height fog hides such a tile altogether.
    return withvisibility(colour, fullvisibility + leastvisibility - amount);
}

u32 tileshader::mapcolour(tileplace place, u16 hsl) const {
    const u32 colour = directionallight(context, normalat(place), shadedhsl(hsl, brightnessat(place)));
    return withvisibility(colour, fullvisibility);
}

float4 tileshader::normalat(tileplace place) const {
    // Neighbouring tiles must agree on their corners to the last bit.
    const i32 size = field.tilesize;
    if (place == tileplace{0, 0}) return normals.at00;
    if (place == tileplace{0, size}) return normals.at01;
    if (place == tileplace{size, 0}) return normals.at10;
    if (place == tileplace{size, size}) return normals.at11;

    const auto between = [&](float4 from, float4 to, i32 part) {
        return from + (to - from) * (static_cast<float>(part) / static_cast<float>(size));
    };
    return between(between(normals.at00, normals.at10, place.x), between(normals.at01, normals.at11, place.x), place.z);
}

u32 tileshader::brightnessat(tileplace place) const {
    // In whole numbers until the end: a corner beyond the tile may take a shade beyond a byte on the way.
    return std::max(unshaded - (shades.at(place, field.tileshift) & 0xff), 0);
}

u32 tileshader::fogamount(u16 weight) const {
    if (fog.depth == 0) return 0;
    return clampvisibility(std::min<u32>(weight, 255) * 255 / static_cast<u32>(fog.depth));
}

}  // namespace limner
