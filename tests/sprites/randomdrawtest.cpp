// Every class, operation and mode against a model that asks of each target pixel, on its own, which texel it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sprites/testsprite.h"
#include "support/instructionsets.h"

namespace limner {
namespace {

using pixelmodel::operation;

constexpr i32 targetwidth = 48, targetheight = 24;
// The masked draws take no mode; this is the one the model applies for them.
constexpr spritemode maskedmode = {preblend::none, 0, blend::alpha};

struct position {
    i64 column, row;
};

// The block's texel, along one axis, at `offset` pixels into a scaled box; -1 for none.
i64 scaledtexel(i64 offset, i64 size, i64 trim, i64 stored, i64 full) {
    // An empty box or a sprite whose trims leave no size shows nothing, and would otherwise divide
    // by 0 or step backwards.
    if (size <= 0 || full <= 0 || offset < 0) return -1;
    const i64 step = full * 65536 / size, border = std::max<i64>(trim, 0) * 65536;
    const i64 intoblock = offset * step - border;
    // Without a net trim the block ends with the box. With one it may overshoot: 6 texels behind a
    // trim of 2, scaled to 5, still show a texel at offset 5. The division needs a step above 0,
    // which holds for the small boxes drawn here.
    if (intoblock < 0 || (stored >= full && intoblock / step >= size)) return -1;
    return intoblock / 65536;
}

class affinemodel {
public:
    // The corners are the top left, top right and bottom left of the full sprite. Trims first move
    // them inwards along both edges, so that the rest deals with the stored block alone.
    affinemodel(const spriteshape& s, rect clip, parallelogram p) {
        const auto fw = static_cast<float>(s.fullwidth()), fh = static_cast<float>(s.fullheight());
        if (fw != s.width || fh != s.height) {
            const float ux = (p.x1 - p.x0) / fw, uy = (p.y1 - p.y0) / fw, vx = (p.x2 - p.x0) / fh,
                        vy = (p.y2 - p.y0) / fh;
            const float tl = s.trimleft, tt = s.trimtop, tr = s.trimright, tb = s.trimbottom;
            p = {p.x0 + tl * ux + tt * vx, p.y0 + tl * uy + tt * vy, p.x1 - tr * ux + tt * vx,
                 p.y1 - tr * uy + tt * vy, p.x2 - tb * vx + tl * ux, p.y2 - tb * vy + tl * uy};
        }
        const float ex = p.x1 - p.x0, ey = p.y1 - p.y0, fx = p.x2 - p.x0, fy = p.y2 - p.y0;
        const float x3 = p.x2 + ex, y3 = p.y1 + fy;
        const float left = std::max<float>(std::min({p.x0, p.x1, p.x2, x3}), clip.left);
        const float right = std::min<float>(std::max({p.x0, p.x1, p.x2, x3}), clip.right);
        const float top = std::max<float>(std::min({p.y0, p.y1, p.y2, y3}), clip.top);
        const float bottom = std::min<float>(std::max({p.y0, p.y1, p.y2, y3}), clip.bottom);
        const float det = fy * ex - fx * ey, pos = 1 / det, neg = 1 / (fx * ey - fy * ex);
        // Flat, infinite and NaN shapes end here, as does a box outside the clip. The number of
        // columns and rows then stays 0, and every lookup answers -1.
        if (left >= right || top >= bottom || !std::isnormal(det)) return;

        // The start and the size lose their fractions separately: from 2.5 to 5.2 the box starts
        // at column 2 and is 2 columns wide, not 3.
        boxleft = left, boxtop = top, columns = right - left, rows = bottom - top;
        // Steps are in 4096ths of a texel per pixel. Two texels over an upright box 2 wide and 2
        // high give 2 * 0.25 * 2 * 4096 = 4096, one texel per pixel.
        dudx = s.width * pos * fy * 4096, dvdx = s.height * neg * ey * 4096;
        dudy = s.width * neg * fx * 4096, dvdy = s.height * pos * ex * 4096;
        // The distance from the middle of the shape to the middle of the first pixel, in 16ths of
        // a pixel; the 8 is half a pixel.
        const i64 originx = (left * 16 + 8) - (x3 + p.x0 + p.x1 + p.x2) * 0.25f * 16;
        const i64 originy = (top * 16 + 8) - (y3 + p.y0 + p.y1 + p.y2) * 0.25f * 16;
        // The product is cut to 32 bits before the shift, so a large one wraps. Shifting first
        // would give other texels.
        const auto share = [](i64 origin, i64 step) { return static_cast<i32>(origin * step) >> 4; };
        u = share(originy, dudy) + s.width / 2 * 4096 + share(originx, dudx);
        v = share(originy, dvdy) + s.height / 2 * 4096 + share(originx, dvdx);
    }

