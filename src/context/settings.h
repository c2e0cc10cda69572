// The context's projection, light and fog settings that take more than an assignment.
#pragma once

#include <span>

#include "context/rendercontext.h"

namespace limner {

void setdepthrange(rendercontext& context, i32 near, i32 far);
void setprojection(rendercontext& context, i32 centrex, i32 centrey, i32 scalex, i32 scaley);

void setdirectionallight(rendercontext& context, u32 colour, float litshare, float unlitshare, vec3 direction);

// One light for each of the `strengths`, of which there are `maxpointlights` at most.
constexpr i32 intsperpointlight = 5;  // x, y, z, radius, colour
void setpointlights(rendercontext& context, std::span<const i32> lights, std::span<const float> strengths);

void setdistancefog(rendercontext& context, u32 colour, bool on);

// Only one earlier colour is remembered, however often height fog is begun.
void beginheightfog(rendercontext& context, i32 start, u32 colour);
void changeheightfog(rendercontext& context, i32 start, u32 colour);
void endheightfog(rendercontext& context);

}  // namespace limner
