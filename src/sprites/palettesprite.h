// The sprites that store a byte for each texel, which indexes a palette. Index 0 is the transparent key.
#pragma once

#include <span>

#include "sprites/sprite.h"
#include "util/memorymanager/memorymanager.h"

namespace limner {

class sprite_8 : public sprite {
public:
    // Copies the colours and rows of the array, which both lie outside the pools.
    sprite_8(rendercontext& context, memorymanager& pool, std::span<const u32> colours, std::span<const u8> array,
             i32 offset, i32 scan, i32 width, i32 height);

private:
    spriterules rules() const override {
        return {.pixelarithmetic = arithmetic::portable_8, .strictscaling = true, .drawszerosteps = true};
    }
    texelblock texels() const override;

    memoryhandle<u8> indices;
    memoryhandle<u32> palette;  // has an entry for every index in use: zeros, where the client gave too few
};

class asm_sprite_8 final : public sprite_8 {
public:
    using sprite_8::sprite_8;

private:
    spriterules rules() const override { return {.pixelarithmetic = arithmetic::simd_8}; }
};

}  // namespace limner
