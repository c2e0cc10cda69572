/*
 * Builds a grid from its description and looks after its tiles. The constructor takes the vertex
 * arrays from the pool, puts the lights on the free list and computes the normals last, since they
 * fill an array allocated before. Finished tiles then arrive through `replacetile`, while
 * `shadevertex` works only until `releasebuilddata` has dropped the normals and shades.
 */
#include "scene/ground/ground.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace limner {

namespace {

// A slope is the rise between a vertex' two neighbours over this run, whatever the tile size.
constexpr float sloperun = 256;

constexpr float4 straightup{0, -1, 0, 1};

}  // namespace

groundgrid::groundgrid(rendercontext& context, memorypool& pool, const grounddescription& description)
    : heightfield(pool, description.size, description.tilesize, description.heights),
      context(context),
      pool(pool),
      flags(description.flags),
      normals(allochandle<float4>(pool, handlecount(heights))),
      vertexshade(alloczeroed<u8>(pool, handlecount(heights))),
      tiles(width * height) {
    for (groundlight& light : lights) freelights.append(light);
    // A low-detail grid gets no shadow map even if shadows are asked for, so `shadows` must be
    // tested before use.
    if ((flags & (GF_SHADOWS | GF_LOWDETAIL)) == GF_SHADOWS && shadowmap::ispossible(*this, context.pow2shift)) {
        shadows.emplace(pool, *this, context.pow2shift);
    }
    computenormals(description.shadingheights);
}

void groundgrid::computenormals(std::span<const i32> shadingheights) {
    const auto at = [&](i32 x, i32 z) { return shadingheights[vertexindex(x, z)]; };
    // Vertices on the border lack a neighbour on one side, so the loops skip them and they stay
    // upright.
    std::ranges::fill(normals.elements(), straightup);
    for (i32 x = 1; x < width; ++x) {
        for (i32 z = 1; z < height; ++z) {
            const auto dx = static_cast<float>(wrapsub(at(x + 1, z), at(x - 1, z)));
            const auto dz = static_cast<float>(wrapsub(at(x, z + 1), at(x, z - 1)));
            // The run keeps the root above zero on flat ground. A rise of 256 along x alone gives
            // a scale of 1/362 and the normal (0.71, -0.71, 0); up is negative y.
            const float scale = 1 / std::sqrt(dx * dx + dz * dz + sloperun * sloperun);
            normals[vertexindex(x, z)] = float4{dx * scale, -sloperun * scale, dz * scale, 1};
        }
    }
}

std::unique_ptr<complexground> groundgrid::replacetile(i32 x, i32 z, std::unique_ptr<complexground> replacement) {
    std::unique_ptr<complexground> old = std::exchange(tiles[tileindex(x, z)], std::move(replacement));
    // The shadows that fell on the old tile fall on the new one.
    if (shadows && old && old->lightmap) shadows->marktile(x, z);
    return old;
}

void groundgrid::shadevertex(i32 x, i32 z, i32 shade) {
    requirebuilddata();
    requirevertex(x, z);
    u8& current = vertexshade[vertexindex(x, z)];
    // Shades only deepen: 40 after 60 changes nothing.
    if (current < shade) current = static_cast<u8>(shade);
}

void groundgrid::releasebuilddata() {
    releasehandle(normals);
    releasehandle(vertexshade);
}

void groundgrid::requirebuilddata() const {
    requirestate(static_cast<bool>(normals), "The grid's build data has been released");
}

}  // namespace limner