    position operator()(i32 x, i32 y) const {
        const i64 i = x - boxleft, j = y - boxtop;
        if (i < 0 || i >= columns || j < 0 || j >= rows) return {-1, -1};
        // A mirrored row without slope ignores the shear in u, and a step of 0 in u ignores the
        // row's share in v. Adding these shares would fit the geometry but not the draws.
        const bool holdsu = dudx < 0 && dvdx == 0, holdsv = dudx == 0;
        // The shift rounds down, so a place just before the first texel becomes -1 and is left
        // out, where a division would give 0.
        return {(u + i * dudx + (holdsu ? 0 : j * dudy)) >> 12, (v + i * dvdx + (holdsv ? 0 : j * dvdy)) >> 12};
    }

private:
    i64 boxleft = 0, boxtop = 0, columns = 0, rows = 0, dudx = 0, dvdx = 0, dudy = 0, dvdy = 0, u = 0, v = 0;
};

// One draw's random sprite, target, clip and arguments.
struct trial {
    trial(spritekind kind, u32 seed) : kind(kind), random(seed) {
        for (u32& pixel : scene.pixels) pixel = random.bits();
        expected = scene.pixels;
        if (random.onein(2)) setclip(scene.context, pick(-2, 12), pick(-2, 8), pick(10, 52), pick(6, 26));
        // Read back after `setclip`, because the model must go by the clip in force and not by the
        // numbers asked for.
        clip = scene.context.surface().clip;
        // Negative trims, which make the full size smaller than the block, turn up in some trials
        // only.
        const i32 least = random.onein(3) ? -3 : 0;
        if (random.onein(2)) drawn->settrims(pick(least, 4), pick(least, 4), pick(least, 4), pick(least, 4));
        for (i32 row = pick(0, 20); row > 0; --row) {
            starts.push_back(pick(-5, 20));
            lengths.push_back(pick(-3, 40));
        }
    }

    i32 pick(i32 low, i32 high) { return random.between(low, high); }

    // Whole pixels and edges along the axes are common, so that every sign of the steps turns up, with and without
    // shear.
    parallelogram corners() {
        const bool whole = random.onein(2);
        const auto within = [&](i32 low, i32 high) { return whole ? pick(low, high) : random.real(low, high); };
        const auto edge = [&] { return random.onein(3) ? 0 : within(-35, 35); };
        const float x0 = within(0, targetwidth), y0 = within(0, targetheight);
        return {x0, y0, x0 + edge(), y0 + edge(), x0 + edge(), y0 + edge()};
    }

    bool inmask(i32 px, i32 py) const {
        const i32 row = py - my;
        return row >= 0 && row < std::ssize(starts) && px >= mx + starts[row] && px < mx + starts[row] + lengths[row];
    }

    // The trims shift the block within the full sprite. The result may lie outside the block,
    // which `expect` sorts out.
    auto blockat(i64 left, i64 top) const {
        return [=, this](i32 px, i32 py) { return position{px - left - drawn->trimleft, py - top - drawn->trimtop}; };
    }

