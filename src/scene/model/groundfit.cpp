#include "scene/model/groundfit.h"

#include <algorithm>
#include <cmath>

#include "geometry/tables.h"
#include "scene/model/bounds.h"
#include "scene/model/transforms.h"

namespace limner {
namespace {

// A rectangle on the ground, both ends included.
struct footprint {
    i64 x0, x1, z0, z1;

    // Bounds that are empty, or have wrapped, lie nowhere.
    bool lieson(const heightfield& grid) const {
        const auto within = [&](i64 from, i64 to, i32 tiles) {
            return 0 <= from && from <= to && (to + grid.tilesize) >> grid.tileshift < tiles;
        };
        return within(x0, x1, grid.width) && within(z0, z1, grid.height);
    }

    // Judged by the four grid vertices round it alone. It lies on the grid.
    bool islevel(const heightfield& grid, i32 y) const {
        const auto levelat = [&](i64 x, i64 z) {
            return grid.vertexheight(x >> grid.tileshift, z >> grid.tileshift) == y;
        };
        const i64 right = x1 + grid.tilesize - 1, back = z1 + grid.tilesize - 1;
        return levelat(x0, z0) && levelat(right, z0) && levelat(x0, back) && levelat(right, back);
    }
};

bool needsfitting(const groundfit& fit, const modelbounds& bounds) {
    const footprint area{i64{fit.x} + bounds.minx, i64{fit.x} + bounds.maxx, i64{fit.z} + bounds.minz,
                         i64{fit.z} + bounds.maxz};
    if (fit.mode != fitmode::hang && !area.lieson(fit.ground)) return false;
    if (fit.mode == fitmode::hang || fit.mode == fitmode::stretch) return fit.upper && area.lieson(*fit.upper);
    return !area.islevel(fit.ground, fit.y);
}

// Gives each point the y that `newy(old y, height on first, height on second)` answers. A mode with one grid passes it
// twice. The first grid says which tile a point is over, and a point that is not over a tile of both stays.
void refit(model& mesh, const groundfit& fit, const heightfield& first, const heightfield& second, auto newy) {
    for (u32 index = 0; index < mesh.pointcount; ++index) {
        float4& point = mesh.positions[index];
        const i32 x = wrapadd(truncate(point[0]), fit.x), z = wrapadd(truncate(point[2]), fit.z);
        const i32 tilex = x >> first.tileshift, tilez = z >> first.tileshift;

        // Except when they simply follow the ground, extra points must also keep off its last row and column.
        const i32 margin = index >= mesh.vertexcount && fit.mode != fitmode::follow;
        const auto isover = [&](const heightfield& grid) {
            return grid.hastile(tilex, tilez) && grid.hastile(tilex + margin, tilez + margin);
        };
        if (!isover(first) || !isover(second)) continue;
        point[1] = newy(point[1], first.heightintile(tilex, tilez, x, z), second.heightintile(tilex, tilez, x, z));
    }
}

void follow(model& mesh, const groundfit& fit) {
    refit(mesh, fit, fit.ground, fit.ground,
          [&](float y, i32 height, i32) { return static_cast<float>(height) + y - static_cast<float>(fit.y); });
}

void skirt(model& mesh, const groundfit& fit) {
    const i32 top = mesh.bounds.miny;
    if (top == 0 || fit.shape == 0) return;
    refit(mesh, fit, fit.ground, fit.ground, [&](float y, i32 height, i32) {
        const i32 level = wrapdiv(truncate(y) << 16, top);
        if (level >= fit.shape) return y;
        return y + static_cast<float>(wrapdiv(wrapmul(wrapsub(fit.shape, level), wrapsub(height, fit.y)), fit.shape));
    });
}

void hang(model& mesh, const groundfit& fit) {
    const auto tallness = static_cast<float>(mesh.bounds.maxy - mesh.bounds.miny);
    refit(mesh, fit, *fit.upper, *fit.upper,
          [&](float y, i32 height, i32) { return y + (static_cast<float>(wrapsub(height, fit.y)) + tallness); });
}

void stretch(model& mesh, const groundfit& fit) {
    const i32 tallness = mesh.bounds.maxy - mesh.bounds.miny;
    if (tallness == 0) return;
    refit(mesh, fit, fit.ground, *fit.upper, [&](float y, i32 lower, i32 upper) {
        const i32 level = wrapdiv(truncate(y) << 8, tallness);
        return static_cast<float>(wrapmul(level, wrapsub(lower, upper)) >> 8) -
               static_cast<float>(wrapsub(fit.y, lower));
    });
}

// The angle of a slope, within a turn and at most `limit` either way. A limit of 0 is none, and a run of 0 no slope.
i32 tiltangle(i32 rise, i32 run, i32 limit) {
    constexpr double unitsperradian = 2607.594515054685;
    if (run == 0) return 0;
    const auto angle = static_cast<i32>(std::atan2(rise, run) * unitsperradian);
    return (limit != 0 ? std::clamp(angle, -limit, limit) : angle) & (fullturn - 1);
}

// False if the footprint that `shape` gives is not on the ground.
bool tilttoground(model& mesh, const groundfit& fit) {
    const auto shapebyte = [&](i32 index) { return fit.shape >> 8 * index & 0xff; };
    const i32 sizex = shapebyte(0) * 4, sizez = shapebyte(1) * 4;
    const i32 limitx = shapebyte(2) * 64, limitz = shapebyte(3) * 64;
    const footprint area{i64{fit.x} - sizex / 2, i64{fit.x} + sizex / 2, i64{fit.z} - sizez / 2,
                         i64{fit.z} + sizez / 2};
    if (!area.lieson(fit.ground)) return false;

    const i32 frontleft = fit.ground.heightat(area.x0, area.z0), frontright = fit.ground.heightat(area.x1, area.z0);
    const i32 backleft = fit.ground.heightat(area.x0, area.z1), backright = fit.ground.heightat(area.x1, area.z1);

    // Each side rests on its higher corner, and the middle on the higher diagonal; y points down.
    const i32 pitch = tiltangle(wrapsub(std::min(frontleft, frontright), std::min(backleft, backright)), sizez, limitx);
    const i32 roll = tiltangle(wrapsub(std::min(frontleft, backleft), std::min(frontright, backright)), sizex, limitz);
    const i32 middle = std::min(wrapadd(frontright, backleft), wrapadd(frontleft, backright)) >> 1;
    if (pitch != 0) rotatex(mesh, pitch);
    if (roll != 0) rotatez(mesh, roll);
    translate(mesh, 0, wrapsub(middle, fit.y), 0);
    return true;
}

}  // namespace

void fittoground(model& mesh, const groundfit& fit) {
    mesh.requirefunctions(fit.mode == fitmode::tilt ? FM_X | FM_Y | FM_Z : FM_Y);
    if (!needsfitting(fit, currentbounds(mesh))) return;
    switch (fit.mode) {
    case fitmode::follow: follow(mesh, fit); break;
    case fitmode::skirt: skirt(mesh, fit); break;
    case fitmode::tilt:
        if (!tilttoground(mesh, fit)) return;
        break;
    case fitmode::hang: hang(mesh, fit); break;
    case fitmode::stretch: stretch(mesh, fit); break;
    }
    mesh.boundsvalid = false;
}

}  // namespace limner
