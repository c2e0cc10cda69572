/*
 * Registers the benchmarks of rectangles, circles, mask fills and byte images. Most preparations
 * hand `scatter` a closure that draws one shape at a given corner, along with the room the shape
 * needs and the pixels it covers. Alpha rectangles are compared with pixman, and the rest are
 * variants set against the rectangle or a sprite of the same size.
 */
#include <numbers>

#include "sprites/pixmanpeer.h"
#include "sprites/primitives/primitives.h"
#include "sprites/scatter.h"

namespace limner {

namespace {

constexpr u32 translucent = 0x80c06020;
constexpr i32 side = largesquare;

preparation rectangles(i32 size, blend mode) {
    return [=](stage& screen) {
        return scatter(screen, size, size * size,
                       [=, &screen](i32 x, i32 y) { fillrect(screen.context, x, y, size, size, translucent, mode); });
    };
}

preparation circles(blend mode) {
    return [=](stage& screen) {
        constexpr i32 r = side / 2;
        // A circle about (x + r, y + r) reaches r pixels to both sides, so it spans 2 * 128 + 1 =
        // 257 pixels, one more than the side. Its units are the area, 51471 pixels, and not the
        // box.
        return scatter(screen, side + 1, static_cast<i64>(std::numbers::pi * r * r),
                       [=, &screen](i32 x, i32 y) { fillcircle(screen.context, x + r, y + r, r, translucent, mode); });
    };
}

workload maskfills(stage& screen) {
    // The mask is made once and moved to each place by the offset passed with it.
    return scatter(screen, side, side * side, [&screen, mask = squaremask(screen, side)](i32 x, i32 y) {
        fillspanmask(screen.context, translucent, {*mask, x, y});
    });
}

preparation byteimages(pose posed, blend mode) {
    return [=](stage& screen) {
        const i32 room = posed.room(side);
        // The image keeps its side of 256 bytes while the drawn size follows the pose: `enlarged`
        // makes it 384. The bytes are held by the closure, so they are made before the timing
        // starts.
        return scatter(screen, room, posed.pixels(side), [=, &screen, bytes = keyedbytes(side)](i32 x, i32 y) {
            drawbyteimage(screen.context, x, y, room, room, {bytes, side, ~translucent, translucent}, mode);
        });
    };
}

workload wholetarget(stage& screen) {
    // Refers to the stage's own context and not to a local copy, so the closure stays valid after
    // this returns, for as long as the stage lives.
    const rendercontext& context = screen.context;
    return {[&] { fillrect(context, 0, 0, context.width, context.height, translucent, blend::alpha); },
            std::ssize(screen.pixels)};
}

}  // namespace

void addprimitives(suite& all) {
    for (const i32 size : {smallsquare, largesquare}) {
        all.comparisons.push_back({sized(alpharectangle, size), rectangles(size, blend::alpha), "pixman",
                                   [=](stage& screen) { return pixmanrectangles(screen, size, translucent); }, 1.8});
    }

    const std::string rectangle = sized(alpharectangle, side);
    for (const auto& [name, mode] : blends) {
        // The alpha rectangle is left out, since it is the very comparison that the others are set
        // against.
        if (mode != blend::alpha) all.variants.push_back({"rectangle, " + name, rectangles(side, mode), rectangle});
        all.variants.push_back({"circle, " + name, circles(mode), rectangle});
        all.variants.push_back({"byte image, " + name, byteimages({}, mode), sized(alphasprite, side)});
        all.variants.push_back({"byte image scaled, " + name, byteimages(enlarged, mode), sized(scaledsprite, side)});
    }
    all.variants.push_back({"mask fill", maskfills, rectangle});
    all.addtargetsizes("a pixel of an alpha rectangle", wholetarget);
}

}  // namespace limner
