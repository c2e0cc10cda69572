// A grid to test on, lit by white ambient light alone.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "scene/ground/tilebuilder.h"
#include "support/stage.h"

namespace limner {

// A tile's arrays; an empty one is not given. Colours and textures that are left out are the same for every corner.
struct tileinput {
    // Each three entries make a triangle. The default is two that fill a tile of 128 units and
    // share the edge from (0, 0) to (128, 128).
    std::vector<i32> lx{0, 128, 128, 0, 128, 0}, lz{0, 0, 128, 0, 128, 128};
    std::vector<i32> yoffset{}, weight{}, colour{}, mapcolour{}, textureid{}, texturescale{};
    u32 fogcolour = 0;
    i32 fogdepth = 0;
    bool castsshadow = false;
};

// The height is asked for at each vertex of the grid. With a pow2shift of 3 a shadow cell is 8
// units wide, so a tile of 128 has 16 to a side.
struct groundsetup {
    gridsize size{4, 6};
    i32 tilesize = 128;
    u32 flags = 0;
    i32 (*height)(i32 x, i32 z) = [](i32, i32) { return 0; };
    i32 pow2shift = 3;
};

struct groundstage : stage {
    static constexpr i32 lightest = 127;

    // The base comes first, since makegrid needs its context and pool to make the grid.
    explicit groundstage(const groundsetup& setup = {}) : stage(1, 1, true), grid(makegrid(setup)) {
        context.lightcolour = 0xffffff;
        context.lightparam3 = 1;
    }

    // The input is a copy, so filling its gaps leaves the caller's arrays alone. The gaps are
    // sized by lx, which sets the number of corners. An input without corners hands back the tile
    // that was there.
    complexground& build(i32 x, i32 z, tileinput input = {}) {
        if (input.colour.empty()) input.colour.assign(input.lx.size(), lightest);
        if (input.textureid.empty()) input.textureid.assign(input.lx.size(), absent);
        buildcomplexground(grid, x, z,
                           {input.lx, input.yoffset, input.lz, input.weight, input.colour, input.mapcolour,
                            input.textureid, input.texturescale, input.fogcolour, input.fogdepth, input.castsshadow});
        return *grid.tile(x, z);
    }

    // The textures whose properties the client knows.
    void supply(std::map<u16, textureinfo> textures) {
        // The map moves into the callback, which outlives this call. A texture is defined only
        // when it is asked for, and an id outside the map is answered with false.
        client.onproperties = [this, textures = std::move(textures)](u16 id) {
            if (textures.contains(id)) context.textures->definetexture(id, textures.at(id));
            return textures.contains(id);
        };
    }

    groundgrid grid;

private:
    groundgrid makegrid(const groundsetup& setup) {
        std::vector<i32> heights;
        // Vertices outnumber tiles by one each way, so 4 by 6 tiles take 5 * 7 = 35 heights, with
        // z running fastest.
        for (i32 x = 0; x <= setup.size.width; ++x) {
            for (i32 z = 0; z <= setup.size.height; ++z) heights.push_back(setup.height(x, z));
        }
        context.pow2shift = setup.pow2shift;
        return {context, pool, {setup.size, heights, heights, setup.tilesize, setup.flags}};
    }
};

template <class element>
std::vector<element> contents(const memoryhandle<element>& handle) {
    // The elements are copied, so the result stays valid after the tile is replaced.
    return {handle.elements().begin(), handle.elements().end()};
}

// Compares the first three components to within 0.001 and ignores the fourth.
inline auto isat(float x, float y, float z) {
    return testing::ResultOf(
        [](float4 position) {
            return std::array{position[0], position[1], position[2]};
        },
        testing::Pointwise(testing::FloatNear(0.001f), std::array{x, y, z}));
}

using corners = std::array<u8, 3>;
using testing::ElementsAre;

}  // namespace limner
