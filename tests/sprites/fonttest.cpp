/*
 * Draws glyphs of random size, place, palette and mask, and compares the stage with a plain model
 * that works out each pixel on its own. The tests run once for each instruction set. Further tests
 * cover characters without a glyph, places and sizes at the limits of an int, and glyphs that
 * don't fit their metrics.
 */
#include <climits>

#include "sprites/fonts/font.h"
#include "sprites/modelledstage.h"
#include "support/instructionsets.h"
#include "support/raised.h"

namespace limner {
namespace {

class fonts : public oneachinstructionset, protected modelledstage {
protected:
    fonts() : modelledstage(53, 37) {}

    // A font of one glyph.
    font fontof(i32 w, i32 h, i32 xoffset, i32 yoffset, const std::vector<u8>& bytes,
                std::span<const u32> palette = {}) {
        font made(context, pool, {{&w, 1}, {&h, 1}, {&xoffset, 1}, {&yoffset, 1}}, palette);
        made.addglyph(pool, bytes);
        return made;
    }
};
INSTANTIATE_ON_EACH_INSTRUCTION_SET(fonts);

TEST_P(fonts, glyphsmatchthemodel) {
    for (int round = 0; round < 900; ++round) {
        shuffle();
        const i32 w = random.between(1, 27), h = random.between(1, 27), x = anyx(), y = anyy();
        const i32 xoffset = random.between(-5, 5), yoffset = random.between(-5, 5);
        std::vector<u8> bytes(w * h);
        for (u8& byte : bytes) byte = random.onein(3) ? 0 : static_cast<u8>(random.bits());
        std::vector<u32> palette(random.onein(10) ? 0 : random.between(1, 300));
        for (u32& entry : palette) entry = random.bits();
        const std::optional<u32> colour = round % 2 ? std::optional(random.bits()) : std::nullopt;
        const modelmask mask = anymask();
        const spanmask runs(pool, mask.starts, mask.lengths);

        const font drawn = fontof(w, h, xoffset, yoffset, bytes, palette);
        // The rounds alternate between a given colour and the palette, and go through plain,
        // rotated and masked, so six rounds cover each pairing.
        const bool rotated = round % 3 == 1, masked = round % 3 == 2;
        if (rotated) {
            drawn.drawrotated(0, x, y, colour);
        } else {
            drawn.drawmasked(0, x, y, colour, masked ? &runs : nullptr, mask.x, mask.y);
        }

        // A byte beyond the palette's end counts as colour 0, and entries past 256 can't be
        // reached by a byte. The font has to see the uneven size, so this waits until it has
        // drawn.
        palette.resize(256);
        for (i32 gy = 0; gy < h; ++gy) {
            for (i32 gx = 0; gx < w; ++gx) {
                // Rotated, a row of the glyph becomes a column that runs upward, and the offsets
                // don't count: with a width of 3, gx = 0 lands at y + 2 and gx = 2 at y.
                const i32 px = rotated ? x + gy : x + xoffset + gx, py = rotated ? y + w - 1 - gx : y + yoffset + gy;
                const u8 byte = bytes[gy * w + gx];
                if (byte == 0 || (masked && !mask.allows(px, py))) continue;
                expect(px, py, [&](u32) { return colour.value_or(palette[byte]); });
            }
        }
        ASSERT_TRUE(matches()) << "round " << round;
    }
}

TEST_P(fonts, whathasnoglyphornoplacedrawsnothing) {
    font one = fontof(1, 1, 0, 0, {1});
    one.addglyph(pool, {});
    for (const i32 ch : {1, 2, -1, 0x8000, INT_MAX}) one.draw(ch, 0, 0, 9);
    // Place and offset add up to -2^32, which in 32 bits would wrap to 0 and hit the first pixel.
    fontof(1, 1, INT_MIN, INT_MIN, {1}).draw(0, INT_MIN, INT_MIN, 9);
    fontof(INT_MIN, INT_MIN, 0, 0, {1}).drawrotated(0, 5, 5, 9);
    EXPECT_EQ(std::ranges::count(pixels, 9u), 0);

    one.draw(0x70000, 0, 0, 9);
    EXPECT_EQ(at(0, 0), 9u) << "only the low 16 bits of a character count";
}

TEST_P(fonts, aglyphmustfititsmetrics) {
    const std::vector<u8> five(5);
    const std::string tooshort = "IllegalArgumentException: A glyph has fewer bytes than its width times its height";
    EXPECT_EQ(raised([&] { fontof(3, 2, 0, 0, five); }), tooshort);
    // 2^16 x 2^16 is 0 in 32 bits, so the size must be worked out in more.
    EXPECT_EQ(raised([&] { fontof(1 << 16, 1 << 16, 0, 0, five); }), tooshort);
    // Five bytes are enough for 2 x 2. It is the second glyph that fails, as there are metrics for
    // one only; an empty glyph is let through without any.
    EXPECT_EQ(raised([&] { fontof(2, 2, 0, 0, five).addglyph(pool, five); }),
              "IllegalArgumentException: An array of metrics is null, or has no entry for a glyph");
}

}  // namespace
}  // namespace limner
