/*
 * Registers the sprite benchmarks by combining three choices: a maker that builds a sprite type,
 * an operation that draws it, and the blend modes. `sprites` joins them into a preparation that
 * builds the image and a mask once for each stage and scatters the draws. A few combinations are
 * compared with pixman; the variants run the seven operations over five sprite types, each set
 * against the comparison nearest to it.
 */
#include "sprites/palettesprite.h"
#include "sprites/pixmanpeer.h"
#include "sprites/scatter.h"
#include "sprites/truecoloursprite.h"

namespace limner {

namespace {

using spritemaker = std::shared_ptr<sprite> (*)(stage& screen, i32 side);

// The function that makes the pixels is a template argument, so each instance is a plain function
// that fits the `spritemaker` pointer.
template <class type, auto content>
std::shared_ptr<sprite> truecolour(stage& screen, i32 side) {
    return std::make_shared<type>(screen.context, screen.pool, content(side), 0, side, side, side);
}

template <class type>
std::shared_ptr<sprite> paletted(stage& screen, i32 side) {
    // As randompixels squares its argument, the palette has 256 colours, one for each byte value.
    return std::make_shared<type>(screen.context, screen.pool, randompixels(16), keyedbytes(side), 0, side, side, side);
}

constexpr spritemaker keyed24 = truecolour<asm_sprite_24, keyedpixels>,
                      alpha32 = truecolour<asm_sprite_32, randompixels>;

// The turned square, in its bounding box at (x, y).
parallelogram turnedcorners(i32 side, i32 x, i32 y) {
    // Gives the top left, top right and bottom left corners of the square before turning; the
    // fourth follows from them. A side of 32 has c = 27.7 and s = 16, so at (0, 0) they are (16,
    // 0), (43.7, 16) and (0, 27.7), inside a box of 44.
    const auto c = static_cast<float>(side * turned.cos()), s = static_cast<float>(side * turned.sin());
    const auto left = static_cast<float>(x), top = static_cast<float>(y);
    return {left + s, top, left + s + c, top + s, left, top + c};
}

// Holds references, so it must not outlast the one draw it is built for.
struct drawing {
    const sprite& image;
    const spanmask& mask;
    spritemode mode;
    i32 x, y, room;
};

// A way to draw a sprite. `nearest` names the compared work it is set against, and `posed` gives
// the room to reserve and the pixels to count. `hasmodes` says whether it is timed in each pairing
// of blend and preblend or just once.
struct operation {
    const char* name;
    const char* nearest;
    pose posed;
    bool hasmodes;
    void (*draw)(const drawing& d);
};

constexpr operation plain{
    "one to one", alphasprite, {}, true, [](const drawing& d) { d.image.draw(d.x, d.y, d.mode); }};
constexpr operation scaled{"scaled", scaledsprite, enlarged, true,
                           [](const drawing& d) { d.image.drawscaled(d.x, d.y, d.room, d.room, d.mode); }};
constexpr operation transformed{"turned", turnedsprite, turned, true, [](const drawing& d) {
                                    d.image.transformdraw(turnedcorners(d.image.width, d.x, d.y), d.mode);
                                }};
// The same draw as `scaled`: the pose alone differs, and turns 256 pixels into 192.
constexpr operation shrunk{"scaled by 0.75", scaledsprite, {.scale = 0.75}, false, scaled.draw};
// The scale enlarges the area and not the image: a room of 512 takes four tiles of 256.
constexpr operation tiled{"tiled", alphasprite, {.scale = 2}, false, [](const drawing& d) {
                              d.image.drawtiled(d.x, d.y, d.room, d.room, d.mode);
                          }};
constexpr operation masked{
    "masked", alphasprite, {}, false, [](const drawing& d) { d.image.drawmasked(d.x, d.y, d.mask, d.x, d.y); }};
// The mask covers the whole bounding box, 350 pixels a side for a square of 256, so it cuts
// nothing off the turned corners.
constexpr operation transformedmasked{
    "turned and masked", turnedsprite, turned, false,
    [](const drawing& d) { d.image.transformmaskeddraw(turnedcorners(d.image.width, d.x, d.y), d.mask, d.x, d.y); }};

constexpr u32 tintcolour = 0xa0c08060;

preparation sprites(spritemaker make, i32 side, const operation& op, blend blending = blend::alpha,
                    preblend preblending = preblend::none) {
    // Copies the operation itself and not the reference, so a caller may pass a loop variable.
    return [=](stage& screen) {
        const i32 room = op.posed.room(side);
        return scatter(screen, room, op.posed.pixels(side),
                       [=, image = make(screen, side), mask = squaremask(screen, room)](i32 x, i32 y) {
                           op.draw({*image, *mask, {preblending, tintcolour, blending}, x, y, room});
                       });
    };
}

void addcomparisons(suite& all) {
    // `content` must be the function that `make` fills its sprite with, or the two sides would
    // draw different pixels.
    constexpr struct {
        const char* name;
        double goal;
        spritemaker make;
        std::vector<u32> (*content)(i32);
        operation op;
        blend blending;
    } rows[] = {
        {alphasprite, 1.8, alpha32, randompixels, plain, blend::alpha},
        {keyedsprite, 1.5, keyed24, keyedpixels, plain, blend::alpha},
        {additivesprite, 1.1, alpha32, randompixels, plain, blend::additive},
        {scaledsprite, 1.5, alpha32, randompixels, scaled, blend::alpha},
        {turnedsprite, 2, alpha32, randompixels, transformed, blend::alpha},
    };
    for (const auto& row : rows) {
        for (const i32 side : {smallsquare, largesquare}) {
            const auto theirs = [=](stage& screen) {
                // Source over also serves the keyed sprite: its pixels are either 0, which leaves
                // the target as it is, or opaque, which replaces it.
                return pixmansprites(screen, side, row.content(side),
                                     row.blending == blend::alpha ? PIXMAN_OP_OVER : PIXMAN_OP_ADD, row.op.posed);
            };
            all.comparisons.push_back(
                {sized(row.name, side), sprites(row.make, side, row.op, row.blending), "pixman", theirs, row.goal});
        }
    }
}

std::string withmodes(const std::string& name, const std::string& blending, const std::string& preblending) {
    return name + ", " + blending + ", " + preblending;
}

// Adds 31 variants for one type: three operations with nine pairs of modes each, and four that run
// once with alpha blending and no preblend.
void addvariants(suite& all, const std::string& type, spritemaker make) {
    const std::pair<std::string, preblend> preblends[] = {
        {"multiply", preblend::multiply}, {"none", preblend::none}, {"mix", preblend::mix}};
    for (const operation& op : {plain, scaled, transformed, shrunk, tiled, masked, transformedmasked}) {
        const std::string name = type + " " + op.name, nearest = sized(op.nearest, largesquare);
        if (!op.hasmodes) {
            all.variants.push_back({name, sprites(make, largesquare, op), nearest});
            continue;
        }
        for (const auto& [blendname, blending] : blends) {
            for (const auto& [preblendname, preblending] : preblends) {
                all.variants.push_back({withmodes(name, blendname, preblendname),
                                        sprites(make, largesquare, op, blending, preblending), nearest});
            }
        }
    }
}

workload stretchedovertarget(stage& screen) {
    // The image is built before the timing and kept by the closure; the stage is held by reference
    // and must outlive it.
    return {[&screen, image = alpha32(screen, largesquare)] {
                image->drawscaled(0, 0, screen.context.width, screen.context.height, {preblend::none, 0, blend::alpha});
            },
            std::ssize(screen.pixels)};
}

}  // namespace

void addsprites(suite& all) {
    addcomparisons(all);

    // Java has no way to make a portable 8-bit sprite.
    addvariants(all, "asm_sprite_8", paletted<asm_sprite_8>);
    // The makers repeat the pixel content of the comparisons: keyed pixels for the 24-bit types,
    // random alpha for the 32-bit ones.
    addvariants(all, "asm_sprite_24", keyed24);
    addvariants(all, "asm_sprite_32", alpha32);
    addvariants(all, "sprite_24", truecolour<sprite_24, keyedpixels>);
    addvariants(all, "sprite_32", truecolour<sprite_32, randompixels>);

    all.addtargetsizes("a pixel of a stretched sprite", stretchedovertarget);
}

}  // namespace limner
