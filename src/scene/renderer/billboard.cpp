#include "scene/renderer/billboard.h"

#include "sprites/truecoloursprite.h"
#include "util/arithmetic.h"

namespace limner {
namespace {

vec3 middleof(const model& mesh, u32 face) {
    const auto [a, b, c] = mesh.corners(face);
    return (xyz(mesh.positions[a]) + xyz(mesh.positions[b]) + xyz(mesh.positions[c])) * third;
}

}  // namespace

void drawbillboard(const modeldraw& draw, u32 index) {
    // Copies, since the texture lookup may move the pool.
    const attachment board = draw.mesh.attachments[index];
    const companion animated = draw.mesh.companions[index];

    // Looked up even for a billboard on the near plane, which is not drawn: Java is asked for it all the same.
    const textureslot* texture = draw.meshcontext.texture(board.texture);
    const projection& view = draw.view;
    const vec3 centre =
        draw.tocamera.transform(middleof(draw.mesh, board.face)) + vec3{animated.offsetx, animated.offsety};
    if (!texture || !(centre.z > view.near)) return;

    const auto shrunk = [&](float length) {
        return draw.divisor == inperspective ? length * (1 / centre.z) : length / static_cast<float>(draw.divisor);
    };
    const i32 x = wrapadd(truncate(shrunk(centre.x * view.scalex) + view.centrex), draw.meshcontext.clipleft);
    const i32 y = wrapadd(truncate(shrunk(centre.y * view.scaley) + view.centrey), draw.meshcontext.cliptop);
    const i32 halfwidth = truncate(shrunk(board.width * animated.scalex * view.scalex));
    const i32 halfheight = truncate(shrunk(board.height * animated.scaley * view.scaley));
    sprite_32(draw.meshcontext, texture->texels)
        .drawscaled(wrapsub(x, halfwidth), wrapsub(y, halfheight), wrapmul(halfwidth, 2), wrapmul(halfheight, 2),
                    {preblend{board.preblend}, animated.colour, blend{board.blend}});
}

}  // namespace limner
