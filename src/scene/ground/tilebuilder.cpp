/*
 * Builds a tile from arrays of corners in two passes over its triangles. The first finds vertices,
 * groups and flags; the second, once the number of vertices is accepted, fills in texture
 * coordinates, scales and shaded colours. Both work on a mesh outside the grid, which is stored as
 * a tile and swapped in at the end. The lengths of the arrays have to be checked before a builder
 * is made, since it indexes them without looking.
 */
#include "scene/ground/tilebuilder.h"

#include <algorithm>

#include "raster/trianglestate.h"
#include "scene/ground/tilemesh.h"
#include "scene/ground/tileshading.h"

namespace limner {

namespace {

// After this an empty optional array means one that was not given: one with data but no entries is
// refused, as there is at least one corner by now.
void checklengths(const tiledescription& input) {
    const std::size_t corners = input.lx.size();
    requireargument(corners <= maxtilecorners, "The tile has more than 256 corners");
    for (const auto required : {input.lz, input.colour, input.textureid}) {
        requireargument(required.size() >= corners, "An array of the tile's corners is null or too short");
    }
    for (const auto optional : {input.yoffset, input.weight, input.mapcolour, input.texturescale}) {
        requireargument(!optional.data() || optional.size() >= corners, "An array of the tile's corners is too short");
    }
}

i32 entryof(std::span<const i32> optional, u32 corner) { return optional.empty() ? 0 : optional[corner]; }

// A triangle's three entries.
std::span<const i32, 3> entriesof(std::span<const i32> array, u32 triangle) {
    return array.subspan(3 * triangle).first<3>();
}

bool allequal(std::span<const i32, 3> entries, i32 value) { return std::ranges::count(entries, value) == 3; }
bool alike(std::span<const i32, 3> entries) { return allequal(entries, entries[0]); }

// Works outside the pool, so that texture lookups may move that as they like.
class tilebuilder {
public:
    tilebuilder(const groundgrid& grid, i32 x, i32 z, const tiledescription& input)
        : grid(grid),
          context(*grid.context),
          x(x),
          z(z),
          input(input),
          shader(grid, x, z, {input.fogcolour, input.fogdepth}) {
        // The four corners of the tile go in first, whether or not a triangle uses them, so that
        // their vertex numbers are fixed at 0 to 3.
        for (const tileplace corner : tilecorners()) {
            mesh.positions.push_back(positionof(corner));
            mesh.weights.push_back(0);
        }
        // One or two corners left over after the last whole triangle are ignored.
        mesh.triangles.resize(input.lx.size() / 3);
        mesh.hasmapcolours = !input.mapcolour.empty();
        // Weights count only if there is fog and at least one is above 0. `max` needs a corner to
        // look at, which the early return in `buildcomplexground` ensures.
        mesh.hasweights =
            input.fogdepth != 0 && !input.weight.empty() && std::ranges::max(input.weight.first(input.lx.size())) > 0;
    }

    std::unique_ptr<complexground> build() {
        for (u32 t = 0; t < mesh.triangles.size(); ++t) shapetriangle(t);
        // The limit on corners is not enough: 85 triangles have 255 corners, and with the tile's
        // own four that could come to 259 vertices.
        requireargument(mesh.fitstile(), "The tile has more than 256 vertices");
        for (u32 t = 0; t < mesh.triangles.size(); ++t) painttriangle(t);

        auto tile = std::make_unique<complexground>();
        tile->flags = flags | (input.castsshadow ? TF_CASTSHADOW : 0);
        storemesh(*grid.pool, mesh, *tile);
        return tile;
    }

private:
    std::array<tileplace, tilecornercount> tilecorners() const {
        const i32 s = grid.tilesize;
        return {{{0, 0}, {s, 0}, {s, s}, {0, s}}};
    }

    tileplace placeof(u32 corner) const { return {input.lx[corner], input.lz[corner]}; }

    float4 positionof(tileplace place) const {
        const groundpoint origin = grid.tileorigin(x, z);
        return float4{origin.x + static_cast<float>(place.x), 0, origin.z + static_cast<float>(place.z), 1};
    }

    void shapetriangle(u32 t) {
        meshtriangle& triangle = mesh.triangles[t];
        for (u32 i = 0; i < 3; ++i) triangle.corners[i].vertex = tilecorner(3 * t + i);
        triangle.mode = groupof(t);
        // The flag is set from the start and falls with the first triangle that the scene shows,
        // so it survives only if the whole tile is for the map.
        if (triangle.mode != tilemode::maponly) flags &= ~TF_MAPONLY;
        if (triangle.mode < tilemode::untextured && istranslucent(input.textureid[3 * t])) flags |= TF_TRANSLUCENT;
    }

    // A corner of the tile takes the height and weight that were given last; any other vertex those given first.
    u32 tilecorner(u32 corner) {
        float4 position = positionof(placeof(corner));
        const i32 ground = grid.heightat(truncate(position[0]), truncate(position[2]));
        position[1] = static_cast<float>(wrapadd(ground, entryof(input.yoffset, corner)));
        const auto weight = static_cast<u16>(entryof(input.weight, corner));

        const auto corners = tilecorners();
        // The search yields 0 to 3 for a corner of the tile, which is also its vertex number, and
        // 4 for any other place. Places are compared in whole units, before heights come into it.
        const u32 vertex = std::ranges::find(corners, placeof(corner)) - corners.begin();
        if (vertex == tilecornercount) return mesh.vertexat(position, weight);
        mesh.positions[vertex] = position;
        mesh.weights[vertex] = weight;
        return vertex;
    }

