/*
 * Draws one ground tile in perspective, projecting its vertices into the renderer's shared points
 * and filling its triangles one by one from there. drawtile decides whether the tile is drawn,
 * brings a marked lightmap up to date and picks the path with or without height fog for the whole
 * tile. On either path a triangle is first loaded, which culls it, sets its corners in the shared
 * state and looks up its textures; then come colours and fog, and last the fill that fits its
 * mode. The painter keeps a span of the points, so it is made after they are projected.
 */
#include "scene/ground/tiledrawing.h"

#include <algorithm>

#include "raster/selectors.h"
#include "scene/renderer/screentriangle.h"

namespace limner {

namespace {

// The depth over which the height fog closes in before the far plane, and its reciprocal.
constexpr float fogdepth = 255;
constexpr float perfogdepth = 0.003921569f;

// The share of what lies under water that shows through, in 256ths.
constexpr u8 watertransparency = 100;

// Towards the far plane, the vertices under height fog rise to its surface.
void raisetofog(std::span<projectedpoint> points, std::span<const u16> sinkweights, const rendercontext& context) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The rise starts at far - fogscale and is complete 255 units further on. A vertex of
        // weight 40 that lies 51 units past the start has its y lowered by 40 * 51 / 255 = 8, and
        // from 255 units on by the full 40.
        const float depth = points[i].z - (context.far - context.fogscale);
        if (depth > 0) points[i].y -= static_cast<float>(sinkweights[i]) * std::min(depth, fogdepth) * perfogdepth;
    }
}

// False if the tile is not to be drawn.
bool projecttile(const complexground& tile, const rendercontext& context, std::span<projectedpoint> points) {
    const matrix& camera = context.requirecamera();
    if (context.fogon && tile.sinkweights) {
        // Transforming and projecting are separate steps here, because the rise has to change y in
        // camera space, before the perspective division.
        if (transformpoints(camera, tile.positions.elements(), points.data(), context.near)) return false;
        raisetofog(points, tile.sinkweights.elements(), context);
        projectpoints(points, context.view());
    } else if (transformproject(camera, tile.positions.elements(), points.data(), context.view())) {
        return false;
    }
    // Tested on the tile's corners alone, not on the vertices added between them. With a far of
    // 3000, all the corners must lie beyond 3255; a single nearer one keeps the tile.
    const auto lost = [&](const projectedpoint& corner) { return corner.z > context.far + fogdepth; };
    return !context.fogon || !std::ranges::all_of(points.first<tilecornercount>(), lost);
}

// What is done to a textured triangle's pixels.
struct effects {
    bool lightmap = false, translucent = false, fog = false;
};

// Draws the triangles of a projected tile.
class tilepainter {
public:
    tilepainter(rendercontext& context, scenerenderer& renderer, const groundgrid& grid, i32 x, i32 z)
        : context(context),
          state(renderer.state),
          points(renderer.points),
          grid(grid),
          tile(*grid.tile(x, z)),
          x(x),
          z(z) {}

    void drawtiletriangle(const triangleplace& place) {
        if (!loadtriangle(place)) return;
        // A copy, so that lights and fog change the colours for this drawing only and the baked
        // ones stay as they are.
        std::array<u32, 3> colours = tile.colours[place.index];
        if (tile.lightrecords) lightcorners(place, colours);

        const std::array<i32, 3> visibilities = visibilitiesof(place);
        if (allare(visibilities, leastvisibility)) return fillwithfog();
        const bool fog = !allare(visibilities, fullvisibility);

        // Without a texture the fog can be mixed into the corner colours and interpolated with
        // them. With one it has to be left to the fill, which mixes it in after the texels.
        if (!texture) {
            if (fog) mixwithfog(colours, visibilities);
            return filluntextured(colours);
        }
        setcolours(state, colours);
        if (fog) setvertexfog(state, colours, visibilities);
        filltextured(place, {.lightmap = static_cast<bool>(tile.lightmap),
                             .translucent = grid.istranslucent(texture->info),
                             .fog = fog});
    }

    // The height fog is baked into the colours. There are no lights, shadows or translucency under it.
    void drawtiletriangle_fog(const triangleplace& place) {
        if (!loadtriangle(place)) return;
        const std::array<u32, 3> colours = tile.colours[place.index];
        // Goes by the alpha baked into the colours, not by depth. One corner above the limit is
        // enough for the triangle to get its ordinary fill.
        const auto lost = [](u32 colour) { return alphaof(colour) <= leastvisibility / 2; };
        if (std::ranges::all_of(colours, lost)) return fillwithfog();
        if (!texture) return filluntextured(colours);
        setcolours(state, colours);
        filltextured(place, {.fog = true});
    }

private:
    // False if the triangle can't be seen. The lookups may call into Java, which may move the pool: whatever lies there
    // is read after them.
    bool loadtriangle(const triangleplace& place) {
        // The indices are copied out of the pool before the lookups, and culling comes first so
        // that an unseen triangle asks for no textures.
        const auto [a, b, c] = tile.triangles[place.index];
        if (besideclip(points[a], points[b], points[c]) || facesaway(points[a], points[b], points[c])) return false;
        setcorners(state, points[a], points[b], points[c]);
        texture = loadtextures(place);
        return true;
    }

