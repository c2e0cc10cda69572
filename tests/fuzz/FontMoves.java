/** Fonts of both kinds. */
final class FontMoves extends Moves {
    private static final int GLYPHS = 6, COLOURS = 16;

    FontMoves(Round round) {
        super(round);
        maker(2, Kind.MASK_FONT, () -> newFont(Kind.MASK_FONT));
        maker(2, Kind.PALETTE_FONT, () -> newFont(Kind.PALETTE_FONT));
        move(6, () -> draw(any(Kind.MASK_FONT), oneOf("B", "m"), code(), x(), y(), dice.colour(), IGNORED));
        move(4, () -> drawMasked(Kind.MASK_FONT, "K", IGNORED));
        move(6, () -> draw(any(Kind.PALETTE_FONT), oneOf("B", "m"), code(), x(), y(), dice.colour(), dice.flip()));
        move(4, () -> drawMasked(Kind.PALETTE_FONT, "S", dice.flip()));
    }

    private int code() {
        return dice.upTo(GLYPHS - 1);
    }

    private Peer newFont(Kind kind) {
        int[] widths = dice.ints(GLYPHS, () -> dice.upTo(24)), heights = dice.ints(GLYPHS, () -> dice.upTo(16));
        int[] xOffsets = dice.ints(GLYPHS, () -> dice.around(4)), yOffsets = dice.ints(GLYPHS, () -> dice.around(4));
        byte[][] glyphs = new byte[GLYPHS][];
        for (int i = 0; i < GLYPHS; i++) glyphs[i] = dice.bytes(widths[i] * heights[i], () -> dice.upTo(COLOURS - 1));

        if (kind == Kind.MASK_FONT) {
            return create(kind, "ca", context(), pool(), glyphs, widths, heights, xOffsets, yOffsets);
        }
        int[] palette = dice.ints(COLOURS, dice::colour);
        return create(kind, "j", context(), pool(), glyphs, palette, widths, heights, xOffsets, yOffsets);
    }

    private void drawMasked(Kind kind, String name, Object mono) {
        draw(any(kind), name, code(), x(), y(), dice.colour(), mono, any(Kind.MASK), x() / 2, y() / 2);
    }
}
