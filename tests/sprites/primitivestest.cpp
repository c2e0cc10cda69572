/*
 * Holds the drawing of rectangles, lines, circles, masks and two-coloured images to slow models
 * that work out one pixel at a time. In each random round the target and its copy start from the
 * same noise; the real call draws on the target, the matching model writes to the copy, and the
 * two must then be equal everywhere, also outside the clip. Draws and models have to run in the
 * same order, since a blend reads what the call before it left. The remaining tests pin worked
 * values, mode checks and extreme arguments.
 */
#include <climits>
#include <cmath>

#include "sprites/modelledstage.h"
#include "sprites/primitives/primitives.h"
#include "support/instructionsets.h"
#include "support/raised.h"

namespace limner {
namespace {

// `formula(target byte, colour byte)` for each of the four bytes.
u32 bytewise(u32 target, u32 colour, auto formula) {
    u32 result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= formula(target >> shift & 0xff, colour >> shift & 0xff) << shift;
    return result;
}

u32 saturated(u32 d, u32 c) { return std::min(d + c, 255u); }

u32 blended(u32 target, u32 colour, blend mode) {
    const u32 a = colour >> 24;
    // The alpha bytes are added apart from the rest and wrap: 0xc0 + 0x80 leaves 0x40, while the
    // colour bytes stop at 255.
    if (mode == blend::additive) return (bytewise(target, colour, saturated) & 0xffffff) | ((target >> 24) + a) << 24;
    // Without the case for 255 an opaque colour would lose a step, as 255 * 255 >> 8 is 254.
    if (mode == blend::opaque || a == 255) return colour;
    // Both shares are rounded down before they are added. At alpha 128, 255 over 255 gives 127 +
    // 127 = 254, where a single rounding would give 255.
    const auto weighted = [&](u32 d, u32 c) { return (d * (256 - a) >> 8) + (c * a >> 8); };
    return (bytewise(target, colour, weighted) & 0xffffff) | a << 24;
}

class primitives : public oneachinstructionset, protected modelledstage {
protected:
    // The pixel counts in the test of the int limits follow from this size.
    primitives() : modelledstage(53, 37) {}

    // Runs `round`, which draws and expects, with many targets, clips, colours and modes.
    void manytimes(auto round) {
        for (int i = 0; i < 400; ++i) {
            shuffle();
            colour = anycolour();
            mode = blend{i % 3};
            round();
            ASSERT_TRUE(matches()) << "round " << i;
        }
    }

    // Forcing alpha to 255 now and then exercises the exact copy, which random bits alone would
    // seldom reach.
    u32 anycolour() { return random.bits() | (random.onein(3) ? 0xff000000 : 0); }

    void plot(i64 x, i64 y) {
        expect(x, y, [&](u32 target) { return blended(target, colour, mode); });
    }

    void plotblock(i32 x, i32 y, i32 w, i32 h) {
        for (i32 j = 0; j < h; ++j) {
            for (i32 i = 0; i < w; ++i) plot(x + i, y + j);
        }
    }

    // The whole line, step by step.
    void plotline(i32 x0, i32 y0, i32 x1, i32 y1, const modelmask* mask) {
        // Once dx + dy is at least 0, the larger of the two is the line's length in steps and the
        // other is no longer than that in either direction. A line by (-3, 2) is walked backwards
        // as (3, -2). The reversed sum is positive, so this recurses once at most.
        if (x1 - x0 + y1 - y0 < 0) return plotline(x1, y1, x0, y0, mask);
        const i32 dx = x1 - x0, dy = y1 - y0, steps = std::max(dx, dy);
        // The slope is in 65536ths, rounded to the nearest. A line of one point has no steps, and
        // dividing by them must be avoided.
        const auto slope = static_cast<i32>(steps ? std::floor(std::min(dx, dy) * 65536.0 / steps + 0.5) : 0);
        for (i32 i = 0; i <= steps; ++i) {
            // Adding a half before the shift rounds to the nearest pixel. For a line by (299, 2)
            // the slope is 438: step 74 gives 65180 >> 16 = 0 and step 75 gives 65618 >> 16 = 1.
            const i32 aside = (0x8000 + i * slope) >> 16;
            const i32 x = x0 + (dx > dy ? i : aside), y = y0 + (dx > dy ? aside : i);
            if (!mask || mask->allows(x, y)) plot(x, y);
        }
    }

