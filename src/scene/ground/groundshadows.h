// The shadows that tiles cast, and those that fall on the ground.
#pragma once

#include "scene/ground/ground.h"
#include "scene/shadow.h"

namespace limner {

// The outline of the tile at (x, z) from above; no shadow where there is no tile, or one that casts none.
shadowresult getshadow(const groundgrid& grid, i32 x, i32 z, shadow* reuse);

// Both take the place in the world of what casts the shadow. They do nothing without a shadow or a shadow map.
void addshadow(groundgrid& grid, const shadow* cast, i32 x, i32 y, i32 z);
void removeshadow(groundgrid& grid, const shadow* cast, i32 x, i32 y, i32 z);

}  // namespace limner
