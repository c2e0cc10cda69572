// The sprites that store a whole pixel for each texel, and so can be a render target.
// Each format has two classes, which differ in their arithmetic on purpose: see drawing/modes.h.
#pragma once

#include <span>

#include "sprites/sprite.h"
#include "util/memorymanager/memorymanager.h"
#include "util/rect.h"

namespace limner {

class truecoloursprite : public sprite {
public:
    // All zeros.
    truecoloursprite(rendercontext& context, memorymanager& pool, i32 width, i32 height);

    // A copy of the target's rectangle at (x, y).
    truecoloursprite(rendercontext& context, memorymanager& pool, i32 x, i32 y, i32 width, i32 height);

    // A copy of rows of an array, which lies outside the pools.
    truecoloursprite(rendercontext& context, memorymanager& pool, std::span<const u32> array, i32 offset, i32 scan,
                     i32 width, i32 height);

    ~truecoloursprite() override;

    // Makes the block the target of a context, which need not be the sprite's own.
    void settargetof(rendercontext& drawer) const;

    // Both copy pixels as they are into the `w` by `h` rectangle at (x, y) of the block.
    void copyfromarray(i32 x, i32 y, i32 w, i32 h, std::span<const u32> array, i32 offset, i32 scan);
    void copyfromtarget(i32 x, i32 y, i32 w, i32 h, i32 targetx, i32 targety);

protected:
    // Without pixels of its own.
    using sprite::sprite;

    rowview<u32> rows() const;
    texelblock texels() const override;

    memoryhandle<u32> pixels;
};

// RGB, with the pixel 0 as the transparent key.
class sprite_24 : public truecoloursprite {
public:
    using truecoloursprite::truecoloursprite;

    // Takes ARGB: all that is not wholly opaque becomes the key.
    sprite_24(rendercontext& context, memorymanager& pool, std::span<const u32> array, i32 offset, i32 scan, i32 width,
              i32 height);

private:
    spriterules rules() const override {
        return {.pixelarithmetic = arithmetic::portable_24, .strictscaling = true, .drawszerosteps = true};
    }
};

// ARGB, blended by each texel's own alpha.
class sprite_32 : public truecoloursprite {
public:
    using truecoloursprite::truecoloursprite;

    // A view of a texture page, for drawing only. It allocates nothing, and is good until the next callback.
    sprite_32(rendercontext& context, const u32* page);

    // What of a target pixel becomes the alpha; `coverage` is opaque for any pixel but 0.
    enum class alphasource : i32 { red, green, blue, coverage };

    // Takes every texel's alpha from the target's rectangle at (x, y). An invalid source changes nothing.
    void alphafromtarget(i32 x, i32 y, alphasource source);

private:
    spriterules rules() const override { return {.pixelarithmetic = arithmetic::portable_32, .drawszerosteps = true}; }
    texelblock texels() const override;

    const u32* externalpixels = nullptr;
};

class asm_sprite_24 final : public sprite_24 {
public:
    using sprite_24::sprite_24;

private:
    spriterules rules() const override {
        return {.pixelarithmetic = arithmetic::simd_24, .maskedtestslock = false, .maskfollowsclip = true};
    }
};

class asm_sprite_32 final : public sprite_32 {
public:
    using sprite_32::sprite_32;

private:
    spriterules rules() const override {
        return {.pixelarithmetic = arithmetic::simd_32, .maskedtestslock = false, .maskfollowsclip = true};
    }
};

}  // namespace limner