    void expect(operation op, spritemode with, auto texelof, auto admits) {
        for (i32 py = clip.top; py < clip.bottom; ++py) {
            for (i32 px = clip.left; px < clip.right; ++px) {
                const auto [column, row] = texelof(px, py);
                // The range is tested before the texel is read, as the lookups answer with -1 or
                // places beyond the block.
                if (column < 0 || column >= drawn->width || row < 0 || row >= drawn->height || !admits(px, py))
                    continue;
                u32& pixel = expected[py * targetwidth + px];
                // The pixel is read from the copy and written back to it, so several calls lay one
                // draw over another, as overlapping tiles need.
                pixel = pixelmodel::pixel(kind, op, with, drawn.at(column, row), pixel);
            }
        }
    }

    void expect(operation op, auto texelof) {
        expect(op, mode, texelof, [](i32, i32) { return true; });
    }

    spritekind kind;
    // The initialisers below draw from this source in the order of declaration. It must stay ahead
    // of them, and moving a member changes what every seed stands for.
    randomsource random;
    stage scene{targetwidth, targetheight};
    testsprite drawn = randomsprite(scene, kind, random);
    spritemode mode = {preblend{pick(0, 2)}, randomcolour(random), blend{pick(0, 2)}};
    i32 x = pick(-12, 35), y = pick(-6, 18), w = pick(-1, 60), h = pick(-1, 30), mx = pick(-8, 12), my = pick(-4, 8);
    std::vector<i32> starts, lengths;
    std::vector<u32> expected;
    rect clip;
};

class randomdraws : public oneachinstructionset {
protected:
    static void holdagainstmodel(u32 trials, auto drawandexpect) {
        for (const spritekind kind : spritekinds) {
            for (u32 seed = 0; seed < trials; ++seed) {
                trial t(kind, seed);
                drawandexpect(t);
                ASSERT_EQ(t.scene.pixels, t.expected) << nameof(kind) << ", seed " << seed;
                // A draw may not leave a changed clip behind.
                ASSERT_EQ(t.scene.context.surface().clip, t.clip);
            }
        }
    }
};

TEST_P(randomdraws, one_to_one) {
    holdagainstmodel(400, [](trial& t) {
        t.drawn->draw(t.x, t.y, t.mode);
        t.expect(operation::block, t.blockat(t.x, t.y));
    });
}

TEST_P(randomdraws, masked) {
    holdagainstmodel(150, [](trial& t) {
        t.drawn->drawmasked(t.x, t.y, spanmask(t.scene.pool, t.starts, t.lengths), t.mx, t.my);
        // The SIMD classes of 24 and 32 bits count the mask's columns from the clip's left edge,
        // the others from the target's. With the clip at 5 and a run starting at 2, the first
        // admitted column is 7 for the former and 2 for the latter.
        const i32 origin = t.kind.simd && t.kind.bits != 8 ? t.clip.left : 0;
        t.expect(operation::block, maskedmode, t.blockat(t.x, t.y),
                 [&](i32 x, i32 y) { return t.inmask(x - origin, y); });
    });
}

TEST_P(randomdraws, tiled) {
    holdagainstmodel(100, [](trial& t) {
        t.drawn->drawtiled(t.x, t.y, t.w, t.h, t.mode);
        const i64 across = t.drawn->fullwidth(), down = t.drawn->fullheight();
        // Negative trims can bring the full size to 0 or less, and the loop would then never
        // advance.
        for (i64 top = 0; down > 0 && top < t.h; top += down) {
            for (i64 left = 0; across > 0 && left < t.w; left += across) {
                // Only the right and bottom edges of the box cut a tile. A negative trim may carry
                // its block out to the left or the top, and that part is drawn. Tiles may overlap,
                // so their order counts.
                t.expect(operation::block, t.mode, t.blockat(t.x + left, t.y + top),
                         [&](i32 x, i32 y) { return x < t.x + t.w && y < t.y + t.h; });
            }
        }
    });
}

TEST_P(randomdraws, scaled) {
    holdagainstmodel(500, [](trial& t) {
        const sprite& s = *t.drawn;
        s.drawscaled(t.x, t.y, t.w, t.h, t.mode);
        // The axes are independent: each is looked up alone, and a -1 in either leaves the pixel
        // out.
        t.expect(operation::scaled, [&](i32 x, i32 y) {
            return position{scaledtexel(x - t.x, t.w, s.trimleft, s.width, s.fullwidth()),
                            scaledtexel(y - t.y, t.h, s.trimtop, s.height, s.fullheight())};
        });
    });
}

TEST_P(randomdraws, transformed) {
    holdagainstmodel(700, [](trial& t) {
        const parallelogram corners = t.corners();
        t.drawn->transformdraw(corners, t.mode);
        t.expect(operation::transformed, affinemodel(*t.drawn, t.clip, corners));
    });
}

TEST_P(randomdraws, transformed_masked) {
    holdagainstmodel(300, [](trial& t) {
        const parallelogram corners = t.corners();
        t.drawn->transformmaskeddraw(corners, spanmask(t.scene.pool, t.starts, t.lengths), t.mx, t.my);
        // Here the mask counts from the target's edge for every class, unlike in the untransformed
        // draw.
        t.expect(operation::transformed, maskedmode, affinemodel(*t.drawn, t.clip, corners),
                 [&](i32 x, i32 y) { return t.inmask(x, y); });
    });
}

// Whatever is drawn must be the sprite's one colour, inside the clip. The sanitizers watch the rest.
TEST_P(randomdraws, extreme_arguments_stay_inside_block_and_clip) {
    constexpr u32 ink = 0xffffffff;
    constexpr rect clip = {3, 2, 29, 10};
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr std::array ints = {INT32_MIN, INT32_MIN + 9, -65536, -20,           -1,       1,
                                 7,         32767,         65536,  INT32_MAX - 9, INT32_MAX};
    // Values that overflow when squared, lose whole pixels to rounding or fit no integer.
    constexpr std::array floats = {-infinity, -3e38f, -3e9f, -5e4f, 1e-30f, 5e4f, 3e9f, 3e38f, infinity, NAN};
    randomsource random(1);
    const auto anyof = [&](const auto& values) { return values[random.bits() % values.size()]; };
    const auto anint = [&] { return random.onein(3) ? anyof(ints) : random.between(0, 12); };
    const auto afloat = [&] { return random.onein(5) ? anyof(floats) : static_cast<float>(random.between(0, 5) * 7); };

    for (int round = 0; round < 6000; ++round) {
        stage scene(32, 12);
        const i32 width = random.between(1, 12);
        const testsprite drawn(scene, spritekinds[round % 6], width, std::vector(width * random.between(1, 4), ink));
        const spanmask mask(scene.pool, std::array{anint(), anint()}, std::array{anint(), anint()});
        setclip(scene.context, clip.left, clip.top, clip.right, clip.bottom);
        if (random.onein(2)) drawn->settrims(anint(), anint(), anint(), anint());
        const parallelogram corners = {afloat(), afloat(), afloat(), afloat(), afloat(), afloat()};

        drawn->draw(anint(), anint(), copying);
        drawn->drawtiled(anint(), anint(), anint(), anint(), copying);
        drawn->drawscaled(anint(), anint(), anint(), anint(), copying);
        drawn->transformdraw(corners, copying);
        // This has to come before the masked draws, which blend: white over 0 may come out as
        // 0xfefefefe, which is neither value.
        for (const u32 pixel : scene.pixels) ASSERT_TRUE(pixel == 0 || pixel == ink) << round;

        drawn->drawmasked(anint(), anint(), mask, anint(), anint());
        drawn->transformmaskeddraw(corners, mask, anint(), anint());
        // With the clip wiped, a pixel that is still set was written outside it, by any of the six
        // draws.
        for (i32 y = clip.top; y < clip.bottom; ++y) std::fill_n(&scene.at(clip.left, y), clip.width(), 0);
        ASSERT_EQ(std::ranges::count(scene.pixels, 0u), std::ssize(scene.pixels)) << round;
    }
}

INSTANTIATE_ON_EACH_INSTRUCTION_SET(randomdraws);

}  // namespace
}  // namespace limner
