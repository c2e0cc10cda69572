/*
 * Keeps up to four lights for a tile, of which only the first `count` entries hold, and adds their
 * light to a corner's baked colour.
 */
#include "scene/ground/tilelights.h"

#include <algorithm>
#include <span>

#include "scene/lighting.h"

namespace limner {

void tilelights::add(const entry& added) {
    if (count < entries.size()) entries[count++] = added;
}

void tilelights::remove(const groundlight& light) {
    const auto goes = [&](const entry& each) { return each.light == &light; };
    count = std::remove_if(entries.begin(), entries.begin() + count, goes) - entries.begin();
}

u32 tilelights::lightcorner(u32 colour, tileplace place, i32 tileshift, u8 side) const {
    const tileplace inwords{place.x & 0xffff, place.z & 0xffff};
    u32 red = redof(colour), green = greenof(colour), blue = blueof(colour);
    for (const auto& [light, values, kind] : std::span(entries).first(count)) {
        if (kind != lightkind::whole && kind != side) continue;
        const u32 strength = static_cast<u16>(u32{values.at(inwords, tileshift)} * light->intensity >> 8);
        // Each light adds a share of the ground's own channel, not of the sum so far. At a
        // strength of 256, a light of 255 on ground of 128 adds 127.
        red += redof(light->colour) * strength * redof(colour) >> 16;
        green += greenof(light->colour) * strength * greenof(colour) >> 16;
        blue += blueof(light->colour) * strength * blueof(colour) >> 16;
    }
    return argb(0, clampchannel(red), clampchannel(green), clampchannel(blue));
}

}  // namespace limner
