/** An 8-bit sprite with a palette, in which index 0 is transparent. The modes of its draws are those of {@link k}. */
public class xa {
    long nativeid;

    /** Creates the sprite from rows of indices that lie {@code scan} apart. An index beyond the palette is colour 0. */
    public native void DA(
            h context, ba pool, int[] palette, byte[] indices, int offset, int scan, int width, int height);

    /** Destroys the sprite. */
    public native void ya();

    /** Returns the width of the stored block. */
    public native int UA();

    /** Returns the height of the stored block. */
    public native int qa();

    /** Returns the width with the trims. */
    public native int ja();

    /** Returns the height with the trims. */
    public native int JA();

    /** Sets the trims: the empty border round the stored block. */
    public native void ka(int left, int top, int right, int bottom);

    /** Writes the trims into {@code out} as {left, top, right, bottom}. */
    public native void ea(int[] out);

    /** Draws the sprite with the corner of its trims at (x, y). */
    public native void YA(int x, int y, int preblend, int colour, int blend);

    /** Draws with blend alpha, only inside the mask placed at (mx, my). */
    public native void FA(int x, int y, ca mask, int mx, int my);

    /** Fills a rectangle with copies of the sprite. */
    public native void D(int x, int y, int w, int h, int preblend, int colour, int blend);

    /** Draws the sprite, trims and all, scaled to a rectangle. */
    public native void M(int x, int y, int w, int h, int preblend, int colour, int blend);

    /** Draws the sprite with its top left, top right and bottom left corners at these points. */
    public native void aa(
            float x0, float y0, float x1, float y1, float x2, float y2, int preblend, int colour, int blend);

    /** As {@link #aa} with blend alpha, only inside the mask placed at (mx, my). */
    public native void WA(float x0, float y0, float x1, float y1, float x2, float y2, ca mask, int mx, int my);
}