    // The first of the triangle's textures; null unless all are there.
    const textureslot* loadtextures(const triangleplace& place) {
        const auto lookup = [&](u32 i) { return context.texture(tile.textureids[place.firsttexture + i]); };
        // Such a triangle has no ids of its own, so this must return before firsttexture is used
        // as an index.
        if (place.mode == tilemode::untextured) return nullptr;
        const textureslot* first = lookup(0);
        if (texturecount(place.mode) == 3) {
            // The texels are taken only after the last of the three lookups, since a lookup may
            // move the pool.
            const textureslot *second = lookup(1), *third = lookup(2);
            if (!second || !third) return nullptr;
            state.texels1 = second->texels;
            state.texels2 = third->texels;
        }
        // A missing texture does not drop the triangle: both paths then fill it with its colours
        // alone.
        if (first) state.texels0 = first->texels;
        return first;
    }

    void lightcorners(const triangleplace& place, std::array<u32, 3>& colours) const {
        const tilelights& lights = tile.lightrecords[tile.lightrecord];
        // In a tile without sides a triangle counts as whole, and lightcorner then passes over the
        // lights that reach only half of the tile.
        const u8 side = tile.sides ? tile.sides[place.index] : lightkind::whole;
        for (u32 i = 0; i < 3; ++i) {
            const float4 position = tile.positions[tile.triangles[place.index][i]];
            colours[i] = lights.lightcorner(colours[i], grid.placeintile(position, x, z), grid.tileshift, side);
        }
    }

    std::array<i32, 3> visibilitiesof(const triangleplace& place) const {
        const auto [a, b, c] = tile.triangles[place.index];
        // The farthest corner decides for all three. With a far of 3000 and a fogscale of 500, a
        // triangle that ends at 2400 is fully visible, while one that ends at 2600 has the
        // visibility of each corner worked out. A fogscale of 0 means no fog.
        const bool foggy =
            context.fogscale > 0 && std::max({points[a].z, points[b].z, points[c].z}) > context.far - context.fogscale;
        const auto of = [&](u8 vertex) {
            return foggy ? distancevisibility(context, points[vertex].z) : fullvisibility;
        };
        return {of(a), of(b), of(c)};
    }

    void mixwithfog(std::array<u32, 3>& colours, const std::array<i32, 3>& visibilities) const {
        for (u32 i = 0; i < 3; ++i) {
            colours[i] = lerpcolour(colours[i], context.fogcolour, fullvisibility - visibilities[i]);
        }
    }

    void fillwithfog() {
        state.colour0 = context.fogcolour;
        countandfill(filltriangle_flat, state);
    }

    void filluntextured(const std::array<u32, 3>& colours) {
        setcolours(state, colours);
        countandfill(filltriangle_gouraud, state);
    }

    void filltextured(const triangleplace& place, effects with) {
        // Only textured triangles have texcoords. They are stored ahead of the untextured ones, so
        // the triangle's own index serves here too.
        state.texu = tile.texcoords[place.index].texu;
        state.texv = tile.texcoords[place.index].texv;
        if (with.fog) setfogcolour(state, context.fogcolour);
        if (with.translucent) settransparency(state, watertransparency);
        if (with.lightmap) {
            // The offset counts from 1, so an offset of 1 gives the first element. The pointer
            // goes into the pool and is taken after the texture lookups.
            state.lightmap = &tile.lightmap[tile.lightmapoffset - 1];
            state.lightshift = grid.shadows->lightshift();
        }

        const auto loadscale = [&](u32 i, axes<u16>& texscale, axes<u16>& texoffset) {
            const texturescale& record = tile.texturescales[place.firstscale + i];
            texscale = {record.scale, record.scale};
            texoffset = {record.offsetu, record.offsetv};
        };
        switch (place.mode) {
        case tilemode::threescaled:
            loadscale(0, state.texscale0, state.texoffset0);
            loadscale(1, state.texscale1, state.texoffset1);
            loadscale(2, state.texscale2, state.texoffset2);
            return drawtriangle_blend3scaled(state, with.lightmap, with.fog);
        case tilemode::threeclamped: return drawtriangle_blend3clamped(state, with.lightmap, with.fog);
        case tilemode::onescaled:
            loadscale(0, state.texscale0, state.texoffset0);
            return drawtriangle_scaled(state, with.lightmap, with.translucent, with.fog);
        // One clamped texture. Untextured triangles don't come here, as both callers return early
        // when there is no texture.
        default: return drawtriangle_clamped(state, with.lightmap, with.translucent, with.fog);
        }
    }

    rendercontext& context;
    trianglestate& state;
    const std::span<const projectedpoint> points;
    const groundgrid& grid;
    const complexground& tile;
    const i32 x, z;
    const textureslot* texture = nullptr;  // of the triangle that has been loaded
};

}  // namespace

void drawtile(scenerenderer& renderer, groundgrid& grid, i32 x, i32 z) {
    grid.requiretile(x, z);
    complexground* tile = grid.tile(x, z);
    // A tile for the map only was stored without colours and texture ids, which the painter reads
    // unchecked.
    if (!tile || tile->flags & TF_MAPONLY) return;

    rendercontext& context = *renderer.context;
    if (!projecttile(*tile, context, renderer.requirepoints(handlecount(tile->positions)))) return;
    // Built only once the tile is known to be drawn, so that hidden tiles cost nothing, and before
    // the painter, whose textured fills read it.
    if (grid.shadows && grid.shadows->ismarked(x, z)) grid.shadows->buildtilelightmap(*grid.pool, *tile, x, z);

    tilepainter painter(context, renderer, grid, x, z);
    if (context.fogon) {
        tile->foreachtriangle(tilemode::untextured,
                              [&](const triangleplace& place) { painter.drawtiletriangle_fog(place); });
    } else {
        tile->foreachtriangle(tilemode::untextured,
                              [&](const triangleplace& place) { painter.drawtiletriangle(place); });
    }
}

}  // namespace limner
