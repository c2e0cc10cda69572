// The ground grid: a height field, and what is built on it.
#pragma once

#include <span>

#include "context/memorypool.h"
#include "scene/ground/heightfield.h"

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

struct groundgrid : nativeobject, heightfield {
    groundgrid(rendercontext& context, memorypool& pool, const grounddescription& description);

    const reference<rendercontext> context;
    const reference<memorypool> pool;
    const u32 flags;
};

}  // namespace limner
