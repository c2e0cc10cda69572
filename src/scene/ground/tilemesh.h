// A tile in the making, outside the pool: whole triangles in any order. The builder and the splitter fill one, and
// `storemesh` sorts it into a tile's arrays.
#pragma once

#include <vector>

#include "context/texture.h"
#include "scene/ground/tile.h"
#include "util/memorymanager/memorymanager.h"

namespace limner {

struct meshcorner {
    u32 vertex = 0;
    u32 colour = 0, mapcolour = 0;
    float u = 0, v = 0;
};

struct meshtexture {
    u16 id = notexture;
    texturescale scale{};
};

struct meshtriangle {
    tilemode mode{};
    std::array<meshcorner, 3> corners;
    std::array<meshtexture, 3> textures;  // as many count as the mode has
};

struct tilemesh {
    // The vertex at this x and z, whatever its height and weight, or else a new one. The tile's corners are not found.
    u32 vertexat(float4 position, u16 weight);

    bool fitstile() const { return positions.size() <= maxtilevertices; }

    std::vector<float4> positions;
    std::vector<u16> weights;  // one for each position, whether they count or not
    std::vector<meshtriangle> triangles;
    bool hasweights = false, hasmapcolours = false;
};

// Gives the tile its arrays. The mesh fits a tile, and has 255 triangles at most.
void storemesh(memorymanager& pool, const tilemesh& mesh, complexground& tile);

// The way back, but for what only the map shows.
tilemesh loadmesh(const complexground& tile);

}  // namespace limner
