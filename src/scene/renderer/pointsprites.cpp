#include "scene/renderer/pointsprites.h"

#include <algorithm>

#include "sprites/primitives/primitives.h"
#include "sprites/truecoloursprite.h"
#include "util/arithmetic.h"

namespace limner {
namespace {

// A sprite's size in pixels is a quarter of its own size over its depth.
i32 screensize(i32 size, i32 depth) { return (size >> 2) / depth; }

// A disc is about `size` pixels across, a texture twice that.
void drawscreensprite(scenerenderer& renderer, u32 index, i32 size) {
    if (size == 0) return;
    rendercontext& context = *renderer.context;
    const spritetable& sprites = renderer.sprites;
    const u16 textureid = sprites.textureids[index];

    // The lookup may call into Java, which may change the clip: read its corner afterwards.
    const textureslot* texture = context.texture(textureid);
    const i32 x = wrapadd(truncate(sprites.spriterecords[index].screenx), context.clipleft);
    const i32 y = wrapadd(truncate(sprites.spriterecords[index].screeny), context.cliptop);
    const i32 radius = size >> 1;

    if (textureid == notexture) {
        fillcircle(context, x, y, radius, sprites.colours[index], blend::alpha);
    } else if (texture) {
        asm_sprite_32(context, texture->texels)
            .drawscaled(wrapsub(x, 2 * radius), wrapsub(y, 2 * radius), 2 * size, 2 * size,
                        {preblend::multiply, sprites.colours[index], blend::alpha});
    }
}

// In whole units, toward zero. One beyond the ints is beyond the far plane, or too far off to be seen.
i32 depthof(const spriterecord& record) { return truncatesaturated(record.z); }

// Here all four edges of the clip count as inside.
bool isinview(const spriterecord& record, const rendercontext& context) {
    if (!(record.z >= context.near) || static_cast<float>(depthof(record)) > context.far) return false;
    const i64 x = i64{truncate(record.screenx)} + context.clipleft, y = i64{truncate(record.screeny)} + context.cliptop;
    return x >= context.clipleft && x <= context.clipright && y >= context.cliptop && y <= context.clipbottom;
}

}  // namespace

void projectsprites(spritetable& sprites, u32 count, const rendercontext& context) {
    transformfixedpoints(context.requirecamera(), sprites.coordinates, std::span(sprites.spriterecords).first(count),
                         context.view());
}

void drawmodelsprite(scenerenderer& renderer, u32 index) {
    const i32 depth = depthof(renderer.sprites.spriterecords[index]);
    drawscreensprite(renderer, index, screensize(renderer.sprites.sizes[index], depth == 0 ? 1 : depth));
}

void drawpointsprites(scenerenderer& renderer, u32 count, const rendercontext& context) {
    projectsprites(renderer.sprites, count, context);
    for (u32 index = 0; index < count; ++index) {
        const spriterecord& record = renderer.sprites.spriterecords[index];
        if (!isinview(record, context)) continue;
        drawscreensprite(renderer, index, screensize(renderer.sprites.sizes[index], std::max(1, depthof(record))));
    }
}

}  // namespace limner
