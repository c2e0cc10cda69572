/*
 * Allocates a canvas's pixels zeroed and on a 64-byte boundary, and frees them only after the
 * contexts that draw into them have let go.
 */
#include "canvas/backbuffer.h"

#include <limits>
#include <new>

#include "context/rendertarget.h"

namespace limner {

namespace {

constexpr std::align_val_t cacheline{64};

// The distance in bytes between any two pixels fits an int.
constexpr i64 maxpixels = std::numeric_limits<i32>::max() / sizeof(u32);

u32* allocbackbuffer(i32 width, i32 height) {
    requireargument(width > 0 && height > 0, "The canvas's size is not positive");
    // Widening the first factor keeps this product from overflowing. With 4-byte pixels the limit
    // is 536870911, so the plain i32 product in the allocation below fits as well.
    requireargument(i64{width} * height <= maxpixels, "The canvas is too large");
    u32* pixels = new (cacheline, std::nothrow) u32[width * height]();
    if (!pixels) fail<OutOfMemory>("There is no room for the backbuffer");
    return pixels;
}

}  // namespace

backbuffer::backbuffer(i32 width, i32 height) : bounds{0, 0, width, height}, pixels(allocbackbuffer(width, height)) {}

backbuffer::~backbuffer() {
    // Must come before the free: it finds the contexts by comparing their target with this
    // address.
    forgettarget(pixels);
    // Memory from the aligned new has to go back through the aligned delete, with the same
    // alignment.
    operator delete[](pixels, cacheline);
}

}  // namespace limner
