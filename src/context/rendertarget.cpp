/*
 * Keeps the contexts' targets and clips in step with `rendertarget`, the one description that the
 * triangle fills read. A new target or clip goes through `storeclip`, which stores the edges and
 * then rebuilds both `rendertarget` and the clip's float forms. When pixels move or are about to
 * be freed, their owner's call walks the list of contexts, and `movetarget` changes the address
 * but leaves size and clip alone.
 */
#include "context/rendertarget.h"

#include <algorithm>

#include "util/arithmetic.h"

namespace limner {

cliptarget rendertarget;

namespace {

// The contexts that have had a target, and the one that `rendertarget` describes.
list<rendercontext> contexts;
const rendercontext* described = nullptr;

void updaterendertarget(const rendercontext& context) {
    const drawsurface surface = context.surface();
    described = context.pixels ? &context : nullptr;
    // The fields not named fall back to their defaults, so an empty clip ends with height 0 and no
    // address. The width is set even then: a clip from 50 to 20 gives -30.
    rendertarget = {.clipwidth = wrapsub(surface.clip.right, surface.clip.left)};
    // The corner of an empty clip may lie outside the target, so no address is worked out from it.
    if (surface.clip.empty()) return;
    rendertarget.firstpixel = surface.at(surface.clip.left, surface.clip.top);
    rendertarget.clipheight = surface.clip.height();
    rendertarget.pitch = surface.stride;
}

void storeclip(rendercontext& context, rect clip) {
    context.clipleft = clip.left;
    context.cliptop = clip.top;
    context.clipright = clip.right;
    context.clipbottom = clip.bottom;
    updaterendertarget(context);
    updateclipfloats(context);
}

void settarget(rendercontext& context, u32* pixels, const memoryhandle<u32>* sprite, i32 width, i32 height) {
    contexts.append(context);
    context.pixels = pixels;
    context.targetsprite = sprite;
    context.width = width;
    context.height = height;
    // The centre has to be set before the clip is reset, because the clip's float forms are
    // measured from it. A target of 101 x 80 gets the centre 50.5, 40.
    context.centrex = static_cast<float>(width) * 0.5f;
    context.centrey = static_cast<float>(height) * 0.5f;
    resetclip(context);
}

// Size, clip and centre stay, since only the place of the pixels has changed. A null address also
// clears `targetsprite`, so `followtargetsprites` passes the context by from then on.
void movetarget(rendercontext& context, u32* pixels) {
    context.pixels = pixels;
    if (!pixels) context.targetsprite = nullptr;
    if (described == &context) updaterendertarget(context);
}

}  // namespace

void settarget_canvas(rendercontext& context, u32* backbuffer, i32 width, i32 height) {
    settarget(context, backbuffer, nullptr, width, height);
}

void settarget_sprite(rendercontext& context, const memoryhandle<u32>& pixels, i32 width, i32 height) {
    requirelive(pixels);
    // The handle is remembered by its own address, by which `forgettarget` later recognises it. It
    // must therefore stay where it is for as long as it is a target.
    settarget(context, handledata(pixels), &pixels, width, height);
}

// The second step empties `rendertarget` even when it described another context, which
// `droptarget` alone would not do.
void cleartarget(rendercontext& context) {
    droptarget(context);
    updaterendertarget(context);
}

void resetclip(rendercontext& context) { storeclip(context, {0, 0, context.width, context.height}); }

// On a 100 x 80 target, the edges -10, 20, 300, 60 become 0, 20, 100, 60. A left edge beyond the
// target is kept: 150 to 200 becomes 150 to 100, which is an empty clip.
void setclip(rendercontext& context, i32 left, i32 top, i32 right, i32 bottom) {
    storeclip(context,
              {std::max(left, 0), std::max(top, 0), std::min(right, context.width), std::min(bottom, context.height)});
}

// Can only narrow the clip that is already stored; `setclip` and `resetclip` start again from the
// whole target.
void intersectclip(rendercontext& context, i32 left, i32 top, i32 right, i32 bottom) {
    storeclip(context, {std::max(left, context.clipleft), std::max(top, context.cliptop),
                        std::min(right, context.clipright), std::min(bottom, context.clipbottom)});
}

// With the centre at 50 and a clip from 20 to 100, the edges lie at -30 and 50 from the centre,
// and the centre lies at 30 from the clip's corner.
void updateclipfloats(rendercontext& context) {
    context.cliprelleft = static_cast<float>(context.clipleft) - context.centrex;
    context.cliprelright = static_cast<float>(context.clipright) - context.centrex;
    context.clipreltop = static_cast<float>(context.cliptop) - context.centrey;
    context.cliprelbottom = static_cast<float>(context.clipbottom) - context.centrey;
    context.viewcentrex = context.centrex - static_cast<float>(context.clipleft);
    context.viewcentrey = context.centrey - static_cast<float>(context.cliptop);
}

void forgettarget(const u32* backbuffer) {
    // Dropping a target leaves the context in the list, so the walk can go on.
    for (rendercontext& context : contexts) {
        if (context.pixels == backbuffer) droptarget(context);
    }
}

void forgettarget(const memoryhandle<u32>& pixels) {
    for (rendercontext& context : contexts) {
        if (context.targetsprite == &pixels) droptarget(context);
    }
}

void followtargetsprites() {
    for (rendercontext& context : contexts) {
        // If the handle yields null, the context loses its target here instead of following it.
        if (context.targetsprite) movetarget(context, handledata(*context.targetsprite));
    }
}

void droptarget(rendercontext& context) { movetarget(context, nullptr); }

}  // namespace limner