    // The disc by its running sums.
    void plotcircle(i32 cx, i32 cy, i32 r) {
        const i32 end = std::min(cy + r + 1, context.clipbottom);
        i32 y = std::max(cy - r, context.cliptop);
        // Above the centre a row reaches k - 1 pixels to each side, k being the first at which
        // both sums exceed r * r. `a` does not stay an exact square as d falls, so the first
        // visible row it starts from can affect later widths; start at the clip, not at the
        // circle's top.
        for (i32 d = cy - y, a = d * d, b = a - d, k = 0; y < std::min(cy, end); ++y) {
            for (; a <= r * r || b <= r * r; ++k) a += 2 * k, b += 2 * k;
            plotblock(cx - k + 1, y, 2 * k - 1, 1);
            a -= 2 * d;
            b -= 2 * --d;
        }
        // From the centre down a row reaches m pixels to each side, and m shrinks only while both
        // sums are too large. The sums are set up from the row where the upper loop stopped, which
        // may already lie below the centre.
        for (i32 e = y - cy, p = e * e + r * r - r, q = e * e + r * r - e, m = r; y < end; ++y, ++e) {
            while (q > r * r && p > r * r) {
                q -= 2 * m;
                p -= 2 * --m;
            }
            plotblock(cx - m, y, 2 * m + 1, 1);
            q += 2 * e;
            p += 2 * e;
        }
    }

