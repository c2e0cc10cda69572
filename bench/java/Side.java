/**
 * Who draws: the library through its natives, or Java2D. Each work is prepared once and returned as one pass over its
 * input, into the side's own 1280 x 720 target; a side that has no way to do a work returns null for it.
 */
interface Side {
    /** Fills the target with an opaque colour. */
    void clear(int colour);

    /** The target's pixels, as 0xAARRGGBB. */
    int[] picture();

    /** Squares of {@code colour}, blended by its alpha. */
    Runnable rectangles(Scatter places, int side, int colour);

    /** Sprites whose pixels each have an alpha, blended by it. */
    Runnable alphaSprites(Scatter places, int[] pixels, int side, Scatter.Pose pose);

    /** Sprites whose pixels are 0, transparent, or opaque. */
    Runnable keyedSprites(Scatter places, int[] pixels, int side);

    /** Sprites whose pixels are added to the target's. */
    Runnable additiveSprites(Scatter places, int[] pixels, int side);

    /** The sheet, from its points in camera space to the fill. */
    Runnable mesh(Sheet sheet, boolean textured);
}
