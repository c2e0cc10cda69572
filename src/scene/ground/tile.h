// A tile is the mesh of one cell of the grid, built once and drawn many times. Its triangles are stored group by
// group, and each array that has entries for triangles follows that order. A handle without a block is an absent array.
#pragma once

#include <array>

#include "scene/ground/tilelights.h"
#include "util/memorymanager/allocatedmemory.h"
#include "util/simd/float4.h"

namespace limner {

// How a triangle is textured. Scaled textures repeat at a size of their own; clamped ones cover the tile once.
enum class tilemode : u8 { threescaled, threeclamped, onescaled, oneclamped, untextured, maponly };

constexpr std::array tilemodes{tilemode::threescaled, tilemode::threeclamped, tilemode::onescaled,
                               tilemode::oneclamped,  tilemode::untextured,   tilemode::maponly};

constexpr u32 texturecount(tilemode mode) {
    return mode < tilemode::onescaled ? 3 : mode < tilemode::untextured ? 1 : 0;
}

constexpr u32 scalecount(tilemode mode) {
    return mode == tilemode::threescaled || mode == tilemode::onescaled ? texturecount(mode) : 0;
}

// A triangle's group, and where its entries are.
struct triangleplace {
    tilemode mode{};
    u32 index = 0;
    u32 firsttexture = 0;
    u32 firstscale = 0;

    void advance() {
        ++index;
        firsttexture += texturecount(mode);
        firstscale += scalecount(mode);
    }
};

struct texturescale {
    u16 scale, offsetu, offsetv;
};

// Of corners 2, 1, 0 and 0 again, as the fills take them; 128 to a texel.
struct tiletexcoords {
    float4 texu, texv;
};

// Bits of a tile's flags. A tile that has any of them casts a shadow.
constexpr u8 TF_CASTSHADOW = 0x1;
constexpr u8 TF_MAPONLY = 0x2;
constexpr u8 TF_TRANSLUCENT = 0x8;

// Vertex indices are bytes. The first vertices are the tile's corners: (0, 0), (s, 0), (s, s) and (0, s) at size s.
constexpr u32 maxtilevertices = 256;
constexpr u32 tilecornercount = 4;

// A light may be limited to a half of a tile. Clients count on the anti-diagonal being that of a tile of size 128,
// whatever the size is.
enum class diagonal : u8 { main, anti };
constexpr float antidiagonalsum = 128;

// What a tile has whatever its shape: the traces of the shadows and lights that have reached it.
struct genericground {
    virtual ~genericground() = default;

    u8 flags = 0;

    memoryhandle<u8> lightmap;  // a page that it shares with other tiles
    u32 lightmapoffset = 0;     // its first column there

    memoryhandle<tilelights> lightrecords;  // shared by the tiles that one light was the first to reach
    u32 lightrecord = 0;
};

struct complexground : genericground {
    // The tile as the client gave it, which is what the map shows.
    virtual const complexground& original() const { return *this; }

    // Calls `visit(place)` for each triangle of the groups up to `last`.
    void foreachtriangle(tilemode last, auto visit) const {
        triangleplace place;
        for (const tilemode mode : tilemodes) {
            if (mode > last) return;
            place.mode = mode;
            for (u32 left = groupcounts[static_cast<u8>(mode)]; left > 0; --left, place.advance()) visit(place);
        }
    }

    memoryhandle<float4> positions;  // in the world
    memoryhandle<u16> sinkweights;   // how deep each vertex lies in the height fog

    std::array<u8, tilemodes.size()> groupcounts{};
    memoryhandle<std::array<u8, 3>> triangles;
    memoryhandle<std::array<u32, 3>> colours;  // lit, with half the visibility in height fog as alpha
    memoryhandle<std::array<u32, 3>> mapcolours;
    memoryhandle<tiletexcoords> texcoords;
    memoryhandle<u16> textureids;
    memoryhandle<texturescale> texturescales;
    memoryhandle<u8> sides;  // the half of the tile that each triangle lies in, as the kind of light that reaches it
};

}  // namespace limner
