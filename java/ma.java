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
