/**
 * A font whose glyphs are masks: every byte but 0 is drawn in the colour of the call, unblended. A character without a
 * glyph draws nothing.
 */
public class w {
    long nativeid;

    /** Creates the font. Every array is indexed by character code; a glyph holds its bytes row after row. */
    public native void ca(
            h context, ba pool, byte[][] glyphs, int[] widths, int[] heights, int[] xoffsets, int[] yoffsets);

    /** Destroys the font. */
    public native void ya();

    /** Draws a character at its offsets from (x, y). */
    public native void B(int ch, int x, int y, int colour, int ignored);

    /** Draws a character a quarter turn counter-clockwise, with its corner at (x, y). */
    public native void m(int ch, int x, int y, int colour, int ignored);

    /** As {@link #B}, within {@code mask}, which is placed at (mx, my). */
    public native void K(int ch, int x, int y, int colour, int ignored, ca mask, int mx, int my);
}
