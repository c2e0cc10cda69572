/**
 * A 32-bit sprite, whose pixels each have an alpha.
 *
 * <p>In every sprite's draws, {@code preblend} says how a pixel first meets {@code colour}: 0 multiplies them, 1
 * ignores the colour, 2 mixes them by the colour's alpha. Then {@code blend} says how it meets the target: 0 replaces
 * it, 1 lets it show through where the sprite is transparent, 2 adds to it.
 */
public class k {
    long nativeid;

    /** Creates a transparent sprite. */
    public native void m(h context, ba pool, int width, int height);

    /** Creates the sprite from rows of ARGB pixels that lie {@code scan} apart. */
    public native void s(h context, ba pool, int[] pixels, int offset, int scan, int width, int height);

    /**
     * Creates the sprite from a rectangle of the target. Its draws round differently, and most clear the alpha byte.
     */
    public native void O(h context, ba pool, int x, int y, int width, int height);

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
    public native void r(int x, int y, ca mask, int mx, int my);

    /** Fills a rectangle with copies of the sprite. */
    public native void D(int x, int y, int w, int h, int preblend, int colour, int blend);

    /** Draws the sprite, trims and all, scaled to a rectangle. */
    public native void M(int x, int y, int w, int h, int preblend, int colour, int blend);

    /** Draws the sprite with its top left, top right and bottom left corners at these points. */
    public native void aa(
            float x0, float y0, float x1, float y1, float x2, float y2, int preblend, int colour, int blend);

    /** As {@link #aa} with blend alpha, only inside the mask placed at (mx, my). */
    public native void n(float x0, float y0, float x1, float y1, float x2, float y2, ca mask, int mx, int my);

    /** Copies rows that lie {@code scan} apart, unchanged, into a rectangle of the stored block. */
    public native void X(int x, int y, int w, int h, int[] pixels, int offset, int scan);

    /** Copies the target's pixels at (targetx, targety), unchanged, into a rectangle of the stored block. */
    public native void W(int x, int y, int w, int h, int targetx, int targety);

    /**
     * Takes each pixel's alpha from the target at (x, y): its red (mode 0), green (1), blue (2), or not being 0 (3).
     */
    public native void V(int x, int y, int mode);
}
