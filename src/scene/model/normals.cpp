/*
 * Builds a model's face and vertex normals from the corners of its triangles, and joins those of
 * two models where they touch. The fourth component of a normal is a weight: it counts the faces
 * while they are summed, and afterwards a zero there means that the vertex has no normal.
 * sharelight renews the bounds and normals of both models, then compares their vertices pair by
 * pair. Joined sums go to sharednormals, so vertexnormals stay untouched for later pairs.
 */
#include "scene/model/normals.h"

#include <cmath>

#include "scene/model/bounds.h"

namespace limner {
namespace {

// Of weight 1, even for a face without area.
float4 unitnormal(const model& mesh, u32 face) {
    const auto [a, b, c] = mesh.corners(face);
    const vec3 normal = cross(xyz(mesh.positions[b] - mesh.positions[a]), xyz(mesh.positions[c] - mesh.positions[a]));
    const float length = std::sqrt(dot(normal, normal));
    return tofloat4(length != 0 ? normal * (1 / length) : normal, 1);
}

bool contains(const modelbounds& box, vec3 p) {
    return box.miny <= p.y && p.y <= box.maxy && box.minx <= p.x && p.x <= box.maxx && box.minz <= p.z &&
           p.z <= box.maxz;
}

bool coincide(vec3 a, vec3 b) {
    constexpr float tolerance = 0.01f;
    return std::abs(a.x - b.x) < tolerance && std::abs(a.z - b.z) < tolerance && std::abs(a.y - b.y) < tolerance;
}

bool hasnormal(const model& mesh, u32 vertex) { return mesh.vertexnormals[vertex][3] != 0; }

void joinnormals(model& a, u32 i, model& b, u32 j) {
    for (model* side : {&a, &b}) {
        if (!side->sharednormals) side->sharednormals = alloczeroed<float4>(*side->pool, side->vertexcount);
    }
    // Each side adds the other's own vertexnormals. Adding the shared sum instead would carry b's
    // normal, just stored for a, back into b.
    a.sharednormals[i] = a.smoothnormal(i) + b.vertexnormals[j];
    b.sharednormals[j] = b.smoothnormal(j) + a.vertexnormals[i];
}

void require(bool holds, const char* message) {
    if (!holds) fail<RuntimeException>(message);
}

}  // namespace

void computenormals(model& mesh) {
    // Without vertices there are no faces either. An empty model, or a copy of one, has no pool to hold them.
    if (mesh.vertexcount == 0) return;
    const memoryhandle<float4> sums = alloczeroed<float4>(*mesh.pool, mesh.vertexcount);
    mesh.facenormals = alloczeroed<float4>(*mesh.pool, mesh.facecount);
    mesh.vertexnormals = sums;

    // Smooth faces add to their three vertices and flat faces keep a normal of their own; a face
    // of another type gives none.
    for (u32 face = 0; face < mesh.facecount; ++face) {
        const float4 normal = unitnormal(mesh, face);
        if (mesh.type(face) == smoothface) {
            for (const u16 vertex : mesh.corners(face)) sums[vertex] += normal;
        } else if (mesh.type(face) == flatface) {
            mesh.facenormals[face] = normal;
        }
    }

    // The mean is not made a unit again: a sharp edge catches less of the light.
    for (float4& sum : sums.elements()) {
        // Two faces at right angles sum to (1, 1, 0, 2), which becomes (0.5, 0.5, 0, 1), about
        // 0.71 long.
        if (sum[3] != 0) sum = tofloat4(xyz(sum) * (1 / sum[3]), 1);
    }
}

void sharelight(model& a, model& b, vec3 offset) {
    requirestate(a.functionmask & b.functionmask & FM_SHARELIGHT,
                 "Can't sharelight if functionmask does not contain FM_SHARELIGHT");
    for (model* side : {&a, &b}) {
        computebounds(*side);
        computenormals(*side);
    }
    require(a.vertexcount >= 1, "sharelight 1");
    require(b.vertexcount >= 1, "sharelight 2");
    require(handlecount(a.vertexnormals) >= a.vertexcount, "sharelight 3");
    require(handlecount(a.positions) >= a.vertexcount, "sharelight 4");
    require(handlecount(b.vertexnormals) >= b.vertexcount, "sharelight 5");
    require(handlecount(b.positions) >= b.vertexcount, "sharelight 6");

    for (u32 i = 0; i < a.vertexcount; ++i) {
        // Into b's coordinates: with an offset of (128, 0, 0), a vertex at (130, 0, 5) is sought
        // at (2, 0, 5). The box test then spares most distant vertices the inner loop.
        const vec3 place = xyz(a.positions[i]) - offset;
        if (!hasnormal(a, i) || !contains(b.bounds, place)) continue;
        for (u32 j = 0; j < b.vertexcount; ++j) {
            if (coincide(place, xyz(b.positions[j])) && hasnormal(b, j)) joinnormals(a, i, b, j);
        }
    }
}

}  // namespace limner
