/*
 * Lets point lights fall on a grid's tiles. `addlight` plans first: `lightplan` finds the tiles in
 * range and a weight for each of their corners, and `preparehalves` cuts those to be lit on one
 * side of a diagonal. It then takes a light from the free list and enters it in the tiles'
 * records. These point at the grid's own light, so `setlightintensities` changes one number per
 * light, and `removelight` must clear them before the light is used again.
 */
#include "scene/ground/groundlights.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scene/ground/splitground.h"

namespace limner {

namespace {

// The tiles along one axis that lie within `reach` of a coordinate, whether the grid has them or not.
struct tilerange {
    // The shift rounds down, so places before the grid give negative tiles. With a shift of 9, a
    // centre of 1000 and a reach of 300 cover 700 to 1300, which is tiles 1 and 2. A negative
    // reach can put the end before the start, and the count then stops at zero.
    tilerange(i64 centre, i64 reach, i32 tileshift)
        : first((centre - reach) >> tileshift), count(std::max<i64>(((centre + reach) >> tileshift) - first + 1, 0)) {}

    i64 first, count;
};

// What a new light brings to one tile.
struct littile {
    i32 x, z;
    i32 kind;
    cornervalues<u16> values;
};

// Triangles that miss a half by less than this, as those cut along its edge may, still lie in it.
constexpr float highestlowsum = 128.001f, lowesthighsum = 127.99f;

// In these coordinates the anti diagonal is where x + z is 128. Corners (0, 0), (128, 0) and (0,
// 128) have sums of at most 128 and give `lowsum`; a triangle that lies across the cut is `whole`.
u8 sideof(const std::array<groundpoint, 3>& corners, diagonal cut) {
    const auto all = [&](auto holds) { return std::ranges::all_of(corners, holds); };
    if (cut == diagonal::main) {
        if (all([](groundpoint p) { return p.z >= p.x; })) return lightkind::zoverx;
        if (all([](groundpoint p) { return p.x >= p.z; })) return lightkind::xoverz;
    } else {
        if (all([](groundpoint p) { return p.x + p.z <= highestlowsum; })) return lightkind::lowsum;
        if (all([](groundpoint p) { return p.x + p.z >= lowesthighsum; })) return lightkind::highsum;
    }
    return lightkind::whole;
}

// Notes the side of the diagonal that each triangle of the tile at (x, z) lies on.
void lighttriangles(groundgrid& grid, i32 x, i32 z, diagonal cut) {
    complexground& tile = *grid.tile(x, z);
    const u32 maponly = tile.groupcounts[static_cast<u8>(tilemode::maponly)];
    // No side is kept for map-only triangles, so the indices visited below must stay under this
    // shorter count.
    if (!tile.sides) tile.sides = allochandle<u8>(*grid.pool, handlecount(tile.triangles) - maponly);

    const auto placeof = [&](u8 vertex) { return grid.tileorigin(x, z).to(tile.positions[vertex]); };
    tile.foreachtriangle(tilemode::untextured, [&](const triangleplace& place) {
        const auto [a, b, c] = tile.triangles[place.index];
        tile.sides[place.index] = sideof({placeof(a), placeof(b), placeof(c)}, cut);
    });
}

// Only the first light on a tile decides how it is halved.
void preparehalves(groundgrid& grid, const littile& lit) {
    // A tile that has records keeps the cut it has, whatever the kind of the new light.
    if (lit.kind == lightkind::whole || grid.tile(lit.x, lit.z)->lightrecords) return;
    const bool anti = lit.kind == lightkind::lowsum || lit.kind == lightkind::highsum;
    const diagonal cut = anti ? diagonal::anti : diagonal::main;
    splittile(grid, lit.x, lit.z, cut);
    lighttriangles(grid, lit.x, lit.z, cut);
}

// A new light, and where it falls.
class lightplan {
public:
    lightplan(const groundgrid& grid, const lightdescription& light)
        : grid(grid),
          light(light),
          reach(wrapsub(light.radius, grid.tilesize >> 1)),
          alongx(light.x, reach, grid.tileshift),
          alongz(light.z, reach, grid.tileshift) {
        // Dividing avoids a product that could overflow, and the test for zero guards the
        // division. Twelve kinds over 4 columns allow 3 rows.
        requireargument(alongx.count == 0 || alongz.count <= std::ssize(light.kinds) / alongx.count,
                        "The light needs a kind for each tile of its range");
    }

    rect tilesingrid() const {
        return rect{0, 0, grid.width, grid.height}.cut(alongx.first, alongz.first, alongx.count, alongz.count);
    }

