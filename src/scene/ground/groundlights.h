// Adding, dimming and removing the lights of a grid.
#pragma once

#include <span>

#include "geometry/vec3.h"
#include "scene/ground/ground.h"

namespace limner {

struct lightdescription {
    i32 id;
    i32 x, y, z;
    i32 radius;  // half a tile more than the light reaches
    u32 colour;
    std::span<const i32> kinds;  // for each tile of its range, in the grid or not; rows of z
};

// The light starts dark. One that finds all the grid's lights in use is dropped.
void addlight(groundgrid& grid, const lightdescription& description);

// One value for each light in use, the oldest first; 1 is the brightest.
void setlightintensities(groundgrid& grid, std::span<const float> values);

// Does nothing if no light has the id.
void removelight(groundgrid& grid, i32 id);

// How strongly a light falls on a vertex, from 0 to 256.
u16 pointlightweight(vec3 light, vec3 vertex, vec3 normal, float radius);

}  // namespace limner
