/*
 * Turns the client's values for depth, projection, lights and fog into the form that a context
 * stores. Each setter writes straight into the context and keeps no state of its own. Distance fog
 * and height fog share one colour field, so beginning height fog saves the colour and ending it
 * puts the saved one back.
 */
#include "context/settings.h"

#include <algorithm>
#include <cmath>

#include "context/rendertarget.h"
#include "util/arithmetic.h"
#include "util/colour.h"

namespace limner {
namespace {

constexpr float distancefogdepth = 255;

// Alpha is only capped from above, so 0 stays 0, while the three colour channels are also raised
// to `darkestchannel`.
u32 clampcolour(u32 colour) {
    const auto clamp = [](u32 channel) { return std::clamp(channel, darkestchannel, brightestchannel); };
    return argb(std::min(alphaof(colour), brightestchannel), clamp(redof(colour)), clamp(greenof(colour)),
                clamp(blueof(colour)));
}

}  // namespace

void setdepthrange(rendercontext& context, i32 near, i32 far) {
    context.near = static_cast<float>(near);
    context.far = static_cast<float>(far);
}

void setprojection(rendercontext& context, i32 centrex, i32 centrey, i32 scalex, i32 scaley) {
    context.centrex = static_cast<float>(centrex);
    context.centrey = static_cast<float>(centrey);
    context.scalex = static_cast<float>(scalex);
    context.scaley = static_cast<float>(scaley);
    // The clip's float forms are measured from the centre, and would otherwise still refer to the
    // old one.
    updateclipfloats(context);
}

void setdirectionallight(rendercontext& context, u32 colour, float litshare, float unlitshare, vec3 direction) {
    const double reciprocal = 1 / std::sqrt(static_cast<double>(dot(direction, direction)));
    const auto unit = [=](float component) { return static_cast<float>(component * reciprocal); };
    // The direction may come in at lengths other than 1; it is scaled to 1 here. For example, (2,
    // 4, -4) has length 6 and becomes about (0.33, 0.67, -0.67).
    const vec3 light{unit(direction.x), unit(direction.y), unit(direction.z)};
    context.lightdir = light;
    context.lightcolour = colour & rgbmask;
    context.lightparam1 = litshare;
    context.lightparam2 = unlitshare;
    // The shift follows the light's slope, sideways distance over height: a direction of (2, 4,
    // -4) gives 128 for x and -256 for z. The conversion drops any fraction.
    context.shadowstep = {truncate(light.x * 256 / light.y), truncate(light.z * 256 / light.y)};
}

void setpointlights(rendercontext& context, std::span<const i32> lights, std::span<const float> strengths) {
    // The strengths decide the count, which must not exceed the four places in `pointlights`. Each
    // light needs five integers, so light 2 starts at index 10.
    context.lightcount = static_cast<i32>(strengths.size());
    for (i32 i = 0; i < context.lightcount; ++i) {
        const std::span light = lights.subspan(i * intsperpointlight, intsperpointlight);
        // Strengths are capped at 1, and a NaN becomes 1 too, because it fails the comparison.
        const float strength = strengths[i] < 1 ? strengths[i] : 1;
        // A radius of 10 at strength 0.5 gives a scale of 100 * 0.5 * 256 = 12800.
        context.pointlights[i] = {.position = tovec3(light[0], light[1], light[2]),
                                  .scale = static_cast<float>(wrapmul(light[3], light[3])) * strength * 256,
                                  .colour = static_cast<u32>(light[4])};
    }
}

void setdistancefog(rendercontext& context, u32 colour, bool on) {
    context.fogcolour = clampcolour(colour);
    // A depth of 0 is what turns the fog off; the colour is stored either way.
    context.fogscale = on ? distancefogdepth : 0;
}

void beginheightfog(rendercontext& context, i32 start, u32 colour) {
    // Saved first, because the next call overwrites it.
    context.savedfogcolour = context.fogcolour;
    changeheightfog(context, start, clampcolour(colour));
    context.fogon = true;
}

// Stores the colour as given, so `beginheightfog` clamps its own beforehand. The saved colour is
// untouched, and ending the fog still restores the one from before it began.
void changeheightfog(rendercontext& context, i32 start, u32 colour) {
    context.fogstart = start;
    context.fogcolour = colour;
}

void endheightfog(rendercontext& context) {
    context.fogcolour = context.savedfogcolour;
    context.fogon = false;
}

}  // namespace limner
