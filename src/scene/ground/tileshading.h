// The colours of a tile's corners, with the shade, the texture's tint, the directional light and the height fog baked
// in.
#pragma once

#include "scene/ground/ground.h"

namespace limner {

struct tilefog {
    u32 colour;
    i32 depth;  // the weight at which it is full; 0 for no fog
};

class tileshader {
public:
    // The grid still has its build data.
    tileshader(const groundgrid& grid, i32 x, i32 z, tilefog fog);

    // May ask the client for the texture's properties.
    u32 vertexcolour(tileplace place, u16 hsl, u16 textureid, u16 weight) const;

    // Without tint and fog.
    u32 mapcolour(tileplace place, u16 hsl) const;

private:
    float4 normalat(tileplace place) const;
    u32 brightnessat(tileplace place) const;
    u32 fogamount(u16 weight) const;

    const heightfield& field;
    rendercontext& context;
    tilefog fog;
    cornervalues<float4> normals;
    cornervalues<i32> shades;
};

}  // namespace limner
