/*
 * Checks and clips a two-colour image stretched over a box, then passes the loop the visible block
 * and a walk through the image for each axis.
 */
#include "sprites/primitives/byteimage.h"

#include "util/colour.h"
#include "util/simd/instructionset.h"

namespace limner {

namespace {

// An image 3 wide in a box 2 wide steps by 98304, or 1.5, and shows columns 0 and 1. Clipping the
// first pixel starts the walk at 1.5.
imagewalk scaled(i64 imagesize, i32 boxsize, i64 clipped) {
    const i64 step = (imagesize << 16) / boxsize;
    return {clipped * step, step};
}

}  // namespace

void drawbyteimage(const rendercontext& context, i32 x, i32 y, i32 w, i32 h, const byteimage& image, blend mode) {
    if (w <= 0 || h <= 0) return;
    requireargument(image.width > 0, "The image's width is not positive");
    // Bytes after the last whole row are left out.
    const i64 rows = std::ssize(image.bytes) / image.width;
    requireargument(rows > 0, "The image is null, or shorter than one row");

    const drawsurface surface = context.surface();
    const rect visible = surface.clip.cut(x, y, w, h);
    if (visible.empty()) return;
    if (!isvalid(mode)) fail<IllegalArgumentException>();
    if (mode == blend::alpha && alphaof(image.colour0 & image.colour1) == 255) mode = blend::opaque;

    bestof(sse2::byteimageloop, avx2::byteimageloop)(surface.rows(visible), image,
                                                     scaled(image.width, w, i64{visible.left} - x),
                                                     scaled(rows, h, i64{visible.top} - y), mode);
}

}  // namespace limner
