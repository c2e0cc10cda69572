// The input of the 3D benchmarks: a grid of cells, two triangles each, that covers the target exactly and recedes
// toward its top. Each cell shows the whole of one texture page.
#pragma once

#include <array>
#include <vector>

#include "geometry/projection.h"
#include "support/suite.h"

namespace limner {

struct gridsize {
    i32 columns, rows;

    i32 triangles() const { return 2 * columns * rows; }
};

struct sheet {
    sheet(gridsize grid, const rendercontext& target);

    projection view;

    // Of each corner. The points are in camera space, and the texture coordinates count pages.
    std::vector<float4> points;
    std::vector<u32> colours;
    std::vector<std::array<float, 2>> coordinates;

    // The first corner of a triangle is the top left one of its cell.
    std::vector<std::array<u32, 3>> triangles;

    // Random texels, laid out as the texture cache does: room for two pages side by side.
    std::vector<u32> texels;
};

}  // namespace limner
