// A light may reach only a half of a tile. The tile is then cut along the diagonal, so that no triangle lies in both.
#pragma once

#include <memory>

#include "scene/ground/ground.h"

namespace limner {

struct splitground final : complexground {
    const complexground& original() const override { return *inner; }

    std::unique_ptr<complexground> inner;  // the tile that it was cut from
};

// Replaces the tile at (x, z), which exists, by a split one. It stays as it is if it has been split before, if only the
// map shows it, and if its pieces would have too many vertices.
void splittile(groundgrid& grid, i32 x, i32 z, diagonal cut);

}  // namespace limner
