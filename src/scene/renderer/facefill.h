// Three ways to paint one face that the draw pass has projected and kept. `nearclipflag` says that it crosses the near
// plane. A face whose texture can't be had is painted without; one whose texture is hidden is left out.
#pragma once

#include "scene/renderer/modeldraw.h"

namespace limner {

// In its lit colours, and with its billboard unless it is cut.
void drawface(const modeldraw& draw, u32 face, bool nearclipflag);

// With the point lights added. A face that would have to be cut is left out.
void drawlitface(const modeldraw& draw, u32 face, bool nearclipflag);

// With the point lights and fog, but never a billboard.
void drawfogface(const modeldraw& draw, u32 face, bool nearclipflag);

}  // namespace limner
