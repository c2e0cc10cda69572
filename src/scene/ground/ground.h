// The ground grid: a height field, and the tiles, lights and shadows on it. All their arrays come from one pool.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "context/memorypool.h"
#include "scene/ground/heightfield.h"
#include "scene/ground/shadowmap.h"
#include "scene/ground/tile.h"
#include "scene/ground/tilelights.h"

namespace limner {

// Bits of a grid's flags.
constexpr u32 GF_TRANSLUCENCY = 0x8;  // water lets through what lies under it
constexpr u32 GF_SHADOWS = 0x10;
constexpr u32 GF_LOWDETAIL = 0x20;  // no shadows, and no textures that have texel alpha

// Both fields have a height for each vertex, by `vertexindex`.
struct grounddescription {
    gridsize size;
    std::span<const i32> heights;
    std::span<const i32> shadingheights;  // those that the normals come from
    i32 tilesize;
    u32 flags;
};

constexpr u32 maxgroundlights = 255;

struct groundgrid : nativeobject, heightfield {
    groundgrid(rendercontext& context, memorypool& pool, const grounddescription& description);

    // Both take a tile of the grid. There is none until it has been built.
    complexground* tile(i32 x, i32 z) const { return tiles[tileindex(x, z)].get(); }
    std::unique_ptr<complexground> replacetile(i32 x, i32 z, std::unique_ptr<complexground> replacement);

    // Darkens the tiles that are built round a vertex from now on, unless its shade is already as deep.
    void shadevertex(i32 x, i32 z, i32 shade);

    // Frees what only building tiles and adding lights need.
    void releasebuilddata();
    void requirebuilddata() const;

    bool istranslucent(const textureinfo& texture) const {
        return flags & GF_TRANSLUCENCY && (texture.kind == 4 || texture.kind == 8);
    }

    const reference<rendercontext> context;
    const reference<memorypool> pool;
    const u32 flags;

    // The build data, by `vertexindex`.
    memoryhandle<float4> normals;
    memoryhandle<u8> vertexshade;

    std::optional<shadowmap> shadows;

    list<groundlight> freelights;
    list<groundlight> usedlights;  // the oldest first

private:
    void computenormals(std::span<const i32> shadingheights);

    std::array<groundlight, maxgroundlights> lights;
    std::vector<std::unique_ptr<complexground>> tiles;  // by `tileindex`
};

}  // namespace limner
