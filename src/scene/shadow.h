// The ground cells that an object's silhouette covers. Models and tiles make shadows, Java keeps them, and a grid's
// shadow map counts them.
#pragma once

#include <memory>

#include "bridge/nativeobject.h"
#include "util/arithmetic.h"
#include "util/memorymanager/memorymanager.h"

namespace limner {

// The cell, along one axis of the ground, on which a point at height y casts its shadow. `shadowstep` is how far that
// shifts for each 256 units of height.
constexpr i32 castcell(i32 coordinate, i32 y, i32 shadowstep, i32 pow2shift) {
    return wrapsub(coordinate, wrapmul(y, shadowstep) >> 8) >> pow2shift;
}

// Where a mask lies and how large it is, in cells.
struct shadowbounds {
    i32 firstx = 0, firstz = 0;  // from the cell that the shadow is stamped at
    i32 width = 0, height = 0;
};

struct shadow : nativeobject {
    shadow(memorymanager& pool, u64 capacity) : mask(alloczeroed<u8>(pool, capacity)) {}

    void clear();

    shadowbounds bounds;
    memoryhandle<u8> mask;  // rows of z, `width` apart, 1 where covered; it may be longer than they need
};

// What a `getshadow` answers: no shadow, the one that it was given to reuse, or a new one.
struct shadowresult {
    shadow* drawn = nullptr;
    std::unique_ptr<shadow> created;  // owns `drawn`, if that is new
};

// A shadow that covers nothing yet: `reuse`, if that is not null and has `capacity` bytes, else a new one with that
// many. The capacity is at least the area of the bounds, whose sizes are not negative.
shadowresult blankshadow(memorymanager& pool, shadow* reuse, const shadowbounds& bounds, u64 capacity);

// Counts from the mask's first column and row.
struct shadowcell {
    i16 x, z;
};

// Covers the cells of a triangle, but for its last row and the last cell of each row, as far as they lie in the mask.
void rastershadowtriangle(shadow& target, shadowcell a, shadowcell b, shadowcell c);

// The same for a triangle that faces the light; one that is wound the other way casts nothing.
void castshadowtriangle(shadow& target, shadowcell a, shadowcell b, shadowcell c);

}  // namespace limner
