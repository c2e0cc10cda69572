/*
 * Turns a mesh of loose triangles into a tile's packed arrays in the pool, and back. Storing goes
 * over the triangles first to count them by mode and size the arrays, then once for each mode to
 * write them in groups. Both passes advance a triangleplace, which keeps the triangle, texture and
 * scale indices in step. Loading follows the stored groups, so the triangles come back sorted by
 * mode and not in the order they were added.
 */
#include "scene/ground/tilemesh.h"

#include <algorithm>

namespace limner {

namespace {

void allocatetriangles(memorymanager& pool, const tilemesh& mesh, complexground& tile) {
    // Only the totals matter here, so the triangles may be walked unsorted: the indices end where
    // the sorted pass will end.
    triangleplace end;
    u32 textured = 0;
    for (const meshtriangle& triangle : mesh.triangles) {
        ++tile.groupcounts[static_cast<u8>(triangle.mode)];
        textured += triangle.mode < tilemode::untextured;
        end.mode = triangle.mode;
        end.advance();
    }

    if (!(tile.flags & TF_MAPONLY)) {
        tile.colours = allochandle<std::array<u32, 3>>(pool, end.index);
        tile.textureids = allochandle<u16>(pool, end.firsttexture);
        tile.texturescales = allochandle<texturescale>(pool, end.firstscale);
    }
    if (mesh.hasmapcolours) tile.mapcolours = allochandle<std::array<u32, 3>>(pool, end.index);
    tile.triangles = allochandle<std::array<u8, 3>>(pool, end.index);
    tile.texcoords = allochandle<tiletexcoords>(pool, textured);
}

void storetriangle(const meshtriangle& triangle, const triangleplace& place, complexground& tile) {
    const auto& [a, b, c] = triangle.corners;
    // The indices are cut to a byte, which is why the mesh has to fit a tile.
    tile.triangles[place.index] = {static_cast<u8>(a.vertex), static_cast<u8>(b.vertex), static_cast<u8>(c.vertex)};
    if (tile.colours) tile.colours[place.index] = {a.colour, b.colour, c.colour};
    if (tile.mapcolours) tile.mapcolours[place.index] = {a.mapcolour, b.mapcolour, c.mapcolour};
    if (place.mode >= tilemode::untextured) return;

    // The corners go in backwards, with the first one doubled to fill the fourth element.
    // loadtriangle reads element 2 - i to put them right again.
    tile.texcoords[place.index] = {float4{c.u, b.u, a.u, a.u}, float4{c.v, b.v, a.v, a.v}};
    for (u32 i = 0; i < texturecount(place.mode); ++i)
        tile.textureids[place.firsttexture + i] = triangle.textures[i].id;
    for (u32 i = 0; i < scalecount(place.mode); ++i) {
        tile.texturescales[place.firstscale + i] = triangle.textures[i].scale;
    }
}

// A triangle with one texture gets it at all three corners.
meshtriangle loadtriangle(const complexground& tile, const triangleplace& place) {
    meshtriangle triangle;
    triangle.mode = place.mode;
    const u32 textures = texturecount(place.mode), scales = scalecount(place.mode);
    for (u32 i = 0; i < 3; ++i) {
        meshcorner& corner = triangle.corners[i];
        corner.vertex = tile.triangles[place.index][i];
        corner.colour = tile.colours[place.index][i];
        if (textures == 0) continue;
        corner.u = tile.texcoords[place.index].texu[2 - i];
        corner.v = tile.texcoords[place.index].texv[2 - i];
        triangle.textures[i].id = tile.textureids[place.firsttexture + i % textures];
        // A mode may have textures but no scales, and the remainder would then divide by zero.
        if (scales > 0) triangle.textures[i].scale = tile.texturescales[place.firstscale + i % scales];
    }
    return triangle;
}

}  // namespace

u32 tilemesh::vertexat(float4 position, u16 weight) {
    for (u32 i = tilecornercount; i < positions.size(); ++i) {
        // The comparison is exact, so a point shared by two triangles must be worked out the same
        // way for both, or it becomes two vertices.
        if (positions[i][0] == position[0] && positions[i][2] == position[2]) return i;
    }
    positions.push_back(position);
    weights.push_back(weight);
    return positions.size() - 1;
}

void storemesh(memorymanager& pool, const tilemesh& mesh, complexground& tile) {
    tile.positions = copyarray<float4>(pool, mesh.positions);
    if (mesh.hasweights) tile.sinkweights = copyarray<u16>(pool, mesh.weights);
    allocatetriangles(pool, mesh, tile);

    triangleplace place;
    for (const tilemode mode : tilemodes) {
        place.mode = mode;
        for (const meshtriangle& triangle : mesh.triangles) {
            if (triangle.mode != mode) continue;
            storetriangle(triangle, place, tile);
            place.advance();
        }
    }
}

// Reads the colours of every triangle, so the tile must have been stored with them.
tilemesh loadmesh(const complexground& tile) {
    const auto positions = tile.positions.elements();
    tilemesh mesh;
    mesh.positions.assign(positions.begin(), positions.end());
    mesh.hasweights = static_cast<bool>(tile.sinkweights);
    // Where the tile has no weights, these zeros stand in, one for each position.
    mesh.weights.resize(positions.size());
    std::ranges::copy(tile.sinkweights.elements(), mesh.weights.begin());
    tile.foreachtriangle(tilemode::untextured,
                         [&](const triangleplace& place) { mesh.triangles.push_back(loadtriangle(tile, place)); });
    return mesh;
}

}  // namespace limner