    // The order of the tests matters: without colours a triangle is for the map only, even if it
    // has textures. Clamping needs no scales at all, or three that equal the tile's size. With
    // tiles of 128, one texture at scales 256, 256 and 512 is `threescaled`, because a single
    // scale cannot serve all three corners.
    tilemode groupof(u32 t) const {
        if (allequal(entriesof(input.colour, t), absent)) return tilemode::maponly;
        if (!hastextures(t)) return tilemode::untextured;
        const bool onetexture = alike(entriesof(input.textureid, t));
        if (input.texturescale.empty() || allequal(entriesof(input.texturescale, t), grid.tilesize)) {
            return onetexture ? tilemode::oneclamped : tilemode::threeclamped;
        }
        return onetexture && alike(entriesof(input.texturescale, t)) ? tilemode::onescaled : tilemode::threescaled;
    }

    // One absent id makes the whole triangle untextured. In low detail, so does one texture with
    // alpha in its texels. Both passes ask this, so the group and the texture ids agree.
    bool hastextures(u32 t) const {
        const auto ids = entriesof(input.textureid, t);
        if (std::ranges::count(ids, absent) > 0) return false;
        return !(grid.flags & GF_LOWDETAIL) || std::ranges::none_of(ids, [&](i32 id) {
            const textureinfo* texture = context.textureproperties(static_cast<u16>(id));
            return texture && texture->texelalpha;
        });
    }

    // Asks the client for no texture whose answer would change nothing.
    bool istranslucent(i32 id) const {
        if (flags & TF_TRANSLUCENT || !(grid.flags & GF_TRANSLUCENCY)) return false;
        const textureinfo* texture = context.textureproperties(static_cast<u16>(id));
        return texture && grid.istranslucent(*texture);
    }

    void painttriangle(u32 t) {
        const bool textured = hastextures(t);
        // Measured to the last texel, so that the far edge of the tile falls on `lasttexel` and
        // the middle on half of it.
        const float texelsperunit = lasttexel / static_cast<float>(grid.tilesize);
        for (u32 i = 0; i < 3; ++i) {
            const u32 corner = 3 * t + i;
            const tileplace place = placeof(corner);
            meshtexture& texture = mesh.triangles[t].textures[i];
            if (textured) texture.id = static_cast<u16>(input.textureid[corner]);
            texture.scale = scalerecord(entryof(input.texturescale, corner));

            meshcorner& painted = mesh.triangles[t].corners[i];
            painted.u = static_cast<float>(place.x) * texelsperunit;
            painted.v = static_cast<float>(place.z) * texelsperunit;
            // Worked out, and its texture asked for, even where only the map shows the tile and the colour is lost.
            painted.colour =
                shader.vertexcolour(place, hslof(input.colour[corner]), texture.id, entryof(input.weight, corner));
            if (mesh.hasmapcolours) painted.mapcolour = shader.mapcolour(place, hslof(input.mapcolour[corner]));
        }
    }

    // Without the test, an absent colour would be cut to 65535 rather than 0.
    static u16 hslof(i32 colour) { return colour == absent ? 0 : static_cast<u16>(colour); }

    // The offsets carry the pattern on from tile to tile.
    texturescale scalerecord(i32 unitsperrepeat) const {
        // A scale of 0 becomes the tile's size here, which also keeps it out of the divisions
        // below.
        const i32 repeat = unitsperrepeat == 0 ? grid.tilesize : unitsperrepeat;
        const i32 texelspertile = wrapdiv(wrapmul(grid.tilesize, texturesize), repeat);
        const i32 wholerepeats = grid.tilesize / repeat;
        // Whole repeats go above the texels of the part that is left, and the sum is moved up by
        // two bits. With tiles of 512 and a repeat of 1024 there are no whole repeats, and the
        // rest is half of `texturesize`. The offsets keep only the low 8 bits of the texels passed
        // since tile 0.
        return {
            .scale = static_cast<u16>((wrapmul(wholerepeats, texturesize) | (texelspertile & (texturesize - 1))) << 2),
            .offsetu = static_cast<u8>(wrapmul(texelspertile, x)),
            .offsetv = static_cast<u8>(wrapmul(texelspertile, z))};
    }

    const groundgrid& grid;
    rendercontext& context;
    const i32 x, z;
    const tiledescription& input;
    const tileshader shader;
    tilemesh mesh;
    u8 flags = TF_MAPONLY;
};

}  // namespace

// A description without corners returns before the checks, so it passes even for a place outside
// the grid. The tile is finished before `replacetile` is called, so an error thrown on the way
// leaves the old one standing.
void buildcomplexground(groundgrid& grid, i32 x, i32 z, const tiledescription& description) {
    if (description.lx.empty()) return;
    grid.requirebuilddata();
    grid.requiretile(x, z);
    checklengths(description);
    grid.replacetile(x, z, tilebuilder(grid, x, z, description).build());
}

}  // namespace limner
