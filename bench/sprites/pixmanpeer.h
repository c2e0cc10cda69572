// The 2D work as pixman does it, at the places that `scatter` gives the library.
#pragma once

#include <pixman.h>

#include <vector>

#include "sprites/scatter.h"

namespace limner {

// Colours and pixels are given as the library takes them, and premultiplied here.
workload pixmanrectangles(stage& screen, i32 side, u32 colour);
workload pixmansprites(stage& screen, i32 side, const std::vector<u32>& pixels, pixman_op_t op, pose posed = {});

}  // namespace limner
