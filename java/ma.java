/**
 * The scene renderer: draws models, ground, point sprites and plain shapes into its context's target. Each call paints
 * over what is there; only the faces and sprites of one call are sorted among each other.
 *
 * <p>The model draws fill {@code out}, unless it is null, the model is out of view or its upright axis lies behind the
 * near plane: {x, y} of the axis' least y and {x, y} of its greatest y in target pixels, the radius in pixels, and 1.
 *
 * <p>A point sprite has x, y and z in {@code points}, in world units times 4096, and one entry in each of the other
 * arrays. At depth z it is size / 4 / z pixels across as a disc (texture -1), and twice that with a texture. A call
 * takes 8191 of them at most.
 */
public class ma {
    long nativeid;

    /** Creates the renderer, for models of at most {@code numf} faces and {@code nump} points. */
    public native void w(h context, int numf, int nump);

    /** Destroys the renderer. */
    public native void ya();

    /** Returns the low 32 bits of the renderer's address. */
    public native int Y();

    /** Returns the same as {@link #Y}. */
    public native int Z();

    /** Draws a model in perspective. Raises RuntimeException for one that is too large for this renderer. */
    public native void fa(p model, sa placement, int[] out, int ignored);

    /** As {@link #fa}, with {@code divisor} in place of every depth unless it is -1. */
    public native void d(p model, sa placement, int[] out, int divisor, int ignored);

    /**
     * As {@link #d}, for the {@code p} objects of a list, which may hold nulls. Several are merged for this draw, in
     * the pool of the last, so that their faces sort among each other; point lights don't reach them then.
     */
    public native void za(h context, Object[] models, sa placement, int[] out, int divisor, int ignored);

    /**
     * As {@link #fa} and then {@link #n}, with {@code count} point sprites sorted among the faces. Those outside the
     * model's range of depths are left out. {@code priorities}, 0 to 11, are read only if the model's faces have them.
     */
    public native void f(h context, p model, sa placement, int[] out, int ignored, int[] points, int[] colours,
            int[] sizes, short[] textures, byte[] priorities, int count, int[] references);

    /** As {@link #f}, for a list as in {@link #za}. The models' reference points follow one another. */
    public native void pa(h context, Object[] models, sa placement, int[] out, int ignored, int[] points, int[] colours,
            int[] sizes, short[] textures, byte[] priorities, int count, int[] references);

    /** Writes x, y and z in the world of each corner of the model's reference triangles, then of its single points. */
    public native void n(p model, int[] references, sa placement);

    /**
     * Returns whether a target pixel is inside the box that the model's bounds make on the screen and, unless
     * {@code quick}, in or on that of a face. The renderer needs room for eight points at least.
     */
    public native boolean ua(p model, int x, int y, sa placement, boolean quick);

    /** Smooths the light across the seam of two models, {@code b} standing at (dx, dy, dz) from {@code a}. */
    public native void I(p a, p b, int dx, int dy, int dz, int ignored);

    /** Draws {@code count} point sprites in order: those whose centres lie within the depth range and the clip. */
    public native void S(h context, int[] points, int[] colours, int[] sizes, short[] textures, int count);

    /** Draws a line between two target pixels, {@code width} pixels thick along the axis that it travels least. */
    public native void sa(h context, int x0, int y0, int x1, int y1, int colour, int width, int ignored);

    /** Draws a gouraud triangle, in pixels from the clip's corner. Channels outside 4..252 may wrap round. */
    public native void X(
            float x0, float y0, float x1, float y1, float x2, float y2, int colour0, int colour1, int colour2);

    /** Draws tile (x, z) of the grid, if there is one and none of it lies behind the near plane. */
    public native void ka(b grid, int x, int z);

    /**
     * Draws the tiles from (x0, z0) to before (x1, z1) as a map, with x to the right and z upward.
     *
     * @param screenx the map's left edge, in pixels from the clip's corner; {@code screeny} is its top
     * @param pixelsize a tile's size in pixels, times 256
     * @param visible whether to draw tile (x, z), at [x - x0][z - z0]
     */
    public native void J(
            b grid, int screenx, int screeny, int pixelsize, int x0, int z0, int x1, int z1, boolean[][] visible);
}
