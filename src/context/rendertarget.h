// A context's target and clip. No context ever points at pixels that have moved or been freed: their owner says so
// here, and every context that draws into them follows them or loses its target.
#pragma once

#include "context/rendercontext.h"

namespace limner {

// The clip as the triangle fills see it: their row 0 and column 0 are its corner.
struct cliptarget {
    u32* firstpixel = nullptr;
    i32 clipwidth = 0;   // may be negative
    i32 clipheight = 0;  // 0 whenever there is nothing to draw into
    i32 pitch = 0;       // pixels from one row to the next
};

// One for the process: that of the context whose target or clip was set last.
extern cliptarget rendertarget;

// Both reset the clip, and put the projection's centre in the middle.
void settarget_canvas(rendercontext& context, u32* backbuffer, i32 width, i32 height);
void settarget_sprite(rendercontext& context, const memoryhandle<u32>& pixels, i32 width, i32 height);
void cleartarget(rendercontext& context);

void resetclip(rendercontext& context);
void setclip(rendercontext& context, i32 left, i32 top, i32 right, i32 bottom);
void intersectclip(rendercontext& context, i32 left, i32 top, i32 right, i32 bottom);

// After the clip or the projection's centre has changed.
void updateclipfloats(rendercontext& context);

// For the owner of pixels that are about to be freed.
void forgettarget(const u32* backbuffer);
void forgettarget(const memoryhandle<u32>& pixels);

// For a pool whose blocks have moved or been released.
void followtargetsprites();

// The context loses its target. Unlike `cleartarget`, this leaves `rendertarget` alone if it is another context's.
void droptarget(rendercontext& context);

}  // namespace limner
