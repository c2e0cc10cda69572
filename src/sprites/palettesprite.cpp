#include "sprites/palettesprite.h"

#include <algorithm>
#include <cstdlib>

#include "util/rect.h"

namespace limner {

namespace {

// The palette entries that these indices reach.
std::size_t entriesreached(const u8* from, const u8* to) { return std::size_t{*std::max_element(from, to)} + 1; }

// The entries that the rows reach, read from no more bytes than the array holds: rows that overlap or
// touch cover one run of it, which is read once, however many rows a scan of 0 repeats.
std::size_t coloursneeded(rowview<const u8> indices) {
    if (indices.height == 0) return 0;
    if (std::abs(i64{indices.scan}) <= indices.width) {
        const u8* first = std::min(indices.row(0), indices.row(indices.height - 1));
        const u8* last = std::max(indices.row(0), indices.row(indices.height - 1));
        return entriesreached(first, last + indices.width);
    }
    std::size_t needed = 0;
    for (i32 y = 0; y < indices.height; ++y) {
        needed = std::max(needed, entriesreached(indices.row(y), indices.row(y) + indices.width));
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
