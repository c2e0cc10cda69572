#include "sprites/sprite.h"

#include <algorithm>

#include "context/rendertarget.h"

namespace limner {

namespace {

// A masked draw takes no modes: it is the plain alpha blend of the sprite's class.
constexpr spritemode maskedmode = {preblend::none, 0, blend::alpha};

// Negative trims make tiles overlap, so deeply that a single call could run for hours. Any clip may have a few layers
// of them, and a small one as many as fit the budget.
bool affordable(const tileplacement& tiles, rect clip) {
    constexpr i64 fewlayers = 16, pixelbudget = 1 << 25;
    const i64 layers = tiles.columns.layers * tiles.rows.layers;
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): an empty clip has no layers, which are few
    return layers <= fewlayers || layers <= pixelbudget / (i64{clip.width()} * clip.height());
}

void requirevalid(spritemode mode) {
    requireargument(isvalid(mode.blending), "Invalid blend mode");
    requireargument(isvalid(mode.preblending), "Invalid preblend mode");
}

// A tiled draw narrows the clip to its rectangle until it ends, and so counts as setting the clip: 3D drawing then goes
// to this context. Only the draw's job sees the narrowed clip, so the context need only have its clip set again.
class restoredclip {
public:
    explicit restoredclip(rendercontext& context)
        : context(context), saved{context.clipleft, context.cliptop, context.clipright, context.clipbottom} {}
    ~restoredclip() { setclip(context, saved.left, saved.top, saved.right, saved.bottom); }
    restoredclip(const restoredclip&) = delete;
    restoredclip& operator=(const restoredclip&) = delete;

private:
    rendercontext& context;
    rect saved;
};

// The clip with its right and bottom pulled in to these edges.
rect narrowed(rect clip, i64 right, i64 bottom) {
    const auto saturated = [](i64 edge) { return static_cast<i32>(std::clamp<i64>(edge, INT32_MIN, INT32_MAX)); };
    return {clip.left, clip.top, std::min(clip.right, saturated(right)), std::min(clip.bottom, saturated(bottom))};
}

}  // namespace

sprite::sprite(rendercontext& context, i32 width, i32 height) : spriteshape{width, height}, context(context) {
    requireargument(width >= 0 && height >= 0, "The sprite's size is negative");
}

paintjob sprite::begindraw(const spritemode& mode, bool testlock) const {
    const rendercontext& owner = *context;
    requirestate(!(testlock && owner.locked), "");
    return {owner.surface(), texels(), rules().pixelarithmetic, mode};
}

void sprite::drawblock(const paintjob& job, i64 x, i64 y) const {
    const blockplacement placement = placeblock(*this, job.target.clip, x, y);
    if (placement.area.empty()) return;
    requirevalid(job.mode);
    paint(job, placement);
}

void sprite::draw(i32 x, i32 y, const spritemode& mode) const { drawblock(begindraw(mode), x, y); }

void sprite::drawmasked(i32 x, i32 y, const spanmask& mask, i32 mx, i32 my) const {
    paintjob job = begindraw(maskedmode, rules().maskedtestslock);
    const placedmask placed(mask, i64{mx} + (rules().maskfollowsclip ? job.target.clip.left : 0), my);
    job.mask = &placed;
    drawblock(job, x, y);
}

void sprite::drawtiled(i32 x, i32 y, i32 w, i32 h, const spritemode& mode) const {
    paintjob job = begindraw(mode);
    const restoredclip restored(*context);
    if (job.target.pixels) job.target.clip = narrowed(job.target.clip, i64{x} + w, i64{y} + h);

    const tileplacement tiles = placetiles(*this, job.target.clip, x, y, w, h);
    requireargument(affordable(tiles, job.target.clip), "The trims make too many tiles overlap");
    for (i64 row = tiles.rows.first; row < tiles.rows.end; ++row) {
        for (i64 column = tiles.columns.first; column < tiles.columns.end; ++column) {
            drawblock(job, x + column * fullwidth(), y + row * fullheight());
        }
    }
}

void sprite::drawscaled(i32 x, i32 y, i32 w, i32 h, const spritemode& mode) const {
    const bool strict = rules().strictscaling;
    const paintjob job = begindraw(mode, strict);
    if (w <= 0 || h <= 0) return;
    const scaledplacement placement = placescaled(*this, job.target.clip, x, y, w, h);
    const bool visible = !placement.area.empty();
    if (visible || strict) requirevalid(mode);
    if (visible) paint(job, placement);
}

void sprite::drawtransformed(const paintjob& job, const parallelogram& corners) const {
    const affinestate state = transformsetup(*this, job.target.clip, corners);
    if (!state.area.empty() && (state.stepsalongrows() || rules().drawszerosteps)) paint(job, state);
}

void sprite::transformdraw(const parallelogram& corners, const spritemode& mode) const {
    const paintjob job = begindraw(mode);
    if (isvalid(mode.blending) && isvalid(mode.preblending)) drawtransformed(job, corners);
}

void sprite::transformmaskeddraw(const parallelogram& corners, const spanmask& mask, i32 mx, i32 my) const {
    paintjob job = begindraw(maskedmode);
    const placedmask placed(mask, mx, my);
    job.mask = &placed;
    drawtransformed(job, corners);
}

}  // namespace limner
