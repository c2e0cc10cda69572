/*
 * Stores 32-bit pixels in pool blocks and fills them from an array, from the context's target, or
 * by rewriting their alpha alone. Copies and alpha changes write through rows(), which first
 * checks that the pool is still live; texels() describes the same block, or a page outside the
 * pools. Both hand out raw addresses, so a view of the block must be taken after any allocation,
 * not before.
 */
#include "sprites/truecoloursprite.h"

#include <algorithm>

#include "context/rendertarget.h"
#include "context/texture.h"
#include "util/colour.h"

namespace limner {

namespace {

// Opaque black would be the key, so it becomes the darkest blue.
constexpr u32 keyedfromargb(u32 pixel) { return alphaof(pixel) == 0xff ? std::max<u32>(pixel & rgbmask, 1) : 0; }

// `alphafor` must give 0..255. With redof, source 0x00804020 and texel 0x11abcdef give 0x80abcdef.
void replacealpha(rowview<u32> from, rowview<u32> to, auto alphafor) {
    for (i32 y = 0; y < from.height; ++y) {
        std::transform(from.row(y), from.row(y) + from.width, to.row(y), to.row(y),
                       [&](u32 source, u32 texel) { return alphafor(source) << 24 | (texel & rgbmask); });
    }
}

}  // namespace

truecoloursprite::truecoloursprite(rendercontext& context, memorymanager& pool, i32 width, i32 height)
    : sprite(context, width, height), pixels(alloczeroed<u32>(pool, texelcount())) {}

truecoloursprite::truecoloursprite(rendercontext& context, memorymanager& pool, i32 x, i32 y, i32 width, i32 height)
    : sprite(context, width, height) {
    // Once to refuse a bad rectangle before the pool grows, and again because allocating may move or change the target.
    context.targetrows().part(x, y, width, height);
    pixels = allochandle<u32>(pool, texelcount());
    // The new block is not cleared, and this overwrites every texel of it.
    copyfromtarget(0, 0, width, height, x, y);
}

truecoloursprite::truecoloursprite(rendercontext& context, memorymanager& pool, std::span<const u32> array, i32 offset,
                                   i32 scan, i32 width, i32 height)
    : sprite(context, width, height) {
    // Checking first means that a bad array raises before the pool grows. The view survives the
    // allocation because the array is not in a pool.
    const rowview<const u32> source = rowsofarray(array, offset, scan, width, height);
    pixels = allochandle<u32>(pool, texelcount());
    copyrows(source, rows());
}

// The body runs before members are destroyed, so `pixels` still holds its block here.
truecoloursprite::~truecoloursprite() { forgettarget(pixels); }

void truecoloursprite::settargetof(rendercontext& drawer) const { settarget_sprite(drawer, pixels, width, height); }

void truecoloursprite::copyfromarray(i32 x, i32 y, i32 w, i32 h, std::span<const u32> array, i32 offset, i32 scan) {
    // Both rectangles are checked before the first write, so a refused copy leaves the sprite as
    // it was.
    const rowview<u32> destination = rows().part(x, y, w, h);
    copyrows(rowsofarray(array, offset, scan, w, h), destination);
}

void truecoloursprite::copyfromtarget(i32 x, i32 y, i32 w, i32 h, i32 targetx, i32 targety) {
    const rowview<u32> destination = rows().part(x, y, w, h);
    copyrows(context->targetrows().part(targetx, targety, w, h), destination);
}

rowview<u32> truecoloursprite::rows() const {
    requirelive(pixels);
    // Taking the whole as a part turns a size of 0 or less into an empty view.
    return rowview<u32>{handledata(pixels), width, width, height}.part(0, 0, width, height);
}

texelblock truecoloursprite::texels() const {
    requirelive(pixels);
    return {.colours = handledata(pixels), .stride = width, .count = handlecount(pixels)};
}

sprite_24::sprite_24(rendercontext& context, memorymanager& pool, std::span<const u32> array, i32 offset, i32 scan,
                     i32 width, i32 height)
    : truecoloursprite(context, pool, array, offset, scan, width, height) {
    // The base has copied raw ARGB, converted here in place: 0xff123456 becomes 0x123456,
    // 0xfe123456 becomes 0, and 0xff000000 becomes 1.
    for (u32& pixel : pixels.elements()) pixel = keyedfromargb(pixel);
}

sprite_32::sprite_32(rendercontext& context, const u32* page)
    : truecoloursprite(context, texturesize, texturesize), externalpixels(page) {}

texelblock sprite_32::texels() const {
    if (!externalpixels) return truecoloursprite::texels();
    // The last row ends at its width, not at the pitch: a size of 4 and a pitch of 6 would give 3
    // * 6 + 4 = 22.
    return {.colours = externalpixels, .stride = texturepitch, .count = (texturesize - 1) * texturepitch + texturesize};
}

void sprite_32::alphafromtarget(i32 x, i32 y, alphasource source) {
    // The checks sit inside the lambda, so an invalid source does not raise either.
    const auto replacewith = [&](auto alphafor) {
        const rowview<u32> destination = rows();
        replacealpha(context->targetrows().part(x, y, width, height), destination, alphafor);
    };
    switch (source) {
    case alphasource::red: return replacewith(redof);
    case alphasource::green: return replacewith(greenof);
    case alphasource::blue: return replacewith(blueof);
    case alphasource::coverage: return replacewith([](u32 pixel) { return pixel != 0 ? 0xffu : 0u; });
    }
}

}  // namespace limner
