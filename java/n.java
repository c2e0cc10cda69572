/** A 24-bit sprite, in which the pixel 0 is transparent. The modes of its draws are those of {@link k}. */
public class n {
    long nativeid;

    /** Creates a transparent sprite. */
    public native void ta(h context, ba pool, int width, int height);

    /** Creates the sprite from rows of ARGB pixels that lie {@code scan} apart; only alpha 255 is not transparent. */
    public native void w(h context, ba pool, int[] pixels, int offset, int scan, int width, int height);

    /**
     * Creates the sprite from a rectangle of the target. Its draws round differently, and most clear the alpha byte.
     */
    public native void ia(h context, ba pool, int x, int y, int width, int height);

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

    /**
     * Draws with blend alpha, only inside the mask placed at (mx, my).
     * Unless the sprite was copied from the target, {@code mx} counts from the clip's left edge.
     */
    public native void na(int x, int y, ca mask, int mx, int my);

    /** Fills a rectangle with copies of the sprite. */
    public native void D(int x, int y, int w, int h, int preblend, int colour, int blend);

    /** Draws the sprite, trims and all, scaled to a rectangle. */
    public native void M(int x, int y, int w, int h, int preblend, int colour, int blend);

    /** Draws the sprite with its top left, top right and bottom left corners at these points. */
    public native void aa(
            float x0, float y0, float x1, float y1, float x2, float y2, int preblend, int colour, int blend);

    /** As {@link #aa} with blend alpha, only inside the mask placed at (mx, my). */
    public native void EA(float x0, float y0, float x1, float y1, float x2, float y2, ca mask, int mx, int my);

    /** Copies rows that lie {@code scan} apart, unchanged, into a rectangle of the stored block. */
    public native void X(int x, int y, int w, int h, int[] pixels, int offset, int scan);

    /** Copies the target's pixels at (targetx, targety), unchanged, into a rectangle of the stored block. */
    public native void W(int x, int y, int w, int h, int targetx, int targety);
}
