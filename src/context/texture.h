// What the texture cache knows of a texture.
#pragma once

#include "util/types.h"

namespace limner {

// A page is a square of ARGB texels whose rows lie twice its width apart: two pages share their rows.
constexpr i32 texturesize = 128;
constexpr i32 texturepitch = 256;

constexpr u16 notexture = 0xffff;

struct textureinfo {
    u8 greyblend = 0;         // pulls a face's colour toward grey before lighting, in 256ths
    u8 boost = 0;             // then brightens it by (256 + boost) / 256
    bool solid = false;       // has no transparent texels
    bool texelalpha = false;  // if not solid: blends by its texels' alpha, where others treat texel 0 as a hole
    bool hidden = false;      // model faces that have it are not drawn
    i8 speedu = 0;            // texels for each step of the animation
    i8 speedv = 0;
    u8 kind = 0;        // the material
    u16 mapcolour = 0;  // the HSL colour that stands for it on the map
    i32 mode = 0;       // how a texel meets the face's colour: 0 to 2 modulate, 3 add, 4 subtract
    bool wrapu = false;
    bool wrapv = false;
};

// Some materials are drawn as if solid, whatever their texels hold.
constexpr bool kindallowsalpha(const textureinfo& texture) {
    return texture.kind != 1 && texture.kind != 2 && (texture.kind < 7 || texture.kind > 9);
}

struct textureslot {
    textureinfo info;
    float offsetu = 0;  // added to texture coordinates; 512 to a texel
    float offsetv = 0;
    bool queued = false;  // for the next step of the animation
    u32* texels = nullptr;
};

}  // namespace limner
