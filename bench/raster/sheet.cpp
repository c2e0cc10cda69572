/*
 * Builds the sheet in one pass over the grid's corners, row by row from the far top edge to the
 * near bottom one, and then fills the texture. The random seed is fixed, so equal grids and
 * targets give equal sheets.
 */
#include "raster/sheet.h"

#include "support/random.h"
#include "util/colour.h"

namespace limner {

sheet::sheet(gridsize grid, const rendercontext& target) : texels(texturepitch * texturesize) {
    constexpr float nearest = 1000, farthest = 3000, focallength = 512;
    const auto width = static_cast<float>(target.width), height = static_cast<float>(target.height);
    view = {.near = 50, .centrex = width / 2, .centrey = height / 2, .scalex = focallength, .scaley = focallength};

    randomsource random(3);
    const auto channel = [&] { return static_cast<u32>(random.between(darkestchannel, brightestchannel)); };
    for (i32 row = 0; row <= grid.rows; ++row) {
        const float down = static_cast<float>(row) / grid.rows, z = farthest + (nearest - farthest) * down;
        for (i32 column = 0; column <= grid.columns; ++column) {
            const float across = static_cast<float>(column) / grid.columns;
            // Undoes the projection, so that each corner lands on its place in the grid whatever
            // its depth. With a width of 1024, the left edge at z = 3000 gets x = -0.5 * 1024 *
            // 3000 / 512 = -3000, which projects to 512 - 512 = 0.
            points.push_back(
                float4{(across - 0.5f) * width * z / focallength, (down - 0.5f) * height * z / focallength, z, 1});
            colours.push_back(argb(channel() / 2, channel(), channel(), channel()));  // the alpha byte is for the fog
            coordinates.push_back({static_cast<float>(column), static_cast<float>(row)});
            // The last row and column close the grid and start no cell.
            if (row == grid.rows || column == grid.columns) continue;
            // A row holds columns + 1 points. With 8 columns, corner 0 has point 9 below it, and
            // its cell becomes 0, 9, 10 and 0, 10, 1. The points below are added later, in the
            // next row.
            const auto corner = static_cast<u32>(points.size() - 1), below = corner + grid.columns + 1;
            triangles.push_back({corner, below, below + 1});
            triangles.push_back({corner, below + 1, corner + 1});
        }
    }
    for (u32& texel : texels) texel = random.onein(4) ? 0 : random.bits();
}

}  // namespace limner
