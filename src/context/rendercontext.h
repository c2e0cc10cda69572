// The rendering context: where drawing goes, how the scene is seen and lit, and the way back to the client.
// The target and clip change only through rendertarget.h, and the settings that need working out through settings.h.
#pragma once

#include <array>
#include <memory>

#include "bridge/nativeobject.h"
#include "context/callbacks.h"
#include "context/texturecache.h"
#include "geometry/matrix.h"
#include "geometry/projection.h"
#include "util/list.h"
#include "util/memorymanager/allocatedmemory.h"
#include "util/rect.h"

namespace limner {

// Since Java last read them, modulo 2^32.
extern u32 trianglecount;
extern u32 modeldrawcount;

// The target as 2D drawing sees it, until the next callback. Unless it is empty, the clip lies inside the target.
struct drawsurface {
    u32* pixels;
    i32 stride;
    rect clip;

    u32* at(i32 x, i32 y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride + x; }

    // `area` lies inside the clip.
    rowview<u32> rows(rect area) const { return {at(area.left, area.top), stride, area.width(), area.height()}; }
};

struct pointlight {
    vec3 position;
    float scale = 0;  // radius squared, times strength, times 256
    u32 colour = 0;
};

constexpr i32 maxpointlights = 4;

struct rendercontext : nativeobject, listlink<rendercontext> {
    rendercontext(std::unique_ptr<callbacks> client, bool withtextures);
    ~rendercontext();

    // Without a target, its clip is all zeros.
    drawsurface surface() const {
        return {pixels, width, pixels ? rect{clipleft, cliptop, clipright, clipbottom} : rect{}};
    }

    // The whole target, whatever the clip; raises IllegalStateException without one.
    rowview<u32> targetrows() const;

    const matrix& requirecamera() const;

    // Projects to pixels from the clip's corner, as the fills take them.
    projection view() const { return {near, viewcentrex, viewcentrey, scalex, scaley}; }

    // Both may call back into Java. Without a texture cache there are no textures.
    const textureslot* texture(u16 id) { return textures ? textures->lookup(id) : nullptr; }
    const textureinfo* textureproperties(u16 id) { return textures ? textures->lookupsecondary(id) : nullptr; }

    const std::unique_ptr<callbacks> client;
    const std::unique_ptr<texturecache> textures;

    // Forbids most sprite drawing, for good.
    bool locked = false;

    // Null when there is no target; the size and the clip are then those of the last one.
    u32* pixels = nullptr;
    const memoryhandle<u32>* targetsprite = nullptr;  // the sprite's pixels, when the target is one
    i32 width = 0, height = 0;
    i32 clipleft = 0, cliptop = 0, clipright = 0, clipbottom = 0;

    reference<const matrixpeer> camera;
    float near = 50, far = 3500;
    float zparamb = 0;  // only kept for the client
    float centrex = 0, centrey = 0;
    float scalex = 0, scaley = 0;

    // The clip's edges from the centre, and the centre from the clip's corner.
    float cliprelleft = 0, cliprelright = 0, clipreltop = 0, cliprelbottom = 0;
    float viewcentrex = 0, viewcentrey = 0;

    vec3 lightdir;
    u32 lightcolour = 0;
    float lightparam1 = 0.69921875f;  // the light's share on the side it reaches
    float lightparam2 = 1.2f;         // and on the other
    float lightparam3 = 1.15234375f;  // the ambient share

    // How far a shadow shifts for each 256 units of height.
    struct {
        i32 x = 0, z = 0;
    } shadowstep;
    i32 pow2shift = 3;  // a shadow cell is 2^pow2shift units wide; 0 to 30

    i32 lightcount = 0;  // 0 to maxpointlights
    std::array<pointlight, maxpointlights> pointlights;

    u32 fogcolour = 0;
    u32 savedfogcolour = 0;
    float fogscale = 255;  // the depth of the distance fog before `far`; 0 for none
    bool fogon = false;    // height fog
    i32 fogstart = 0;
};

}  // namespace limner
