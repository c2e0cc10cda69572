// From an HSL colour to the colour of a lit corner, as models and the ground both go: shade, tint, directional light.
// All colours here are 0x00RRGGBB. A brightness of 128 changes nothing.
#pragma once

#include <algorithm>

#include "context/rendercontext.h"
#include "geometry/tables.h"
#include "util/colour.h"
#include "util/simd/float4.h"

namespace limner {

// The lightnesses that shading keeps to, off black and white.
constexpr u32 darkestlightness = 2, lightestlightness = 126;

// The pixel of a colour whose lightness is scaled by the brightness.
inline u32 shadedhsl(u16 hsl, u32 brightness) {
    const u32 lightness = std::clamp<u32>((hsl & maxlightness) * brightness >> 7, darkestlightness, lightestlightness);
    return hsltable[(hsl & ~maxlightness) | lightness];
}

// Pulls a colour `greyblend` 256ths toward the grey of the brightness, then brightens it by `boost` 256ths.
u32 texturetint(u32 colour, u32 brightness, u32 greyblend, u32 boost);

inline u32 clampchannel(i32 channel) { return std::clamp<i32>(channel, darkestchannel, brightestchannel); }

// What a surface of this colour gives back of a light's full strength.
constexpr u32 reflectedcolour(u32 light, u32 surface) {
    return argb(0, redof(light) * redof(surface) >> 8, greenof(light) * greenof(surface) >> 8,
                blueof(light) * blueof(surface) >> 8);
}

// How much of the context's light falls on a surface, in 256ths. The normal's fourth element is the number of normals
// summed in it; `weight` scales the light's effect against the ambient share.
inline i32 lightstrength(const rendercontext& context, float4 normal, float weight) {
    const vec3& light = context.lightdir;
    const float facing = (light.z * normal[2] + light.y * normal[1] + light.x * normal[0]) / normal[3];
    const float share = facing > 0 ? context.lightparam1 : context.lightparam2;
    return truncate((share * facing * weight + context.lightparam3) * 256);
}

inline u32 directionallight(const rendercontext& context, float4 normal, u32 colour, float weight = 1) {
    const i32 strength = lightstrength(context, normal, weight);
    const u32 full = reflectedcolour(context.lightcolour, colour);
    const auto lit = [&](i32 channel) { return clampchannel(wrapmul(channel, strength) >> 8); };
    return argb(0, lit(redof(full)), lit(greenof(full)), lit(blueof(full)));
}

}  // namespace limner
