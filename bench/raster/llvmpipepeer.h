// The 3D work as llvmpipe does it on the calling thread, from transform to fill, with no depth test.
#pragma once

#include "raster/sheet.h"

namespace limner {

// Gouraud colours; if `textured`, times the nearest texel.
workload llvmpipemesh(stage& screen, gridsize grid, bool textured);

}  // namespace limner
