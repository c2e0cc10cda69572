#include "sprites/palettesprite.h"

#include <algorithm>

#include "util/rect.h"

namespace limner {

namespace {

std::size_t coloursneeded(rowview<const u8> indices) {
    std::size_t needed = 0;
    for (i32 y = 0; y < indices.height; ++y) {
        needed = std::max<std::size_t>(needed, *std::max_element(indices.row(y), indices.row(y) + indices.width) + 1);
    }
    return needed;
}

}  // namespace

sprite_8::sprite_8(rendercontext& context, memorymanager& pool, std::span<const u32> colours, std::span<const u8> array,
                   i32 offset, i32 scan, i32 width, i32 height)
    : sprite(context, width, height) {
    const rowview<const u8> source = rowsofarray(array, offset, scan, width, height);
    palette = alloczeroed<u32>(pool, std::max(colours.size(), coloursneeded(source)));
    std::ranges::copy(colours, handledata(palette));
    indices = allochandle<u8>(pool, texelcount());
    copyrows(source, rowview<u8>{handledata(indices), width, source.width, source.height});
}

texelblock sprite_8::texels() const {
    requirelive(indices, palette);
    return {handledata(palette), handledata(indices), width, handlecount(indices)};
}

}  // namespace limner
