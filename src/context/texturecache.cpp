/*
 * Answers texture lookups from two separate maps of id to place, one for textures with pixels and
 * one for bare properties. On a miss it calls the client, which has to call back into
 * `loadtexture` or `definetexture` before it returns, because the id is searched for again
 * straight after. `lookup` also queues a moving texture, which lets the next `animatetextures`
 * scroll it.
 */
#include "context/texturecache.h"

#include "bridge/exceptions.h"
#include "context/texturefilter.h"

namespace limner {

texturecache::texturecache(callbacks& client) : client(client) {
    // Slot 5 starts 128 texels into page 2, so its rows alternate with those of slot 4.
    for (u32 slot = 0; slot < slots.size(); ++slot) slots[slot].texels = pages[slot / 2] + slot % 2 * texturesize;
}

const textureslot* texturecache::lookup(u16 id) {
    if (id == notexture) return nullptr;
    if (slotlru.find(id) == lrumap::none && !client.callback_MA(id)) return nullptr;
    const u8 place = slotlru.find(id);
    if (place == lrumap::none) return nullptr;

    slotlru.touch(place);
    textureslot& slot = slots[place];
    if (slot.info.speedu != 0 || slot.info.speedv != 0) slot.queued = true;
    return &slot;
}

const textureinfo* texturecache::lookupsecondary(u16 id) {
    if (id == notexture) return nullptr;
    // A texture held in full serves here too. Going through `lookup` also marks it as used and
    // queues its scrolling.
    if (slotlru.find(id) != lrumap::none) return &lookup(id)->info;
    if (infolru.find(id) == lrumap::none && !client.callback_EA(id)) return nullptr;
    const u8 place = infolru.find(id);
    if (place == lrumap::none) return nullptr;

    infolru.touch(place);
    return &infos[place];
}

void texturecache::definetexture(u16 id, const textureinfo& info) { infos[infolru.assign(id)] = info; }

void texturecache::loadtexture(u16 id, const textureinfo& info, std::span<const u32> pixels) {
    requireargument(pixels.size() >= texturesize * texturesize, "A texture needs 128 x 128 pixels");
    textureslot& slot = slots[slotlru.assign(id)];
    // Set before the image is built, since the filter reads the wrap and solid flags from the
    // slot.
    slot.info = info;
    slot.offsetu = slot.offsetv = 0;
    buildslotimage(slot, pixels.data());
}

void texturecache::animatetextures(i32 time) {
    constexpr i32 timeperstep = 20;
    constexpr i32 stepspercycle = 128;
    constexpr float unitspertexel = 511.9921875f;  // a little short of the fills' 512, on purpose
    // At time 2600 the step is 130 % 128 = 2, so a speed of 3 gives 6 texels. After 128 steps a
    // whole speed has crossed the 128-texel texture a whole number of times, so the wrap does not
    // show.
    const i32 step = time / timeperstep % stepspercycle;
    for (textureslot& slot : slots) {
        if (!slot.queued) continue;
        slot.offsetu = static_cast<float>(slot.info.speedu * step) * unitspertexel;
        slot.offsetv = static_cast<float>(slot.info.speedv * step) * unitspertexel;
        slot.queued = false;
    }
}

}  // namespace limner
