/*
 * Cuts the triangles of a tile that cross a diagonal, and puts a tile made of the pieces in place
 * of the old one. The tile is loaded into a mesh, the splitter sorts each triangle by the sides
 * its corners lie on and adds it whole or in pieces, and the mesh is stored again. The old tile
 * lives on inside the new one.
 */
#include "scene/ground/splitground.h"

#include <algorithm>
#include <utility>

#include "scene/ground/tilemesh.h"
#include "util/arithmetic.h"
#include "util/colour.h"

namespace limner {

namespace {

// The difference is taken as signed, so a falling value works: from 10 to 4 at 0.5, -6 becomes -3
// and the result is 7.
u32 between(u32 from, u32 to, float t) { return from + truncate(static_cast<float>(static_cast<i32>(to - from)) * t); }

// Adds the pieces of triangles to a mesh that has their vertices.
class splitter {
public:
    splitter(const heightfield& field, groundpoint origin, diagonal cut, tilemesh& mesh)
        : field(field), origin(origin), cut(cut), mesh(mesh) {}

    // A triangle with no corner on one of the sides stays whole, even if it touches the diagonal.
    // Otherwise it has corners on both sides, and the third decides: on the diagonal it leaves one
    // edge to cut, off it two.
    void add(const meshtriangle& triangle) {
        const std::array sides{sideof(triangle.corners[0]), sideof(triangle.corners[1]), sideof(triangle.corners[2])};
        const auto cornerwith = [&](int side) { return std::ranges::find(sides, side) - sides.begin(); };
        if (cornerwith(-1) == 3 || cornerwith(1) == 3) {
            mesh.triangles.push_back(triangle);
        } else if (cornerwith(0) < 3) {
            cutatcorner(startingat(triangle, cornerwith(0)));
        } else {
            // Two corners share a side, so the sum is that side: -1, 1 and 1 add up to 1, which
            // makes -1 the lonely one. Starting just after that corner puts it last, as
            // `cutinthree` needs, and rotating keeps the winding.
            const int lonelyside = -(sides[0] + sides[1] + sides[2]);
            cutinthree(startingat(triangle, (cornerwith(lonelyside) + 1) % 3));
        }
    }

private:
    static meshtriangle startingat(meshtriangle triangle, std::ptrdiff_t first) {
        const auto rotate = [&](auto& three) { std::rotate(three.begin(), three.begin() + first, three.end()); };
        rotate(triangle.corners);
        rotate(triangle.textures);
        return triangle;
    }

    groundpoint placeof(const meshcorner& corner) const { return origin.to(mesh.positions[corner.vertex]); }

    // 0 on the diagonal, else -1 or 1.
    int sideof(const meshcorner& corner) const {
        const auto [x, z] = placeof(corner);
        const float beyond = cut == diagonal::main ? x - z : x + z - antidiagonalsum;
        return (beyond > 0) - (beyond < 0);
    }

    // The first corner lies on the diagonal.
    void cutatcorner(const meshtriangle& triangle) {
        const auto& [i, j, k] = triangle.corners;
        const meshcorner n = crossing(j, k);
        addpieces(triangle, {{i, j, n}, {n, k, i}});
    }

    // The last corner is alone on its side.
    void cutinthree(const meshtriangle& triangle) {
        const auto& [i, j, k] = triangle.corners;
        const meshcorner a = crossing(j, k), b = crossing(k, i);
        addpieces(triangle, {{i, j, a}, {a, k, b}, {b, i, a}});
    }

    // Each piece takes the textures one corner further round than the piece before.
    void addpieces(meshtriangle piece, std::initializer_list<std::array<meshcorner, 3>> pieces) {
        for (const auto& corners : pieces) {
            piece.corners = corners;
            mesh.triangles.push_back(piece);
            piece = startingat(piece, 1);
        }
    }

    // Where the diagonal crosses an edge. The corner lies on the bare ground, and its colour has no alpha.
    meshcorner crossing(const meshcorner& a, const meshcorner& b) {
        const groundpoint from = placeof(a), to = placeof(b);
        const float dx = to.x - from.x, dz = to.z - from.z;
        // Solves x = z, or x + z = 128, along the edge. The ends must lie on opposite sides, or
        // the divisor could be 0. From (128, 0) to (0, 128) the main diagonal gives 128 / 256, the
        // middle of the edge.
        const float t =
            cut == diagonal::main ? (from.x - from.z) / (dz - dx) : (antidiagonalsum - from.x - from.z) / (dz + dx);

        const float x = origin.x + (from.x + dx * t), z = origin.z + (from.z + dz * t);
        const float4 position{x, static_cast<float>(field.heightat(truncate(x), truncate(z))), z, 1};
        const auto channel = [&](auto of) { return between(of(a.colour), of(b.colour), t); };
        return {.vertex = mesh.vertexat(position, between(mesh.weights[a.vertex], mesh.weights[b.vertex], t)),
                .colour = argb(0, channel(redof), channel(greenof), channel(blueof)),
                .u = a.u + (b.u - a.u) * t,
                .v = a.v + (b.v - a.v) * t};
    }

    const heightfield& field;
    groundpoint origin;
    diagonal cut;
    tilemesh& mesh;
};

}  // namespace

void splittile(groundgrid& grid, i32 x, i32 z, diagonal cut) {
    const complexground& tile = *grid.tile(x, z);
    // A split tile's original is another tile than itself, which is how it is told from one that
    // can still be cut.
    if (&tile.original() != &tile || tile.flags & TF_MAPONLY) return;

    tilemesh mesh = loadmesh(tile);
    splitter pieces(grid, grid.tileorigin(x, z), cut, mesh);
    // The list is taken out of the mesh first, since `add` appends to it while the loop runs.
    for (const meshtriangle& triangle : std::exchange(mesh.triangles, {})) pieces.add(triangle);
    if (!mesh.fitstile()) return;

    auto created = std::make_unique<splitground>();
    splitground& split = *created;
    split.flags = tile.flags;
    storemesh(*grid.pool, mesh, split);
    // As many scales as before are the same scales, which need no block of their own.
    if (handlecount(split.texturescales) == handlecount(tile.texturescales)) split.texturescales = tile.texturescales;
    // `created` is moved from here, but `split` still names the new tile, which takes ownership of
    // the one it replaces.
    split.inner = grid.replacetile(x, z, std::move(created));
}

}  // namespace limner
