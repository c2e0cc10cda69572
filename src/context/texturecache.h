// Textures by id. The cache asks the client for one that it does not hold, and the client answers with `loadtexture`
// or `definetexture`. A record stays readable for good, but any later lookup may fill it with another texture.
#pragma once

#include <array>
#include <span>

#include "context/callbacks.h"
#include "context/lrumap.h"
#include "context/texture.h"

namespace limner {

class texturecache {
public:
    explicit texturecache(callbacks& client);

    // The texture with its pixels; null when the client does not supply it.
    const textureslot* lookup(u16 id);

    // Its properties alone, which are cheaper for the client to supply.
    const textureinfo* lookupsecondary(u16 id);

    void definetexture(u16 id, const textureinfo& info);
    void loadtexture(u16 id, const textureinfo& info, std::span<const u32> pixels);

    // Scrolls the textures that have been looked up since the last call.
    void animatetextures(i32 time);

private:
    callbacks& client;
    lrumap slotlru, infolru;
    std::array<textureslot, lrumap::places> slots;
    std::array<textureinfo, lrumap::places> infos;
    alignas(64) u32 pages[lrumap::places / 2][texturesize * texturepitch];
};

}  // namespace limner