    // Those that exist and that the client wants lit.
    std::vector<littile> tiles() const {
        std::vector<littile> found;
        const rect range = tilesingrid();
        for (i32 z = range.top; z < range.bottom; ++z) {
            for (i32 x = range.left; x < range.right; ++x) {
                // The index counts from the start of the light's range, which may lie outside the
                // grid. If that is (-1, 2) and the range is 4 wide, tile (0, 3) reads entry 1 * 4
                // + 1 = 5.
                const i32 kind = light.kinds[(z - alongz.first) * alongx.count + (x - alongx.first)];
                if (kind == lightkind::none || !grid.tile(x, z)) continue;
                found.push_back({x, z, kind, atcorners(x, z, [&](i32 cx, i32 cz) { return weightat(cx, cz); })});
            }
        }
        return found;
    }

private:
    u16 weightat(i32 x, i32 z) const {
        const vec3 vertex = tovec3(x << grid.tileshift, grid.vertexheight(x, z), z << grid.tileshift);
        const vec3 normal = xyz(grid.normals[grid.vertexindex(x, z)]);
        return pointlightweight(tovec3(light.x, light.y, light.z), vertex, normal, static_cast<float>(reach));
    }

    const groundgrid& grid;
    const lightdescription& light;
    i32 reach;
    tilerange alongx, alongz;
};

groundlight* findlight(groundgrid& grid, i32 id) {
    for (groundlight& light : grid.usedlights) {
        if (light.id == id) return &light;
    }
    return nullptr;
}

}  // namespace

u16 pointlightweight(vec3 light, vec3 vertex, vec3 normal, float radius) {
    const vec3 towards = light - vertex;
    const float distance = std::sqrt(dot(towards, towards));
    // A light right on the vertex has no direction, and the division below needs a distance.
    if (distance == 0) return 0;
    const float ratio = distance / radius;
    const float falloff = 1 - ratio * ratio;
    const float lambert = dot(normal, towards) / distance;
    if (falloff <= 0 || lambert <= 0) return 0;
    // At half the radius the falloff is 0.75. With a lambert of 0.25 the weight is 0.375 * 256 =
    // 96; facing the light it would be 1.5, and is capped to give 256.
    return truncate(std::min(2 * lambert * falloff, 1.0f) * 256);
}

void addlight(groundgrid& grid, const lightdescription& description) {
    grid.requirebuilddata();
    const lightplan plan(grid, description);
    if (grid.freelights.empty()) return;

    // All that may fail comes first, so that a failure leaves no light behind.
    std::vector<littile> tiles = plan.tiles();
    const auto hasnorecord = [&](const littile& lit) { return !grid.tile(lit.x, lit.z)->lightrecords; };
    // Counted before unlit tiles go, so there may be spare records but never too few.
    const auto records = alloczeroed<tilelights>(*grid.pool, std::ranges::count_if(tiles, hasnorecord));
    std::erase_if(tiles, [](const littile& lit) { return lit.values == cornervalues<u16>{}; });
    for (const littile& lit : tiles) preparehalves(grid, lit);

    groundlight& light = grid.freelights.front();
    grid.usedlights.append(light);
    light.id = description.id;
    light.intensity = 0;
    light.colour = description.colour;
    light.reach = plan.tilesingrid();

    u32 nextrecord = 0;
    for (const littile& lit : tiles) {
        complexground& tile = *grid.tile(lit.x, lit.z);
        if (!tile.lightrecords) {
            // New records share one array: each tile holds the same handle and its own index.
            tile.lightrecords = records;
            tile.lightrecord = nextrecord++;
        }
        tile.lightrecords[tile.lightrecord].add({&light, lit.values, static_cast<u8>(lit.kind)});
    }
}

void setlightintensities(groundgrid& grid, std::span<const float> values) {
    requireargument(values.size() >= grid.usedlights.size(), "Each light needs an intensity");
    auto value = values.begin();
    for (groundlight& light : grid.usedlights) light.intensity = truncate(std::min(*value++, 1.0f) * 256);
}

void removelight(groundgrid& grid, i32 id) {
    groundlight* light = findlight(grid, id);
    if (!light) return;
    grid.freelights.append(*light);

    for (i32 x = light->reach.left; x < light->reach.right; ++x) {
        for (i32 z = light->reach.top; z < light->reach.bottom; ++z) {
            complexground* tile = grid.tile(x, z);
            // A tile built or replaced since the light came may have no record.
            if (!tile || !tile->lightrecords) continue;
            tilelights& record = tile->lightrecords[tile->lightrecord];
            record.remove(*light);
            // Without a record the tile counts as unlit again, and the next light may choose its
            // cut.
            if (record.count == 0) releasehandle(tile->lightrecords);
        }
    }
}

}  // namespace limner
