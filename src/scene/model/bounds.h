// Where a model's points lie: in its own space, in the world and on the screen.
#pragma once

#include <array>
#include <span>

#include "geometry/matrix.h"
#include "scene/model/model.h"

namespace limner {

// Without vertices, each minimum is 32767 and each maximum -32768. Beyond 16 bits, the bounds wrap.
void computebounds(model& mesh);

// Moves, and two of the turns, leave the bounds marked valid: they need not enclose the vertices.
inline const modelbounds& currentbounds(model& mesh) {
    if (!mesh.boundsvalid) computebounds(mesh);
    return mesh.bounds;
}

// How many ints `writereferencetriangles` writes.
inline u64 referencelength(const model& mesh) { return 3 * (3 * u64{mesh.reftrianglecount} + mesh.refpointcount); }

// Writes x, y and z in the world of each reference point to the start of `out`, and checks first that they fit.
void writereferencetriangles(const model& mesh, const matrix& placement, std::span<i32> out);

// The least and greatest screen x, screen y and depth of the vertices that are not behind the near plane, counted from
// the clip's corner. A divisor below 1 stands for perspective. The model has vertices.
std::array<i32, 6> screenextent(const model& mesh, const matrix& placement, i32 divisor);

}  // namespace limner
