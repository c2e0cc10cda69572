// What a fill is told about a triangle. Each scene renderer owns one record, and nothing in it is reset between
// triangles: a caller writes what its fill reads, and the fills write nothing back.
#pragma once

#include <array>

#include "util/colour.h"
#include "util/simd/float4.h"
#include "util/types.h"

namespace limner {

// In pixels from the clip's corner. A triangle with a corner beyond -32768..32767, or not finite, is not drawn.
struct screenpos {
    float y, x;
};

// A word for each axis of a texture.
template <class word>
struct axes {
    word u, v;
};

// Texture coordinates are 16-bit words with this many bits below the texel: a wrapped page spans the whole word.
constexpr int wrappedfraction = 9;
constexpr int clampedfraction = 7;

// The clamped coordinate of a page's last texel.
constexpr i16 lasttexel = 0x3f80;

// Where `texu` and `texv` keep corners 0, 1 and 2.
constexpr std::array<int, 3> texlane{3, 1, 0};

constexpr i32 lightmappitch = 256;

struct trianglestate {
    screenpos pos0{}, pos1{}, pos2{};

    // The flat fill reads `colour0` alone. In the fog fills the alpha byte is half the corner's visibility.
    u32 colour0 = 0, colour1 = 0, colour2 = 0;

    float persp0 = 0, persp1 = 0, persp2 = 0;  // 1 / z
    float4 texu{}, texv{};                     // by `texlane`

    // Pages of the texture cache. Only the three-texture fills read the last two: texture k is that of corner k.
    const u32 *texels0 = nullptr, *texels1 = nullptr, *texels2 = nullptr;

    axes<i16> texclampmin{}, texclampmax{};

    // The scaled fills read texel (coordinate * scale >> 16) + offset, modulo the page.
    axes<u16> texscale0{}, texscale1{}, texscale2{};
    axes<u16> texoffset0{}, texoffset1{}, texoffset2{};

    std::array<u16, 4> fogcolour{};  // blue, green, red, alpha: 0..255

    // The shares of the new pixel and of the old, in 65536ths; and that of a gouraud colour, in 256ths.
    u16 srcweight = 0, dstweight = 0;
    u16 alphaweight = 0;

    // Points one byte before the first cell. Whatever the triangle, a light fill reads no other bytes than
    //     lightmap[1 + column + lightmappitch * row]    with column and row in 0..(127 >> lightshift),
    // one at a time: not the byte that `lightmap` points at, and none after a cell. From a shift of 7 on that is one
    // cell.
    const u8* lightmap = nullptr;
    u8 lightshift = 3;
};

// From `a` toward `b` by `t`, 0..255, with alpha 0. The shares add up to 255 of 256, so the mix is a little dark.
constexpr u32 lerpcolour(u32 a, u32 b, u32 t) {
    const auto scaled = [](u32 colour, u32 share) {
        return ((colour & 0xff00ff) * share >> 8 & 0xff00ff) | ((colour & 0xff00) * share >> 8 & 0xff00);
    };
    return scaled(b, t) + scaled(a, 255 - t);
}

// A visibility runs from 16, all but lost in the fog, to 255.
constexpr u32 withvisibility(u32 colour, u32 visibility) { return (visibility & 0xfe) << 23 | (colour & rgbmask); }

inline void setvertexfog(trianglestate& state, const std::array<u32, 3>& colours,
                         const std::array<i32, 3>& visibilities) {
    state.colour0 = withvisibility(colours[0], visibilities[0]);
    state.colour1 = withvisibility(colours[1], visibilities[1]);
    state.colour2 = withvisibility(colours[2], visibilities[2]);
}

inline void setfogcolour(trianglestate& state, u32 colour) {
    state.fogcolour = {static_cast<u16>(blueof(colour)), static_cast<u16>(greenof(colour)),
                       static_cast<u16>(redof(colour)), static_cast<u16>(alphaof(colour))};
}

// `kept` is the share of the old pixel. The two weights add up to 255 of 256.
inline void settransparency(trianglestate& state, u8 kept) {
    state.dstweight = static_cast<u16>(kept << 8);
    state.srcweight = static_cast<u16>((255 - kept) << 8);
}

inline void setpositions(trianglestate& state, const std::array<screenpos, 3>& positions) {
    state.pos0 = positions[0];
    state.pos1 = positions[1];
    state.pos2 = positions[2];
}

inline void settexturedvertices(trianglestate& state, const std::array<screenpos, 3>& positions,
                                const std::array<float, 3>& persp, float4 texu, float4 texv, const u32* texels) {
    setpositions(state, positions);
    state.persp0 = persp[0];
    state.persp1 = persp[1];
    state.persp2 = persp[2];
    state.texu = texu;
    state.texv = texv;
    state.texels0 = texels;
}

// Both axes stop at the page's edges. The selectors see to this; a direct call of a clamped walker needs it first.
inline void clamptopage(trianglestate& state) {
    state.texclampmin = {0, 0};
    state.texclampmax = {lasttexel, lasttexel};
}

}  // namespace limner
