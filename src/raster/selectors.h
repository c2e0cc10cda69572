// Each selector counts one triangle in `trianglecount`, drawn or not, sets the clamp bounds that its fills need, and
// calls the walker that its flags name.
#pragma once

#include "raster/trianglestate.h"

namespace limner {

// For the ground. `lightmap` needs `state.lightmap`, `translucent` needs `settransparency`, and `fog` needs
// `setfogcolour` and `setvertexfog`.
void drawtriangle_clamped(trianglestate& state, bool lightmap, bool translucent, bool fog);
void drawtriangle_scaled(trianglestate& state, bool lightmap, bool translucent, bool fog);
void drawtriangle_blend3clamped(trianglestate& state, bool lightmap, bool fog);
void drawtriangle_blend3scaled(trianglestate& state, bool lightmap, bool fog);

// For model faces. `mode` is the texture's: 0 to 2 modulate, 3 adds and 4 subtracts, both without fog, and any other
// draws nothing. A texture that wraps both ways is modulated by `drawtriangle_textured` whatever its mode.
void drawtriangle_textured(trianglestate& state, i32 mode, bool wrapu, bool wrapv, bool fog);
void drawtriangle_colourkey(const trianglestate& state, i32 mode, bool fog);
void drawtriangle_texelalpha(const trianglestate& state, bool fog);

// Both need `settransparency`.
void drawtriangle_constalpha(const trianglestate& state, i32 mode, bool fog);
void drawtriangle_gouraudalpha(trianglestate& state);

}  // namespace limner
