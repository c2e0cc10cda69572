import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrowsExactly;

import org.junit.jupiter.api.Test;

class FontTest extends PictureFixture {
    private static final byte[][] GLYPHS = {null, {1, 2, 3, 4, 0, 5}, {}};
    private static final int[] WIDTHS = {0, 3}, HEIGHTS = {0, 2}, XOFFSETS = {0, 1}, YOFFSETS = {0, -2};
    private static final int[] PALETTE = {0xf, 0xa, 0xb, 0xc, 0xd};

    private w maskFont(ba memory, byte[][] glyphs) {
        w font = new w();
        afterwards(font::ya);
        font.ca(context, memory, glyphs, WIDTHS, HEIGHTS, XOFFSETS, YOFFSETS);
        return font;
    }

    private ja paletteFont() {
        ja font = new ja();
        afterwards(font::ya);
        font.j(context, pool, GLYPHS, PALETTE, WIDTHS, HEIGHTS, XOFFSETS, YOFFSETS);
        return font;
    }

    @Test
    void aMaskFontDrawsUprightTurnedAndMasked() {
        w font = maskFont(pool, GLYPHS);
        font.B(1, 0, 2, 1, 0);
        font.m(1, 6, 1, 2, 0);
        font.K(1, 0, 5, 3, 0, mask(new int[] {1, 0}, new int[] {5, 2}), 1, 3);
        for (int ch : new int[] {0, 2, 3}) font.B(ch, 0, 2, 9, 0);
        assertPicture(".111....", ".1.1..22", "......2.", "..33..22", ".3......");
    }

    @Test
    void aPaletteFontDrawsItsEntriesAndZeroBeyondThem() {
        ja font = paletteFont();
        context.M(1);
        font.B(1, 0, 2, 9, false);
        font.m(1, 6, 1, 9, false);
        font.S(1, 0, 5, 9, false, mask(new int[] {1, 0}, new int[] {5, 2}), 1, 3);
        assertPicture("1abc1111", "1d1.11c.", "111111b1", "11bc11ad", "1d111111");
    }

    @Test
    void aPaletteFontDrawsInOneColourAndThroughAnUnboundMask() {
        ja font = paletteFont();
        font.B(1, 0, 2, 1, true);
        font.m(1, 6, 1, 2, true);
        font.S(1, 0, 5, 3, true, new ca(), 99, 99);
        assertRaises(NullPointerException.class, "", () -> font.S(1, 0, 2, 9, true, null, 0, 0));
        assertPicture(".111....", ".1.1..22", "......2.", ".333..22", ".3.3....");
    }

    @Test
    void aFontThatFailsIsFreed() {
        int before = context.FA();
        assertRaises(IllegalArgumentException.class, "The array of glyphs is null", () -> maskFont(pool, null));
        assertRaises(IllegalArgumentException.class, "A glyph has fewer bytes than its width times its height",
                () -> maskFont(pool, new byte[][] {new byte[9], new byte[5]}));
        context.onLowMemory = () -> {
            throw new ArithmeticException("thrown by the client");
        };
        assertRaises(
                ArithmeticException.class, "thrown by the client", () -> maskFont(pool, new byte[][] {new byte[9999]}));
        assertEquals(before, context.FA());
    }

    @Test
    void aFontOutlivesItsPoolOnlyToBeDestroyed() {
        ba other = new ba();
        other.ta(context, 0);
        w font = maskFont(other, GLYPHS);
        other.ya();
        assertThrowsExactly(IllegalStateException.class, () -> font.B(1, 0, 2, 1, 0));
        assertPicture();
    }
}
