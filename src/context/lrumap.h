// Gives texture ids a fixed number of places, and takes the least recently used place for each new id.
#pragma once

#include <array>

#include "context/texture.h"
#include "util/list.h"

namespace limner {

class lrumap {
public:
    static constexpr u8 places = 200;
    static constexpr u8 none = 255;

    lrumap() {
        placeofid.fill(none);
        for (entry& each : entries) byage.append(each);
    }

    u8 find(u16 id) const { return placeofid[id]; }

    void touch(u8 place) {
        if (&byage.back() != &entries[place]) byage.append(entries[place]);
    }

    // The place stays the oldest until it is touched, so a second id takes it again. An id that already had a place
    // leaves its name there, and is forgotten when that place is taken.
    u8 assign(u16 id) {
        entry& oldest = byage.front();
        placeofid[oldest.id] = none;
        oldest.id = id;
        return placeofid[id] = static_cast<u8>(&oldest - entries.data());
    }

private:
    struct entry : listlink<entry> {
        u16 id = notexture;
    };

    std::array<u8, 65536> placeofid;
    list<entry> byage;
    std::array<entry, places> entries;
};

}  // namespace limner
