// Texture coordinates from where a face lies: projected from a plane, or out onto a cylinder, a cube or a sphere.
#pragma once

#include <array>
#include <vector>

#include "scene/model/description.h"

namespace limner {

// 1 is the texture's width.
struct uv {
    float u, v;
};

using corneruvs = std::array<uv, 3>;

class texturemapper {
public:
    // The description has been checked, and outlives the mapper.
    explicit texturemapper(const modeldescription& source);

    // For a face as the description counts them.
    corneruvs coordinates(u32 face) const;

private:
    // The space of a mapping that is not planar. Its y axis is the mapping's, and its origin is the middle of the box
    // round all faces that use the mapping.
    struct space {
        std::array<vec3, 3> rows;
        vec3 scales;  // those that the rows hold
        vec3 centre;

        vec3 direction(vec3 d) const { return {dot(rows[0], d), dot(rows[1], d), dot(rows[2], d)}; }
        vec3 point(vec3 p) const { return direction(p - centre); }
    };

    corneruvs planar(u32 mapping, const std::array<vec3, 3>& corners) const;
    corneruvs cylindrical(u32 mapping, const std::array<vec3, 3>& corners) const;
    corneruvs cube(u32 mapping, const std::array<vec3, 3>& corners) const;
    corneruvs spherical(u32 mapping, const std::array<vec3, 3>& corners) const;

    float offset(u32 mapping, u32 axis) const { return static_cast<float>(mappings.offsets[axis][mapping]) / 256; }

    const modeldescription& source;
    const mappingdescription& mappings;
    std::vector<space> spaces;
};

}  // namespace limner
