// A sprite is a block of texels with an empty border, its trims, that draws itself into its context's target.
// Block and trims together are its logical box. Every draw is clipped, allocates nothing and never calls into Java.
#pragma once

#include "bridge/nativeobject.h"
#include "context/rendercontext.h"
#include "sprites/drawing/affine.h"
#include "sprites/drawing/paint.h"
#include "sprites/drawing/placement.h"
#include "sprites/spanmask.h"

namespace limner {

// All that sets the classes' draws apart. None of it is principled, and clients depend on all of it.
struct spriterules {
    arithmetic pixelarithmetic;
    bool maskedtestslock = true;

    // `drawscaled` tests the lock, and the modes even when all of it is clipped away.
    bool strictscaling = false;

    // `drawmasked` counts the mask's columns, but not its rows, from the clip's corner.
    bool maskfollowsclip = false;

    // A transform that magnifies until both steps along a row are 0 draws one texel all over, instead of nothing.
    bool drawszerosteps = false;
};

class sprite : public nativeobject, public spriteshape {
public:
    virtual ~sprite() = default;
    sprite(const sprite&) = delete;
    sprite& operator=(const sprite&) = delete;

    // These four put the corner of the logical box at (x, y). An invalid mode raises only if something is visible.
    // The mode goes by reference: a native builds it a field at a time, and a copy of it whole would wait for those
    // stores to reach the cache.
    void draw(i32 x, i32 y, const spritemode& mode) const;
    void drawmasked(i32 x, i32 y, const spanmask& mask, i32 mx, i32 my) const;
    void drawtiled(i32 x, i32 y, i32 w, i32 h, const spritemode& mode) const;
    void drawscaled(i32 x, i32 y, i32 w, i32 h, const spritemode& mode) const;

    // These two map the logical box onto a parallelogram. An invalid mode draws nothing.
    void transformdraw(const parallelogram& corners, const spritemode& mode) const;
    void transformmaskeddraw(const parallelogram& corners, const spanmask& mask, i32 mx, i32 my) const;

protected:
    sprite(rendercontext& context, i32 width, i32 height);

    reference<rendercontext> context;

private:
    virtual spriterules rules() const = 0;

    // Raises IllegalStateException if their pool has been released.
    virtual texelblock texels() const = 0;

    paintjob begindraw(const spritemode& mode, bool testlock = true) const;
    void drawblock(const paintjob& job, i64 x, i64 y) const;
    void drawtransformed(const paintjob& job, const parallelogram& corners) const;
};

}  // namespace limner
