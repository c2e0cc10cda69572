/**
 * A font whose glyph bytes index a palette, with 0 transparent. When {@code mono} is set, it draws as a {@link w} does,
 * in the colour of the call.
 */
public class ja {
    long nativeid;

    /** Creates the font as {@link w#ca} does, with a palette. An index beyond the palette is drawn as colour 0. */
    public native void j(h context, ba pool, byte[][] glyphs, int[] palette, int[] widths, int[] heights,
            int[] xoffsets, int[] yoffsets);

    /** Destroys the font. */
    public native void ya();

    /** Draws a character at its offsets from (x, y). */
    public native void B(int ch, int x, int y, int colour, boolean mono);

    /** Draws a character a quarter turn counter-clockwise, with its corner at (x, y). */
    public native void m(int ch, int x, int y, int colour, boolean mono);

    /** As {@link #B}, within {@code mask}, which is placed at (mx, my). */
    public native void S(int ch, int x, int y, int colour, boolean mono, ca mask, int mx, int my);
}
