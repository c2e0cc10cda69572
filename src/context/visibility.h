// Where a point of the world falls on the screen, and whether a point or a segment can be seen at all.
#pragma once

#include <optional>

#include "context/rendercontext.h"

namespace limner {

// From the clip's corner. The default stands for a point that can't be seen.
struct screenpoint {
    i32 x = -1, y = -1, depth = -1;
};

// Nothing for a point outside the depth range or the clip; all their edges count as inside.
std::optional<screenpoint> projectpoint(const rendercontext& context, vec3 point);
std::optional<screenpoint> projectpointdivisor(const rendercontext& context, vec3 point, i32 divisor);

// False only when both ends lie beyond the same bound.
bool projectsegment(const rendercontext& context, vec3 from, vec3 to);

}  // namespace limner