    u32 colour = 0;
    blend mode = blend::opaque;
};
INSTANTIATE_ON_EACH_INSTRUCTION_SET(primitives);

TEST_P(primitives, blendasdocumented) {
    constexpr struct {
        const char* what;
        blend mode;
        u32 colour, target, expected;
    } cases[] = {
        {"each share is rounded down", blend::alpha, 0x80ff0000, 0xff0000ff, 0x807f007f},
        {"alpha 0 clears only the alpha byte", blend::alpha, 0x00ffffff, 0x80204060, 0x00204060},
        {"alpha 255 is exact", blend::alpha, 0xff123456, 0x80ffffff, 0xff123456},
        {"the alpha byte wraps", blend::additive, 0x80808080, 0xc0c0c0c0, 0x40ffffff},
    };
    for (const auto& c : cases) {
        at(0, 0) = c.target;
        fillrect(context, 0, 0, 1, 1, c.colour, c.mode);
        EXPECT_EQ(at(0, 0), c.expected) << c.what;
    }
}

TEST_P(primitives, rectanglesandstraightlinesmatchthemodel) {
    manytimes([&] {
        const i32 x = anyx(), y = anyy(), w = random.between(-2, 60), h = random.between(-2, 40);
        fillrect(context, x, y, w, h, colour, mode);
        plotblock(x, y, w, h);
        // The row and the column may cross the rectangle, so each must be plotted before the next
        // one is.
        drawhline(context, x, y + 9, w, colour, mode);
        plotblock(x, y + 9, w, 1);
        drawvline(context, x + 9, y, h, colour, mode);
        plotblock(x + 9, y, 1, h);
    });
}

TEST_P(primitives, linesmatchthemodel) {
    manytimes([&] {
        const i32 x0 = anyx(), y0 = anyy(), reach = random.onein(3) ? 2 : random.onein(2) ? 60 : 3000;
        const i32 x1 = x0 + random.between(-reach, reach), y1 = y0 + random.between(-reach, reach);
        drawline(context, x0, y0, x1, y1, colour, mode);
        plotline(x0, y0, x1, y1, nullptr);

        const modelmask mask = anymask();
        // The same line with its ends exchanged is blended over the first, this time through a
        // mask.
        drawmaskedline(context, x1, y1, x0, y0, colour, mode,
                       {spanmask(pool, mask.starts, mask.lengths), mask.x, mask.y});
        plotline(x1, y1, x0, y0, &mask);
    });
}

TEST_P(primitives, alonglineisblendedonceineachcolumn) {
    stage wide(300, 3);
    // Adding 1 counts visits: a pixel drawn twice would hold 2, and a column left out would sum to
    // 0.
    drawline(wide.context, 0, 0, 299, 2, 1, blend::additive);
    for (i32 x = 0; x < 300; ++x) EXPECT_EQ(wide.at(x, 0) + wide.at(x, 1) + wide.at(x, 2), 1u) << x;
}

TEST_P(primitives, maskfillsmatchthemodel) {
    manytimes([&] {
        // `fillspanmask` takes no mode, so the one chosen for the round must not reach `plot`.
        mode = blend::opaque;
        const modelmask mask = anymask();
        fillspanmask(context, colour, {spanmask(pool, mask.starts, mask.lengths), mask.x, mask.y});
        for (i32 y = 0; y < context.height; ++y) {
            for (i32 x = 0; x < context.width; ++x) {
                if (mask.allows(x, y)) plot(x, y);
            }
        }
    });
}

TEST_P(primitives, circlesmatchthemodel) {
    manytimes([&] {
        // The large ones have their edge near the target.
        const i32 r = random.between(0, random.onein(3) ? 2000 : 25);
        // A circle larger than 25 has its centre moved away by its own radius, so that its edge
        // passes near the chosen point instead of covering or missing the whole target.
        const double angle = random.real(0, 6.3f), distance = r > 25 ? r : 0;
        const i32 cx = anyx() + static_cast<i32>(distance * std::cos(angle));
        const i32 cy = anyy() + static_cast<i32>(distance * std::sin(angle));
        // The sign of the radius must make no difference; the model is given r either way.
        fillcircle(context, cx, cy, random.onein(2) ? r : -r, colour, mode);
        plotcircle(cx, cy, r);
    });
}

TEST_P(primitives, thediscislopsided) {
    fillcircle(context, 20, 10, 10, 1, blend::opaque);
    std::vector<i32> halfwidths;
    // Counts the columns from 21 to 49, so the centre column 20 is left out. The top row reaches 3
    // pixels to the side and the bottom row 4, because the two halves follow different rules.
    for (i32 y = 0; y <= 20; ++y) halfwidths.push_back(static_cast<i32>(std::count(&at(21, y), &at(50, y), 1u)));
    EXPECT_EQ(halfwidths, (std::vector{3, 5, 7, 8, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 9, 9, 8, 8, 7, 5, 4}));
}

void expectbyteimage(modelledstage& on, rect box, const byteimage& image, blend mode) {
    // Steps are in 65536ths and rounded down, as is the number of rows, so bytes after the last
    // whole row go unused.
    const i32 xstep = (image.width << 16) / box.width();
    const i32 ystep = (static_cast<i32>(image.bytes.size()) / image.width << 16) / box.height();
    // Both colours must have alpha 255 for an exact copy. If only one has, its pixels are weighted
    // too, and 255 over 0 comes out as 254.
    const bool solid = mode == blend::opaque || (mode == blend::alpha && (image.colour0 & image.colour1) >> 24 == 255);
    for (i32 j = 0; j < box.height(); ++j) {
        for (i32 i = 0; i < box.width(); ++i) {
            const u32 c =
                image.bytes[(j * ystep >> 16) * image.width + (i * xstep >> 16)] ? image.colour1 : image.colour0;
            // Unlike `blended`, this rounds once, after adding the shares, and treats the alpha
            // byte like the others.
            const auto weighted = [a = c >> 24](u32 d, u32 s) { return (s * a + d * (256 - a)) >> 8; };
            on.expect(box.left + i, box.top + j, [&](u32 d) {
                return solid ? c : mode == blend::alpha ? bytewise(d, c, weighted) : bytewise(d, c, saturated);
            });
        }
    }
}

TEST_P(primitives, byteimagesmatchthemodel) {
    modelledstage wide(2100, 20);
    for (int i = 0; i < 200; ++i) {
        modelledstage& on = i % 10 ? static_cast<modelledstage&>(*this) : wide;
        on.shuffle();
        const i32 width = random.between(1, on.context.width);
        // The size need not be a multiple of the width.
        std::vector<u8> bytes(random.between(width, 20 * width));
        for (u8& byte : bytes) byte = random.onein(2) ? 0 : static_cast<u8>(random.bits());
        const byteimage image{bytes, width, anycolour(), anycolour()};
        const i32 x = anyx(), y = anyy(), h = random.between(1, 50);
        const i32 w = random.onein(3) ? width : random.between(1, on.context.width + 20);

        drawbyteimage(on.context, x, y, w, h, image, blend{i % 3});
        expectbyteimage(on, {x, y, x + w, y + h}, image, blend{i % 3});
        ASSERT_TRUE(on.matches()) << "round " << i;
    }
}

// Whether a bad mode raises depends on what a shape tests first. An empty rectangle raises, a row
// above the target does not, and a row within it raises even if its span is outside.
TEST_P(primitives, abadmoderaisesbyeachshapesownrule) {
    const auto bad = blend{5};
    const std::vector<u8> bytes(4);
    const byteimage image{bytes, 2, 0, 0};
    const spanmask empty(pool, {}, {});
    const struct {
        const char* what;
        bool raises;
        std::function<void()> draw;
    } cases[] = {
        {"an empty rectangle", true, [&] { fillrect(context, -9, -9, 0, 0, 1, bad); }},
        {"a row outside", false, [&] { drawhline(context, 0, -1, 5, 1, bad); }},
        {"a row inside, its span outside", true, [&] { drawhline(context, -9, 0, 5, 1, bad); }},
        {"a column outside", false, [&] { drawline(context, 53, 0, 53, 9, 1, bad); }},
        {"a column inside, its span outside", true, [&] { drawvline(context, 0, -9, 5, 1, bad); }},
        {"a slanted line outside", true, [&] { drawline(context, -9, -9, -5, -7, 1, bad); }},
        {"a masked row outside", true,
         [&] {
             drawmaskedline(context, 0, -1, 5, -1, 1, bad, {empty, 0, 0});
         }},
        {"a circle outside", true, [&] { fillcircle(context, -99, -99, 3, 1, bad); }},
        {"an image outside", false, [&] { drawbyteimage(context, -9, 0, 5, 5, image, bad); }},
        {"an image inside", true, [&] { drawbyteimage(context, 0, 0, 5, 5, image, bad); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(raised(c.draw), c.raises ? "IllegalArgumentException: " : "nothing") << c.what;
}

TEST_P(primitives, theintlimitsareclipped) {
    const std::vector<u8> bytes{1, 0, 0, 0};
    const std::vector<i32> starts{INT_MIN}, lengths{INT_MAX};
    const spanmask mask(pool, starts, lengths);
    constexpr auto add = blend::additive;
    // With 1 added to a cleared target, the count finds the pixels drawn exactly once. The
    // rectangle starts at (1, 1) and leaves 52 by 36 of them; the diagonal ends with row 36, after
    // 37. The circle about INT_MIN with a radius of 2^31 has its last row at 0. The run starts at
    // INT_MAX + INT_MIN = -1 and still covers the whole row.
    const struct {
        const char* what;
        i32 pixels;
        std::function<void()> draw;
    } cases[] = {
        {"a rectangle", 52 * 36, [&] { fillrect(context, 1, 1, INT_MAX, INT_MAX, 1, add); }},
        {"an inverted rectangle", 0, [&] { fillrect(context, -1, -1, INT_MIN, INT_MIN, 1, add); }},
        {"a row", 53, [&] { drawline(context, INT_MAX, 3, INT_MIN, 3, 1, add); }},
        {"a diagonal", 37, [&] { drawline(context, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 1, add); }},
        {"a circle", 53 * 37, [&] { fillcircle(context, 0, 0, INT_MIN, 1, add); }},
        {"a circle's last row", 53, [&] { fillcircle(context, 0, INT_MIN, INT_MIN, 1, add); }},
        {"a run", 53,
         [&] {
             fillspanmask(context, 1, {mask, INT_MAX, 0});
         }},
        {"an image", 53 * 37,
         [&] {
             drawbyteimage(context, -9, -9, INT_MAX, INT_MAX, {bytes, 2, 7, 1}, add);
         }},
    };
    for (const auto& c : cases) {
        std::ranges::fill(pixels, 0);
        c.draw();
        EXPECT_EQ(std::ranges::count(pixels, 1u), c.pixels) << c.what;
    }
}

}  // namespace
}  // namespace limner
